/*
 * Searches a hierarchy breadth first and turns the object found into the type the caller asked
 * for. Deep does the silent search; Find adds the error log and the conversion.
 */
#pragma once
// Finds a form's child controls by name for the screens' Binding steps, logging the ones that are missing.
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

class UIFindChild {
public:
    // The first descendant named `name`, nearest levels first.
    static engine::GameObject* Deep(engine::GameObject* root, std::string_view name) {
        if (!root) return nullptr;
        // One whole level is tested before the next, so a direct child wins over a deeper object
        // of the same name. The root's own name is never compared.
        std::vector<engine::GameObject*> level{root};
        while (!level.empty()) {
            std::vector<engine::GameObject*> next;
            for (engine::GameObject* go : level)
                for (size_t i = 0; i < go->childCount(); ++i) {
                    engine::GameObject* child = go->GetChild(i);
                    if (child->name() == name) return child;
                    next.push_back(child);
                }
            level.swap(next);
        }
        return nullptr;
    }

    template <typename T>
    static T* Find(engine::GameObject* root, std::string_view name) {
        engine::GameObject* go = Deep(root, name);
        if (!go) {
            engine::Log::Format(engine::LogLevel::Error, "form ", root ? root->name() : std::string("?"),
                                ": no child ", name);
            return nullptr;
        }
        // Objects and transforms are returned directly; other types go through GetComponent, whose
        // failure is not logged here.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return go;
        else if constexpr (std::is_same_v<T, engine::Transform>)
            return go->transform();
        else
            return go->GetComponent<T>();
    }
};
