#pragma once
// Scenes own their root game objects. SceneManager (below) loads scenes by name from
// assets/scenes/<name>.json, replacing the active scene at the end of the frame; objects kept across
// loads live in a persistent scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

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
    friend class SceneLoader;
    friend class SceneManager;
    std::string mName;
    bool mLoaded = true;
    std::vector<std::unique_ptr<GameObject>> mRoots;
};

}  // namespace engine

// Scene loading is declared with the scenes it loads.
#include "engine/core/SceneManager.h"
