#pragma once
// Base of the scene launchers: components on the application object (or its children) that set up what
// a scene state needs beyond its forms. A state's entry calls Init (find, subscribe, fill) and its exit
// calls Clear (unsubscribe). Launchers do no per-frame work.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class SceneLogicBase : public engine::Behaviour {
    ENGINE_TYPE(SceneLogicBase, engine::Behaviour)
public:
    // The launcher's own set-up.
    virtual void SetData() = 0;
    // Subscribes to events and buttons.
    virtual void ListenerAdd() = 0;
    // Binding, then ListenerAdd, then SetData.
    virtual void Init();
    // ListenerRemove.
    virtual void Clear();
    // Finds the objects the launcher works with.
    virtual void Binding() = 0;
    // Undoes ListenerAdd.
    virtual void ListenerRemove() = 0;

    // Activates or deactivates the launcher's own object.
    void SetActive(bool isActive);
    // The launcher object's component of type T, added when there is none.
    template <typename T>
    T* AddOrGetComponent() {
        T* component = gameObject()->GetComponent<T>();
        return component ? component : gameObject()->AddComponent<T>();
    }
};
