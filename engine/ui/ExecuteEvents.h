#pragma once
// Delivery of UI events to handler components: to one object, or to the first object up the hierarchy
// that has an active handler of the kind. A handler that throws is logged and the others still run.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

class ExecuteEvents {
public:
    // Whether `c` is an active, enabled handler of kind T.
    template <typename T>
    static T* AsHandler(Component* c) {
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) return nullptr;
        return dynamic_cast<T*>(c);
    }

    // Calls fn(handler) on every active handler of kind T on `target`; true when there was one.
    template <typename T, typename Fn>
    static bool Execute(GameObject* target, Fn&& fn) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (AsHandler<T>(c.get())) handlers.emplace_back(c.get());
        for (const Ref<Component>& ref : handlers) {
            T* handler = AsHandler<T>(ref.get());
            if (!handler) continue;  // destroyed or disabled by an earlier handler
            World::Guard("UI event", ref.get(), [&] { fn(*handler); });
        }
        return !handlers.empty();
    }

    // The first object from `root` upwards with an active handler of kind T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->parent())
            for (const auto& c : go->components())
                if (AsHandler<T>(c.get())) return go;
        return nullptr;
    }

    // Sends to the first handler up the hierarchy; returns the object that handled it (or nullptr).
    template <typename T, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* root, Fn&& fn) {
        GameObject* handler = GetEventHandler<T>(root);
        if (handler) Execute<T>(handler, std::forward<Fn>(fn));
        return handler;
    }
};

}  // namespace engine
