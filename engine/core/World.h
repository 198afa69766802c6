#pragma once
// Internal state of the runtime behind Engine, SceneManager and the lifecycle, and the frame loop that
// drives it. The parts live in classes of their own: the object registry, the lifecycle and frame lists,
// the scheduler of routines and delayed calls, the destroy queue and the scene loader. Engine modules use
// World; game code uses the public classes.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scheduler.h"

namespace engine {

class World {
public:
    static World& Get();

    // Lifecycle of components as their object's activity or their enabled flag changes.
    void ActivateComponent(Component* c) { mLifecycle.ActivateComponent(c); }
    void DeactivateComponent(Component* c) { mLifecycle.DeactivateComponent(c); }
    void EnableBehaviour(Behaviour* b) { mLifecycle.EnableBehaviour(b); }
    void DisableBehaviour(Behaviour* b) { mLifecycle.DisableBehaviour(b); }
    void DestroyComponentHooks(Component* c) { mLifecycle.DestroyComponentHooks(c); }
    // A behaviour is being deleted: it leaves every frame list, whatever path deletes it.
    void ForgetBehaviour(Behaviour* b) { mLifecycle.ForgetBehaviour(b); }

    // Routines and delayed calls of behaviours.
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine) { return mScheduler.StartRoutine(owner, std::move(routine)); }
    void StopRoutine(const RoutineHandle& handle) { mScheduler.StopRoutine(handle); }
    void StopRoutines(const Behaviour* owner) { mScheduler.StopRoutines(owner); }
    void AddInvoke(Behaviour* owner, std::string operation, float delay, float repeat) {
        mScheduler.AddInvoke(owner, std::move(operation), delay, repeat);
    }
    void CancelInvokes(const Behaviour* owner, std::string_view operation) { mScheduler.CancelInvokes(owner, operation); }
    bool HasInvoke(const Behaviour* owner, std::string_view operation) const { return mScheduler.HasInvoke(owner, operation); }

    // Deferred destruction.
    void QueueDestroy(Object* object, float delay) { mDestroys.Queue(object, delay); }
    void DestroyImmediate(Object* object) { DestroyQueue::Immediate(object); }

    // Objects by instance id (live objects referenced from copies).
    void RegisterObject(Object* object) { mRegistry.Register(object); }
    void UnregisterObject(Object* object) { mRegistry.Unregister(object); }
    Object* FindObject(int64_t id) const { return mRegistry.Find(id); }

    // Scenes.
    Scene* ActiveScene() const { return mScenes.Active(); }
    Scene* Persistent() const { return mScenes.Persistent(); }
    std::vector<Scene*> Scenes() const { return mScenes.Scenes(); }
    std::shared_ptr<AsyncOperation> RequestScene(std::string name) { return mScenes.Request(std::move(name)); }
    void AddRoot(Scene* scene, std::unique_ptr<GameObject> object, int index = -1) {
        mScenes.AddRoot(scene, std::move(object), index);
    }
    std::unique_ptr<GameObject> TakeRoot(Scene* scene, GameObject* object) { return mScenes.TakeRoot(scene, object); }
    // Places a detached tree under `parent` (or as a root of `scene`, default the active one) and wakes it;
    // null when a wake hook destroyed it.
    GameObject* AttachTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent);
    // Places a detached tree as AttachTree does without waking it; the caller wakes it with WakeTree.
    GameObject* LinkTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
        return mScenes.LinkTree(std::move(tree), scene, parent);
    }
    static GameObject* WakeTree(GameObject* linked);
    Action<Scene*> sceneLoaded, sceneUnloaded;
    Action<bool> focusChanged;

    // The loop.
    void Tick(float dt);
    void Reset();
    void Post(std::function<void()> action);
    void SetFocus(bool focused);
    void SetPause(bool paused);
    std::vector<std::shared_ptr<EngineSystem>>& Systems() { return mSystems; }
    std::vector<std::string>& AssetRoots() { return mAssetRoots; }

    // Calls a hook, logging an error that escapes it instead of letting it unwind the loop.
    template <typename Fn>
    static void Guard(const char* hook, const Object* who, Fn&& fn);

private:
    World();
    void RunFixedSteps(float scaled);
    template <typename Fn>
    void ForEachActiveBehaviour(Fn&& fn);

    ObjectRegistry mRegistry;
    Scheduler mScheduler;
    Lifecycle mLifecycle{mScheduler};
    DestroyQueue mDestroys;
    SceneLoader mScenes;

    std::mutex mPostMutex;
    std::vector<std::function<void()>> mPosted;

    std::vector<std::shared_ptr<EngineSystem>> mSystems;
    std::vector<std::string> mAssetRoots;
    double mFixedAccumulator = 0;
    bool mPaused = false;
};

}  // namespace engine

#include "engine/core/Log.h"

namespace engine {
template <typename Fn>
void World::Guard(const char* hook, const Object* who, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Error, hook, " of ", who ? who->name() : std::string("?"), " failed: ", e.what());
    } catch (...) {
        Log::Format(LogLevel::Error, hook, " of ", who ? who->name() : std::string("?"), " failed");
    }
}
}  // namespace engine
