#pragma once
// Scenes own their root game objects. SceneManager loads scenes by name from assets/scenes/<name>.json,
// replacing the active scene at the end of the frame; objects kept across loads live in a persistent
// scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return mName; }
    bool isLoaded() const { return mLoaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return mRoots.size(); }

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    std::string mName;
    bool mLoaded = true;
    std::vector<std::unique_ptr<GameObject>> mRoots;
};

// Completion of a request that finishes on a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return mDone; }
    float progress() const { return mDone ? 1.0f : 0.0f; }
    Action<> completed;
    void Complete() {
        mDone = true;
        completed.Invoke();
    }

private:
    bool mDone = false;
};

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
