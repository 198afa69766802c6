#pragma once
// Base of the SDK bridge's persistent scene components with one instance: Instance() returns the live
// one, finds one placed in the loaded scenes, or creates an object named after the type that survives
// scene loads. OnInstanceCreate runs when the component is created. Main thread only.
//   class ORXSDKManager : public ORXSingleton<ORXSDKManager> {
//       ENGINE_TYPE(ORXSDKManager, engine::Behaviour) ...
//   };
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

template <typename T>
class ORXSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (mSingleton && !mSingleton->IsDestroying()) return mSingleton.get();
        mSingleton = Find();
        if (!mSingleton) {
            engine::GameObject* go = engine::GameObject::Create(T::StaticType().name);
            mSingleton = go->AddComponent<T>();
            engine::DontDestroyOnLoad(go);
        }
        return mSingleton.get();
    }

    void Awake() override { OnInstanceCreate(); }

protected:
    virtual void OnInstanceCreate() {}

private:
    static T* Find() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(false); found && !found->IsDestroying())
                    return found;
        return nullptr;
    }

    static inline engine::Ref<T> mSingleton;
};
