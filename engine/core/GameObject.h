#pragma once
// A named node of a scene: tag, layer, active flag, ordered children and components. It owns its
// children and its components; its scene owns it when it is a root.
#include <memory>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
    ENGINE_TYPE(GameObject, Object)
public:
    // The layer of objects made for the UI.
    static constexpr int kUILayer = 5;

    GameObject();
    explicit GameObject(std::string name);
    ~GameObject() override;

    // Creates an empty active object under `parent` (or as a root of the active scene). Null when a hook
    // destroyed it while it woke.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Creates an empty object with a RectTransform on the UI layer.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);

    Transform* transform() const { return mTransform; }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    Scene* scene() const { return mScene; }
    // Template objects loaded as resources are not in any scene and never run hooks.
    bool IsTemplate() const { return mScene == nullptr; }

    // Hierarchy (Transform exposes the same with placement rules).
    GameObject* parent() const { return mParent; }
    size_t childCount() const { return mChildren.size(); }
    GameObject* GetChild(size_t index) const { return index < mChildren.size() ? mChildren[index].get() : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by "name" or "a/b/c" path (direct children first at each step).
    GameObject* FindChild(std::string_view path) const;
    // Moves this object under `newParent` (nullptr: root of its scene). Keeps the local placement;
    // Transform::SetParent handles keeping the world placement.
    void SetParentRaw(GameObject* newParent, int siblingIndex = -1);

    template <typename T> T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    template <typename T> T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    // All components of type T in this object and its descendants, in hierarchy order.
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Finds the first active object named `name` in every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The resource path of a template loaded from resources (empty for scene objects and copies).
    const std::string& templatePath() const { return mTemplatePath; }

private:
    friend class World;
    friend class SceneLoader;
    friend class DestroyQueue;
    friend class Scene;
    friend class Component;
    friend class Transform;
    void DestroyNow() override;
    Component* AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);  // unlinks and deletes
    void ReplaceTransform(std::unique_ptr<Transform> transform);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();

    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    Scene* mScene = nullptr;
    GameObject* mParent = nullptr;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;  // the transform is always first
    // Transforms replaced by a RectTransform (adding a Canvas or a Graphic): retired, not freed, so a
    // Transform* taken before the swap can still be read; it is detached and its Refs are empty. Take
    // transform() again after adding a UI component.
    std::vector<std::unique_ptr<Transform>> mRetiredTransforms;
    std::string mTemplatePath;
    std::shared_ptr<const nlohmann::json> mTemplateSource;  // what a template was built from
    friend class TemplateIO;
    friend class TemplateBuilder;
    friend class Resources;
};

// ---- template members ----

namespace detail {
// T declares its own reflected type (ENGINE_TYPE in T itself, not only in a base), so the reflected type
// chain answers "is this component a T" without a dynamic_cast.
template <typename T>
concept OwnReflectedComponent = std::is_base_of_v<Component, T> && requires { &T::Reflect; } &&
                                std::is_same_v<decltype(&T::Reflect), void (*)(TypeBuilder<T>&)>;

template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (OwnReflectedComponent<T>) {
        const TypeInfo* type = c->GetTypeInfo();
        return type && type->IsA(&T::StaticType()) ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        return static_cast<T*>(AttachComponent(std::make_unique<T>()));
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : mComponents)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : mComponents)
        if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !mActiveInHierarchy && !IsTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : mChildren) {
        if (!includeInactive && !child->mActiveSelf) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->mParent) {
        if (!includeInactive && !go->mActiveInHierarchy && !go->IsTemplate()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::vector<const GameObject*> stack{this};
    // Depth-first, children in order.
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->mActiveSelf) continue;
        for (const auto& c : go->mComponents)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        for (auto it = go->mChildren.rbegin(); it != go->mChildren.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* go = this; go; go = go->mParent) {
        if (!includeInactive && !go->mActiveInHierarchy && !go->IsTemplate()) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
