#pragma once
// Internal state of the runtime behind Engine, SceneManager and the lifecycle: scenes, the frame lists of
// behaviours, routines, delayed calls, deferred destroys and the object registry. Engine modules use it;
// game code uses the public classes.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class World {
public:
    static World& Get();

    // Lifecycle of components as their object's activity or their enabled flag changes.
    void ActivateComponent(Component* c);    // Awake once, then OnEnable when enabled
    void DeactivateComponent(Component* c);  // OnDisable when enabled; stops routines and delayed calls
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void DestroyComponentHooks(Component* c);  // OnDestroy when it woke

    // Routines and delayed calls of behaviours.
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Behaviour* owner);
    void AddInvoke(Behaviour* owner, std::string operation, float delay, float repeat);
    void CancelInvokes(const Behaviour* owner, std::string_view operation);  // empty: all
    bool HasInvoke(const Behaviour* owner, std::string_view operation) const;

    // Deferred destruction.
    void QueueDestroy(Object* object, float delay);
    void DestroyImmediate(Object* object);

    // Objects by instance id (live objects referenced from copies).
    void RegisterObject(Object* object);
    void UnregisterObject(Object* object);
    Object* FindObject(int64_t id) const;

    // Scenes.
    Scene* ActiveScene() const { return mActive; }
    Scene* Persistent() const { return mPersistent; }
    std::vector<Scene*> Scenes() const;
    std::shared_ptr<AsyncOperation> RequestScene(std::string name);
    void AddRoot(Scene* scene, std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(Scene* scene, GameObject* object);
    // Places a detached tree under `parent` (or as a root of `scene`, default the active one) and wakes it;
    // null when a wake hook destroyed it.
    GameObject* AttachTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent);
    // Places a detached tree as AttachTree does without waking it; the caller wakes it with WakeTree.
    GameObject* LinkTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent);
    static GameObject* WakeTree(GameObject* linked);
    // A behaviour is being deleted: it leaves every frame list, whatever path deletes it.
    void ForgetBehaviour(Behaviour* b);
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
    void RunStarts();
    void EnlistFrameHooks(Behaviour* b);  // the frame lists its type's hooks need
    struct FrameList;
    void RunList(FrameList& list, void (Behaviour::*hook)());
    static void Compact(FrameList& list);
    void RunRoutines();
    void RunInvokes();
    void RunDestroys();
    bool LoadPendingScene();  // true when a scene was loaded
    void DestroyScene(Scene* scene);
    static void Enlist(FrameList& list, Behaviour* b);
    static void Delist(FrameList& list, Behaviour* b);
    template <typename Fn>
    void ForEachActiveBehaviour(Fn&& fn);

    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mActive = nullptr;
    Scene* mPersistent = nullptr;

    // Behaviours whose hook a frame phase calls, each knowing its slot (the member `slot` of Behaviour).
    struct FrameList {
        explicit FrameList(int Behaviour::*s) : slot(s) {}
        int Behaviour::*slot;
        std::vector<Behaviour*> items;
        bool holes = false;
        // While the list runs: the position reached, and the slots ahead of it that behaviours left during
        // the pass (by instance id), so one re-enabled in the same pass gets its slot back and still runs.
        size_t cursor = 0;
        bool running = false;
        std::vector<std::pair<int64_t, size_t>> vacated;
        void Clear() {
            items.clear();
            holes = false;
            vacated.clear();
        }
    };
    FrameList mStartList{&Behaviour::mStartSlot}, mUpdateList{&Behaviour::mUpdateSlot},
        mFixedList{&Behaviour::mFixedSlot}, mLateList{&Behaviour::mLateSlot};
    bool mPaused = false;

    struct RoutineEntry {
        uint64_t id;
        int64_t ownerId;  // by instance id: a later object may reuse the owner's address
        Ref<Behaviour> ownerRef;
        Routine::Handle handle;
        bool stopped = false;
    };
    std::vector<RoutineEntry> mRoutines;
    uint64_t mNextRoutineId = 0;

    struct InvokeEntry {
        int64_t ownerId;
        Ref<Behaviour> ownerRef;
        std::string operation;
        double due;
        float repeat;
        bool cancelled = false;
    };
    std::vector<InvokeEntry> mInvokes;

    std::vector<Ref<Object>> mPendingDestroy;
    struct TimedDestroy {
        double due;
        Ref<Object> object;
    };
    std::vector<TimedDestroy> mTimedDestroy;

    std::string mPendingScene;
    std::shared_ptr<AsyncOperation> mPendingSceneOp;

    std::unordered_map<int64_t, Object*> mObjects;

    std::mutex mPostMutex;
    std::vector<std::function<void()>> mPosted;

    std::vector<std::shared_ptr<EngineSystem>> mSystems;
    std::vector<std::string> mAssetRoots;
    double mFixedAccumulator = 0;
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
