#pragma once
// Finding and fitting child nodes by name.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class NodeHelp {
public:
    // A node named `childName` below `parent` (never the parent itself): a direct child first, else
    // the first match searching each child in turn the same way. nullptr when there is none.
    static engine::Transform* FindTheChildNode(const engine::GameObject* parent, std::string_view childName);
    // Puts `child` under `parent` at its origin, with unit scale and no rotation.
    static void AddChildNodeToParentNode(engine::Transform* parent, engine::Transform* child);

    // The T on the node named `childName`, or nullptr when the node or the component is missing.
    template <typename T>
    static T* GetTheChildNodeComponentScripts(const engine::GameObject* parent, std::string_view childName) {
        engine::Transform* node = FindTheChildNode(parent, childName);
        return node ? node->gameObject()->GetComponent<T>() : nullptr;
    }
    // On the node named `childName`, removes every T and adds a new one; nullptr when the node is missing.
    template <typename T>
    static T* AddChildNodeComponent(const engine::GameObject* parent, std::string_view childName) {
        engine::Transform* node = FindTheChildNode(parent, childName);
        if (!node) return nullptr;
        for (T* old : node->gameObject()->GetComponents<T>()) engine::Object::Destroy(old);
        return node->gameObject()->AddComponent<T>();
    }
};
