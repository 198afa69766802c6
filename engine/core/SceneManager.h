#pragma once
// Loads scenes by name from assets/scenes/<name>.json, replacing the active scene at the end of the
// frame; objects kept across loads live in a persistent scene.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"

namespace engine {

class GameObject;
class Scene;

class SceneManager {
public:
    // Replaces the active scene by the scene file `name` at the end of this frame. An unknown name is
    // logged and leaves the current scene in place.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name);
    static Scene* GetActiveScene();
    // The scene of objects kept across loads.
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();
    static bool SceneExists(std::string_view name);
    // Raised after a scene has loaded and its objects woke.
    static Action<Scene*>& sceneLoaded();
    static Action<Scene*>& sceneUnloaded();
};

// Keeps `object` (moved to the root of the persistent scene) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
