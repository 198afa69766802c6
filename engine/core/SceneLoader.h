#pragma once
// The loaded scenes (the active one and the persistent one), their roots, and the scene load asked for
// with SceneManager::LoadScene, carried out when the loop calls LoadPending. During a load the new scene
// is already the active one, so objects made while the old one unloads land in it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class AsyncOperation;
class GameObject;
class Scene;

class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    Scene* Active() const { return mActive; }
    Scene* Persistent() const { return mPersistent; }
    std::vector<Scene*> Scenes() const;

    // Asks for the scene file `name` to replace the active scene; an unknown name is logged and gives an
    // operation that never completes.
    std::shared_ptr<AsyncOperation> Request(std::string name);
    // Carries out the asked-for load: the old scene's objects are destroyed with their hooks,
    // `unloaded` is raised, the new scene's objects are built and woken, then `loaded` is raised. True
    // when a scene was loaded.
    bool LoadPending(Action<Scene*>& loaded, Action<Scene*>& unloaded);

    void AddRoot(Scene* scene, std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(Scene* scene, GameObject* object);
    // Places a detached tree under `parent` (or as a root of `scene`, default the active one), unwoken.
    GameObject* LinkTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent);

    // Destroys every object of every scene with its hooks, forgets a pending load.
    void DestroyAll();
    // Back to an empty active scene "Untitled" and an empty persistent scene.
    void Restart();

private:
    static void DestroyScene(Scene* scene);

    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mActive = nullptr;
    Scene* mPersistent = nullptr;
    std::string mPendingScene;
    std::shared_ptr<AsyncOperation> mPendingSceneOp;
};

}  // namespace engine
