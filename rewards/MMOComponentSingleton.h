#pragma once
// Base of the reward module's persistent components with one instance each: Instance() makes a new
// object of its own (kept across scene loads) the first time and again once the previous one has been
// destroyed; it never searches the scene. Main thread only, no lock.
//   class MMOResourceManager : public MMOComponentSingleton<MMOResourceManager> {
//       ENGINE_TYPE(MMOResourceManager, engine::Behaviour) ... };
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

template <typename T>
class MMOComponentSingleton : public engine::Behaviour {
public:
    // Objects made by Instance() are named this prefix followed by the type's name.
    static constexpr std::string_view ObjectNamePrefix = "MMOSingleton_";

    static T* Instance() {
        if (!sInstance || sInstance->IsDestroying()) {
            engine::GameObject* go =
                engine::GameObject::Create(std::string(ObjectNamePrefix) + T::StaticType().name);
            engine::DontDestroyOnLoad(go);
            engine::Transform* t = go->transform();
            t->SetLocalPosition(engine::Vector3(0, 0, 0));
            t->SetLocalRotation(engine::Quaternion::identity());
            t->SetLocalScale(engine::Vector3(1, 1, 1));
            sInstance = go->AddComponent<T>();
        }
        return sInstance.get();
    }

    void Awake() override { Initialize(); }
    void OnDestroy() override {
        if (sInstance.get() == this) sInstance.Reset();
        Dispose();
    }

    virtual void Dispose() {}
    virtual void Initialize() {}

private:
    static inline engine::Ref<T> sInstance;
};
