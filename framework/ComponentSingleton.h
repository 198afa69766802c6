#pragma once
// Base of scene components reachable through a static Instance(): the component of type T that the
// loaded scenes hold. It is looked up, never created, and looked up again once the cached one has been
// destroyed (a scene reload replaces it). Derive as
//   class MapManager : public ComponentSingleton<MapManager> { ENGINE_TYPE(MapManager, engine::Behaviour) ...
//   };
// (Base, engine::Behaviour by default, is the reflected base named in ENGINE_TYPE).
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

template <typename T, typename Base = engine::Behaviour>
class ComponentSingleton : public Base {
public:
    // The scene's active component of type T, or nullptr when the loaded scenes hold none (the next call
    // searches again). Takes T's lock, so first calls from two threads find one instance.
    static T* Instance() {
        std::lock_guard lock(Lock());
        engine::Ref<T>& cached = Cached();
        if (!cached || cached->IsDestroying()) cached = Find();
        return cached.get();
    }

private:
    static engine::Ref<T>& Cached() {
        static engine::Ref<T> instance;
        return instance;
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    // Searches the active objects of every loaded scene, in scene and hierarchy order.
    static T* Find() {
        for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>(false); found && !found->IsDestroying())
                    return found;
        return nullptr;
    }
};
