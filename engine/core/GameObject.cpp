/*
 * Builds, moves, searches and destroys the object tree, keeping ownership, scene pointers and
 * active state in step. Creation and reparenting hand roots to World, while children move between
 * their parents' lists. Changes of activity pass through RefreshActiveInHierarchy, which derives
 * the state from the object's own flag, its parent and its scene, then has World switch the
 * components before the children follow. Hooks run in the middle of these operations and may
 * change the tree or delete the object, so code that continues after a hook checks a Ref or
 * searches the list again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneVersions.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_TYPE(GameObject) {
    t.Operation("SetActive", &GameObject::SetActive);
}

GameObject::GameObject() : GameObject(std::string("GameObject")) {}

// The transform is linked by hand as the first component. Nothing is activated, because a new
// object has no scene and is therefore inactive.
GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    mTransform = transform.get();
    transform->mGameObject = this;
    mComponents.push_back(std::move(transform));
}

// Components are popped from the back, so the transform, kept at the front, is deleted last.
GameObject::~GameObject() {
    // Children and components go with their owner; hooks have already run in DestroyNow.
    mChildren.clear();
    while (!mComponents.empty()) mComponents.pop_back();
    mRetiredTransforms.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    return World::Get().AttachTree(std::move(object), nullptr, parent);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    // The UI module registers RectTransform; fall back to a plain transform without it.
    auto object = std::make_unique<GameObject>(std::move(name));
    // The layer and the transform are set before AttachTree, while the object is still inactive,
    // so ReplaceTransform does not activate the new transform here.
    object->mLayer = kUILayer;
    if (const TypeInfo* rect = TypeRegistry::Find("RectTransform"); rect && rect->create) {
        std::unique_ptr<Transform> t(static_cast<Transform*>(rect->create()));
        object->ReplaceTransform(std::move(t));
    }
    return World::Get().AttachTree(std::move(object), nullptr, parent);
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    // Under an inactive parent only the own flag changes: the derived state stays false and no
    // hooks run. The flag takes effect when the parent becomes active and its refresh reaches this
    // object.
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // A child needs an active parent, while a root needs only a scene, so a template root and
    // everything below it stay inactive. The IsDestroying term lets DestroyNow switch off a tree
    // through this same path, even under an active parent.
    bool now = mActiveSelf && !IsDestroying() && (mParent ? mParent->mActiveInHierarchy : mScene != nullptr);
    if (now == mActiveInHierarchy) return;
    if (mTransform && mTransform->isUI()) SceneVersions::UITreeChanged();
    // Stored before any hook runs: a nested SetActive then compares against the new state, and
    // children refreshed below read the parent's new value.
    mActiveInHierarchy = now;
    World& world = World::Get();
    // Components first, then children, in order; indices tolerate hooks that add components, and a hook
    // that destroys this object at once ends the walk.
    const Ref<GameObject> self(this);
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (now) world.ActivateComponent(c);
        else world.DeactivateComponent(c);
        if (!self) return;
        if (mActiveInHierarchy != now) return;  // a hook toggled us again; that call finished the job
    }
    // Each child works out its own state, so a child whose own flag is off returns at once and its
    // subtree is left alone.
    for (size_t i = 0; i < mChildren.size(); ++i) {
        mChildren[i]->RefreshActiveInHierarchy();
        if (!self || mActiveInHierarchy != now) return;
    }
}

// Only rewrites the pointers and runs no hooks; callers refresh the active state afterwards, since
// a root's state depends on its scene.
void GameObject::SetSceneRecursive(Scene* scene) {
    mScene = scene;
    for (auto& child : mChildren) child->SetSceneRecursive(scene);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    // One shared empty list stands in for objects with neither parent nor scene. Callers must not
    // insert into it; SetSiblingIndex returns before inserting because it does not find itself
    // there.
    static std::vector<std::unique_ptr<GameObject>> none;
    if (mParent) return mParent->mChildren;
    if (mScene) return mScene->mRoots;
    return none;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    // Also the answer for a detached template, which is in no sibling list.
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (mTransform && mTransform->isUI()) SceneVersions::UITreeChanged();
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The index counts positions after this object has been taken out. With A, B, C, moving A to 1
    // leaves B, C and gives B, A, C; an index of 9 is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetParentRaw(GameObject* newParent, int siblingIndex) {
    if (newParent == this) return;
    ++SceneVersions::parenting;
    if (mTransform && mTransform->isUI()) SceneVersions::UITreeChanged();
    // Walks up from the new parent. With A above B above C, putting A under C meets C, B, then A,
    // and is refused: it would close a cycle cut off from the scene.
    for (GameObject* p = newParent; p; p = p->mParent)
        if (p == this) {
            Log::Format(LogLevel::Error, "cannot parent ", name(), " under its own descendant");
            return;
        }
    // Holds the object between leaving its old list and entering the new one; letting go of it in
    // between would delete the whole subtree.
    std::unique_ptr<GameObject> self;
    if (mParent) {
        auto& list = mParent->mChildren;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (it == list.end()) return;
        self = std::move(*it);
        list.erase(it);
    } else if (mScene) {
        self = World::Get().TakeRoot(mScene, this);
    } else {
        Log::Format(LogLevel::Error, "cannot move the template ", name());
        return;
    }
    if (!self) return;
    mParent = newParent;
    if (newParent) {
        auto& list = newParent->mChildren;
        // Measured after removal from the old list, so a move within the same parent counts only
        // the other children. With three others, -1 and 7 both append at 3.
        int at = siblingIndex < 0 ? static_cast<int>(list.size()) : std::min(siblingIndex, static_cast<int>(list.size()));
        list.insert(list.begin() + at, std::move(self));
        SetSceneRecursive(newParent->mScene);
    } else {
        // A child taken out of a template has no scene of its own and becomes a root of the active
        // one.
        Scene* scene = mScene ? mScene : World::Get().ActiveScene();
        SetSceneRecursive(scene);
        World::Get().AddRoot(scene, std::move(self), siblingIndex);
    }
    // Comes last because the state depends on the new parent and scene. A move between two active
    // parents changes nothing and runs no hooks, while a move under an inactive one deactivates
    // the subtree.
    RefreshActiveInHierarchy();
}

// Compares direct children only, one path part per step. "arm/hand" looks for "arm" here, then
// "hand" below it. The first child with a matching name is final: if two are called "arm" and only
// the second has a "hand", the result is null. An empty path returns this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Leading, trailing and doubled slashes yield empty parts, which are skipped, so "a//b"
        // equals "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& child : current->mChildren)
            if (child->name() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.IsA(&Component::StaticType())) {
        Log::Format(LogLevel::Error, "cannot add ", type.name, " to ", name(), ": not a component type");
        return nullptr;
    }
    std::unique_ptr<Component> c(static_cast<Component*>(type.create()));
    // An object has exactly one transform, so a transform type replaces the current one instead of
    // being appended. The release only hands ownership over to a pointer of the derived type.
    if (auto* t = dynamic_cast<Transform*>(c.get())) {
        c.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return t;
    }
    return AttachComponent(std::move(c));
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : mComponents) {
        const TypeInfo* t = c->GetTypeInfo();
        // IsA also accepts derived types, so asking for a base type returns the first component
        // built on it. Components being destroyed are passed over.
        if (t && t->IsA(&type) && !c->IsDestroying()) return c.get();
    }
    return nullptr;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->mGameObject = this;
    SceneVersions::UITreeChanged();  // a graphic, a canvas or a hit filter may have come
    mComponents.push_back(std::move(component));
    // On an inactive object the component just waits in the list; RefreshActiveInHierarchy
    // activates it when the object becomes active.
    if (!mActiveInHierarchy) return raw;
    const Ref<Component> alive(raw);
    World::Get().ActivateComponent(raw);
    return alive.get();  // null when its wake hooks destroyed it
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform* old = mTransform;
    transform->mGameObject = this;
    if (old) {
        // Carries over the local placement, so the object stays where it was relative to its
        // parent.
        transform->SetLocalPosition(old->localPosition());
        transform->SetLocalRotation(old->localRotation());
        transform->SetLocalScale(old->localScale());
    }
    mTransform = transform.get();
    if (!mComponents.empty() && mComponents.front().get() == old) {
        // The new transform takes the front slot before the old one's destroy hooks run, so hooks
        // that ask for the transform get the new one.
        std::unique_ptr<Component> retired = std::exchange(mComponents.front(), std::move(transform));
        World::Get().DestroyComponentHooks(old);
        old->Retire();
        // Ownership moves from the component pointer to the retired list, which holds the typed
        // pointer; without the release both would delete it.
        retired.release();
        mRetiredTransforms.emplace_back(old);
    } else {
        mComponents.insert(mComponents.begin(), std::move(transform));
    }
    if (mActiveInHierarchy) World::Get().ActivateComponent(mTransform);
}

void GameObject::RemoveComponent(Component* component) {
    if (component == mTransform) {
        Log::Format(LogLevel::Error, "the transform of ", name(), " cannot be removed");
        return;
    }
    // A component that is not on this object is ignored, so no hooks run for it.
    auto it = std::find_if(mComponents.begin(), mComponents.end(), [component](const auto& p) { return p.get() == component; });
    if (it == mComponents.end()) return;
    if (mTransform && mTransform->isUI()) SceneVersions::UITreeChanged();
    World& world = World::Get();
    // Disable comes before destroy, and is skipped on an inactive object.
    if (mActiveInHierarchy) world.DeactivateComponent(component);
    world.DestroyComponentHooks(component);
    // Hooks may have changed the list; find it again before erasing.
    it = std::find_if(mComponents.begin(), mComponents.end(), [component](const auto& p) { return p.get() == component; });
    // The erase is what deletes the component. If a hook already removed it, there is nothing left
    // to do.
    if (it != mComponents.end()) mComponents.erase(it);
}

void GameObject::DestroyNow() {
    if (mTransform && mTransform->isUI()) SceneVersions::UITreeChanged();
    MarkDestroying();
    World& world = World::Get();
    const Ref<GameObject> self(this);
    RefreshActiveInHierarchy();  // inactive now: OnDisable down the tree
    if (!self) return;
    // OnDestroy down the tree, children first. Hooks may destroy other objects of the tree at once, so
    // the walk holds handles and skips what is gone.
    std::vector<Ref<GameObject>> order;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        order.emplace_back(go);
        for (auto& child : go->mChildren) stack.push_back(child.get());
    }
    // Reading the list backwards puts each child before its parent and keeps siblings in order.
    // For A with children B and C, and D under B, the stack yields A, C, B, D, so the hooks run
    // for D, B, C, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* go = it->get();
        if (!go) continue;
        go->MarkDestroying();
        for (size_t i = 0; i < go->mComponents.size() && *it; ++i) world.DestroyComponentHooks(go->mComponents[i].get());
    }
    if (!self) return;  // a hook destroyed this object at once
    // Unlink and delete.
    if (mParent) {
        auto& list = mParent->mChildren;
        auto found = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        if (found != list.end()) {
            // Taken out of the list first, so the list is already whole when the destructor runs
            // at the end of this scope. Nothing may use this object's members after that.
            std::unique_ptr<GameObject> self = std::move(*found);
            list.erase(found);
            return;  // self deleted here
        }
    } else if (mScene) {
        std::unique_ptr<GameObject> self = World::Get().TakeRoot(mScene, this);
        return;
    }
    // A detached template owned elsewhere: its owner deletes it.
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : World::Get().Scenes()) {
        std::vector<GameObject*> stack;
        // Pushed in reverse so that the first root is popped first. With roots A and B, and C
        // under A, the order is A, C, B, which is what makes the match the first in hierarchy
        // order.
        for (auto it = scene->mRoots.rbegin(); it != scene->mRoots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            // Skipping an inactive object also skips its subtree, since nothing below it can be
            // active.
            if (!go->mActiveInHierarchy) continue;
            if (go->name() == name) return go;
            for (auto it = go->mChildren.rbegin(); it != go->mChildren.rend(); ++it) stack.push_back(it->get());
        }
    }
    return nullptr;
}

// Same walk as Find, but it collects the matches of all scenes, ordered by scene and then by
// hierarchy.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : World::Get().Scenes()) {
        std::vector<GameObject*> stack;
        for (auto it = scene->mRoots.rbegin(); it != scene->mRoots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            if (!go->mActiveInHierarchy) continue;
            if (go->mTag == tag) out.push_back(go);
            for (auto it = go->mChildren.rbegin(); it != go->mChildren.rend(); ++it) stack.push_back(it->get());
        }
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Gathers all matches before taking the first, so the cost is a walk over every active object
    // even when the first one matches.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
