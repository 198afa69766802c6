#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "BuildPaths.h"

namespace engine {

World& World::Get() {
    static World* world = new World();  // lives for the process; objects may die during static teardown
    return *world;
}

World::World() { mAssetRoots = {GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR}; }

GameObject* World::WakeTree(GameObject* linked) {
    const Ref<GameObject> alive(linked);
    linked->RefreshActiveInHierarchy();
    return alive.get();
}

GameObject* World::AttachTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    return WakeTree(LinkTree(std::move(tree), scene, parent));
}

void World::Post(std::function<void()> action) {
    std::lock_guard lock(mPostMutex);
    mPosted.push_back(std::move(action));
}

template <typename Fn>
void World::ForEachActiveBehaviour(Fn&& fn) {
    // Every active behaviour, in scene order; hooks may destroy others.
    std::vector<Ref<Behaviour>> targets;
    for (Scene* scene : Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false))
                if (b->isActiveAndEnabled()) targets.emplace_back(b);
    for (auto& ref : targets)
        if (Behaviour* b = ref.get()) fn(b);
}

void World::SetFocus(bool focused) {
    Application::sFocused = focused;
    // On a desktop the window's focus is the application's pause: paused after losing focus, resumed
    // before regaining it.
    if (focused) SetPause(false);
    ForEachActiveBehaviour([focused](Behaviour* b) {
        Guard("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
    });
    if (!focused) SetPause(true);
    focusChanged.Invoke(focused);
}

void World::SetPause(bool paused) {
    if (mPaused == paused) return;
    mPaused = paused;
    ForEachActiveBehaviour([paused](Behaviour* b) {
        Guard("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void World::RunFixedSteps(float scaled) {
    mFixedAccumulator += scaled;
    const double fixed = Time::sFixedDeltaTime;
    const double startTime = Time::sTime;
    int steps = 0;
    while (mFixedAccumulator + 1e-9 >= fixed && steps < 16) {
        mFixedAccumulator -= fixed;
        ++steps;
        Time::sInFixedStep = true;
        Time::sFixedTime += fixed;
        Time::sTime = Time::sFixedTime;
        mLifecycle.RunFixedUpdates();
        for (auto& s : mSystems) s->OnFixedStep(static_cast<float>(fixed));
        Time::sInFixedStep = false;
    }
    if (steps == 16) mFixedAccumulator = 0;
    Time::sTime = startTime + scaled;
}

void World::Tick(float dt) {
    if (dt < 0) dt = 0;
    Time::sFrameCount++;
    Time::sUnscaledDeltaTime = dt;
    Time::sUnscaledTime += dt;
    // The clamp holds for the scaled delta, whatever the time scale.
    const float scaled = std::min(dt * Time::sTimeScale, Time::sMaximumDeltaTime);
    Time::sDeltaTime = scaled;

    // Actions posted from other threads.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(mPostMutex);
        posted.swap(mPosted);
    }
    for (auto& action : posted) Guard("posted action", nullptr, action);
    for (auto& s : mSystems) s->OnInput();

    mLifecycle.RunStarts();
    RunFixedSteps(scaled);
    mLifecycle.RunStarts();
    for (auto& s : mSystems) s->OnPreUpdate();
    mLifecycle.RunUpdates();
    mScheduler.RunRoutines();
    mScheduler.RunInvokes();
    mLifecycle.RunLateUpdates();
    for (auto& s : mSystems) s->OnLateTick();
    mDestroys.Run();
    // A scene load, and the destroys its hooks ask for, come before drawing, so the frame drawn (in the
    // draw phase or by a front-end after the tick) shows the new scene laid out and without them.
    if (mScenes.LoadPending(sceneLoaded, sceneUnloaded)) mDestroys.Run();
    for (auto& s : mSystems) s->OnDraw();
    for (auto& s : mSystems) s->OnEndFrame();
    mDestroys.Run();  // asked for at the end of the frame: gone before the next frame's hooks
    mLifecycle.Compact();
}

void World::Reset() {
    mScenes.DestroyAll();
    mDestroys.Run();
    mDestroys.Clear();
    mScheduler.Clear();
    mLifecycle.Clear();
    mPaused = false;
    {
        std::lock_guard lock(mPostMutex);
        mPosted.clear();
    }
    for (auto& s : mSystems) s->OnReset();
    Resources::Clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    focusChanged.Clear();
    mScenes.Restart();
    mFixedAccumulator = 0;
    Time::Reset();
    Application::sFocused = true;
    Application::sTargetFrameRate = -1;
}

}  // namespace engine
