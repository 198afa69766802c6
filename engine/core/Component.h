#pragma once
// Component: a part of a game object. Behaviour: a component with an enabled flag and lifecycle hooks
// (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy, focus), routines and
// delayed calls of its own operations by name.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
    ENGINE_TYPE(Component, Object)
public:
    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // The component's name is its game object's name.
    const std::string& name() const override;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle hooks; the runtime calls them (see Behaviour for the frame hooks).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Is the component taking part in the world: its object active in the hierarchy and, for
    // behaviours, enabled.
    virtual bool isActiveAndEnabled() const;
    // True once Awake has run.
    bool IsAwake() const { return mAwake; }

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    friend class DestroyQueue;
    friend class TemplateBuilder;
    GameObject* mGameObject = nullptr;
    bool mAwake = false;
    bool mEnabledCalled = false;  // OnEnable ran without a matching OnDisable
};

class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component)
public:
    ~Behaviour() override;
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const override;

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Starts a routine owned by this behaviour; it runs at once up to its first wait. Stopped when the
    // behaviour is destroyed or its object deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls this behaviour's registered operation `operation` after `delay` scaled seconds (and then every
    // `repeatRate` seconds for InvokeRepeating). Cancelled on destroy and deactivation.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;
    bool IsInvoking() const;

private:
    friend class World;
    friend class Lifecycle;
    bool mEnabled = true;
    bool mStarted = false;
    // Slots in the world's frame lists (-1 when not listed).
    int mUpdateSlot = -1, mFixedSlot = -1, mLateSlot = -1, mStartSlot = -1;
};

namespace detail {
template <typename T>
struct HookFlags<T, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
    static void Fill(TypeInfo& info) {
        using Hook = void (Behaviour::*)();
        info.hasUpdate = !std::is_same_v<decltype(&T::Update), Hook>;
        info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
        info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Hook>;
    }
};
}  // namespace detail

}  // namespace engine

// The component lookups above are defined with GameObject.
#include "engine/core/GameObject.h"
