#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "BuildPaths.h"

namespace engine {

World& World::Get() {
    static World* world = new World();  // lives for the process; objects may die during static teardown
    return *world;
}

World::World() {
    mAssetRoots = {GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR};
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    mPersistent = persistent.get();
    auto active = std::make_unique<Scene>("Untitled");
    mActive = active.get();
    mScenes.push_back(std::move(active));
    mScenes.push_back(std::move(persistent));
}

// ---- object registry ----

void World::RegisterObject(Object* object) { mObjects[object->GetInstanceID()] = object; }
void World::UnregisterObject(Object* object) { mObjects.erase(object->GetInstanceID()); }
Object* World::FindObject(int64_t id) const {
    auto it = mObjects.find(id);
    return it == mObjects.end() ? nullptr : it->second;
}

// ---- frame lists ----

void World::Enlist(FrameList& list, Behaviour* b) {
    if (b->*list.slot >= 0) return;
    if (list.running) {
        // Left earlier in this pass and back before its turn: it takes its slot again.
        int64_t id = b->GetInstanceID();
        auto it = std::find_if(list.vacated.begin(), list.vacated.end(), [id](const auto& v) { return v.first == id; });
        if (it != list.vacated.end()) {
            size_t at = it->second;
            list.vacated.erase(it);
            if (at < list.items.size() && !list.items[at]) {
                list.items[at] = b;
                b->*list.slot = static_cast<int>(at);
                return;
            }
        }
    }
    b->*list.slot = static_cast<int>(list.items.size());
    list.items.push_back(b);
}

void World::Delist(FrameList& list, Behaviour* b) {
    int index = b->*list.slot;
    if (index < 0) return;
    b->*list.slot = -1;
    if (static_cast<size_t>(index) >= list.items.size() || list.items[static_cast<size_t>(index)] != b) return;
    list.items[static_cast<size_t>(index)] = nullptr;
    list.holes = true;
    if (list.running && static_cast<size_t>(index) > list.cursor)
        list.vacated.emplace_back(b->GetInstanceID(), static_cast<size_t>(index));
}

void World::Compact(FrameList& list) {
    if (!list.holes || list.running) return;
    size_t out = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (!list.items[i]) continue;
        list.items[i]->*list.slot = static_cast<int>(out);
        list.items[out++] = list.items[i];
    }
    list.items.resize(out);
    list.holes = false;
}

void World::ForgetBehaviour(Behaviour* b) {
    Delist(mStartList, b);
    Delist(mUpdateList, b);
    Delist(mFixedList, b);
    Delist(mLateList, b);
    StopRoutines(b);
    CancelInvokes(b, {});
}

void World::EnableBehaviour(Behaviour* b) {
    if (b->mEnabledCalled) return;
    b->mEnabledCalled = true;
    const Ref<Behaviour> alive(b);  // OnEnable may destroy it at once
    Guard("OnEnable", b, [b] { b->OnEnable(); });
    if (!alive || !b->mEnabledCalled || b->IsDestroying()) return;  // destroyed, or disabled again inside
    if (!b->mStarted) {
        Enlist(mStartList, b);
        return;
    }
    EnlistFrameHooks(b);
}

void World::EnlistFrameHooks(Behaviour* b) {
    const TypeInfo* type = b->GetTypeInfo();
    if (!type || type->hasUpdate) Enlist(mUpdateList, b);
    if (!type || type->hasFixedUpdate) Enlist(mFixedList, b);
    if (!type || type->hasLateUpdate) Enlist(mLateList, b);
}

void World::DisableBehaviour(Behaviour* b) {
    if (!b->mEnabledCalled) return;
    b->mEnabledCalled = false;
    Delist(mStartList, b);
    Delist(mUpdateList, b);
    Delist(mFixedList, b);
    Delist(mLateList, b);
    Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void World::ActivateComponent(Component* c) {
    if (!c->mAwake) {
        c->mAwake = true;
        const Ref<Component> alive(c);  // Awake may destroy it (or its object) at once
        Guard("Awake", c, [c] { c->Awake(); });
        if (!alive || !c->gameObject() || !c->gameObject()->activeInHierarchy() || c->IsDestroying()) return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabled()) EnableBehaviour(b);
    } else if (!c->mEnabledCalled) {
        c->mEnabledCalled = true;
        Guard("OnEnable", c, [c] { c->OnEnable(); });
    }
}

void World::DeactivateComponent(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        DisableBehaviour(b);
        StopRoutines(b);
        CancelInvokes(b, {});
    } else if (c->mEnabledCalled) {
        c->mEnabledCalled = false;
        Guard("OnDisable", c, [c] { c->OnDisable(); });
    }
}

void World::DestroyComponentHooks(Component* c) {
    c->MarkDestroying();
    if (c->mEnabledCalled) DeactivateComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopRoutines(b);
        CancelInvokes(b, {});
        Delist(mStartList, b);
    }
    if (c->mAwake) {
        c->mAwake = false;  // OnDestroy runs once
        Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    }
}

void World::RunStarts() {
    // Behaviours enabled while starting others start in the same pass.
    for (size_t i = 0; i < mStartList.items.size(); ++i) {
        Behaviour* b = mStartList.items[i];
        if (!b) continue;
        mStartList.items[i] = nullptr;
        b->mStartSlot = -1;
        b->mStarted = true;
        const Ref<Behaviour> alive(b);  // Start may destroy it at once
        Guard("Start", b, [b] { b->Start(); });
        if (alive && b->mEnabledCalled && !b->IsDestroying()) EnlistFrameHooks(b);
    }
    mStartList.Clear();
}

void World::RunList(FrameList& list, void (Behaviour::*hook)()) {
    // Behaviours enlisted during the pass run from the next frame on (one that left earlier in the pass
    // and came back before its turn keeps its place).
    size_t n = list.items.size();
    list.running = true;
    for (size_t i = 0; i < n && i < list.items.size(); ++i) {
        list.cursor = i;
        Behaviour* b = list.items[i];
        if (!b) continue;
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed: ", e.what());
        } catch (...) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed");
        }
    }
    list.running = false;
    list.vacated.clear();
}

// ---- routines ----

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = ++mNextRoutineId;
    mRoutines.push_back(RoutineEntry{id, owner->GetInstanceID(), Ref<Behaviour>(owner), h});
    Routine::RunUntilWait(h);
    auto it = std::find_if(mRoutines.begin(), mRoutines.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it != mRoutines.end() && (h.done() || it->stopped)) {
        h.destroy();
        mRoutines.erase(it);
    }
    return RoutineHandle{id};
}

void World::StopRoutine(const RoutineHandle& handle) {
    for (auto& e : mRoutines)
        if (e.id == handle.id) e.stopped = true;
}

void World::StopRoutines(const Behaviour* owner) {
    const int64_t id = owner->GetInstanceID();
    for (auto& e : mRoutines)
        if (e.ownerId == id) e.stopped = true;
}

void World::RunRoutines() {
    size_t n = mRoutines.size();
    for (size_t i = 0; i < n && i < mRoutines.size(); ++i) {
        if (mRoutines[i].stopped) continue;
        if (!mRoutines[i].ownerRef) {
            mRoutines[i].stopped = true;
            continue;
        }
        Routine::Handle h = mRoutines[i].handle;
        if (Routine::Step(h)) mRoutines[i].stopped = true;
    }
    // Destroy finished and stopped routines; destroying frames may run destructors, not user hooks.
    std::vector<Routine::Handle> dead;
    std::erase_if(mRoutines, [&dead](const RoutineEntry& e) {
        if (e.stopped) dead.push_back(e.handle);
        return e.stopped;
    });
    for (auto h : dead) h.destroy();
}

// ---- delayed calls ----

void World::AddInvoke(Behaviour* owner, std::string operation, float delay, float repeat) {
    const TypeInfo* type = owner->GetTypeInfo();
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Format(LogLevel::Error, "Invoke: ", type ? type->name : std::string("?"), " has no operation '", operation, "'");
        return;
    }
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) return;
    mInvokes.push_back(InvokeEntry{owner->GetInstanceID(), Ref<Behaviour>(owner), std::move(operation),
                                   Time::timeAsDouble() + std::max(0.0f, delay), repeat});
}

void World::CancelInvokes(const Behaviour* owner, std::string_view operation) {
    const int64_t id = owner->GetInstanceID();
    for (auto& e : mInvokes)
        if (e.ownerId == id && (operation.empty() || e.operation == operation)) e.cancelled = true;
}

bool World::HasInvoke(const Behaviour* owner, std::string_view operation) const {
    const int64_t id = owner->GetInstanceID();
    for (const auto& e : mInvokes)
        if (!e.cancelled && e.ownerId == id && (operation.empty() || e.operation == operation)) return true;
    return false;
}

void World::RunInvokes() {
    size_t n = mInvokes.size();
    double now = Time::timeAsDouble();
    for (size_t i = 0; i < n && i < mInvokes.size(); ++i) {
        if (mInvokes[i].cancelled) continue;
        Behaviour* owner = mInvokes[i].ownerRef.get();
        if (!owner) {
            mInvokes[i].cancelled = true;
            continue;
        }
        if (now + 1e-5 < mInvokes[i].due) continue;  // slack for float steps
        std::string operation = mInvokes[i].operation;
        if (mInvokes[i].repeat > 0) mInvokes[i].due += mInvokes[i].repeat;
        else mInvokes[i].cancelled = true;
        const OperationInfo* op = owner->GetTypeInfo()->FindOperation(operation);
        struct NoRefs : ReadContext {
            void ResolveObject(const nlohmann::json&, const TypeInfo*, std::function<void(Object*)> assign) override { assign(nullptr); }
        } ctx;
        Guard("Invoke", owner, [&] { op->invoke(owner, nullptr, ctx); });
    }
    std::erase_if(mInvokes, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- destruction ----

void World::QueueDestroy(Object* object, float delay) {
    if (delay > 0) {
        mTimedDestroy.push_back({Time::timeAsDouble() + delay, Ref<Object>(object)});
        return;
    }
    if (object->IsDestroying()) return;
    mPendingDestroy.push_back(Ref<Object>(object));
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyNow();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        c->DestroyNow();
        return;
    }
    object->DestroyNow();
}

void World::RunDestroys() {
    double now = Time::timeAsDouble();
    for (auto& t : mTimedDestroy)
        if (t.object && now + 1e-5 >= t.due) {
            mPendingDestroy.push_back(t.object);
            t.object.Reset();
        }
    std::erase_if(mTimedDestroy, [](const TimedDestroy& t) { return !t.object; });
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!mPendingDestroy.empty()) {
        auto batch = std::move(mPendingDestroy);
        mPendingDestroy.clear();
        for (auto& ref : batch)
            if (Object* o = ref.get()) DestroyImmediate(o);
    }
}

// ---- scenes ----

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (const auto& s : mScenes) out.push_back(s.get());
    return out;
}

void World::AddRoot(Scene* scene, std::unique_ptr<GameObject> object, int index) {
    if (!scene) scene = mActive;
    GameObject* raw = object.get();
    raw->mParent = nullptr;
    auto& roots = scene->mRoots;
    if (index < 0 || index > static_cast<int>(roots.size())) roots.push_back(std::move(object));
    else roots.insert(roots.begin() + index, std::move(object));
    raw->SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> World::TakeRoot(Scene* scene, GameObject* object) {
    auto& roots = scene->mRoots;
    auto it = std::find_if(roots.begin(), roots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots.erase(it);
    return out;
}

GameObject* World::LinkTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(tree));
        raw->SetSceneRecursive(parent->mScene);
    } else {
        AddRoot(scene ? scene : mActive, std::move(tree));
    }
    return raw;
}

GameObject* World::WakeTree(GameObject* linked) {
    const Ref<GameObject> alive(linked);
    linked->RefreshActiveInHierarchy();
    return alive.get();
}

GameObject* World::AttachTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    return WakeTree(LinkTree(std::move(tree), scene, parent));
}

std::shared_ptr<AsyncOperation> World::RequestScene(std::string name) {
    if (!Resources::ReadAssetFile("scenes/" + name + ".json")) {
        Log::Format(LogLevel::Error, "scene '", name, "' not found");
        auto op = std::make_shared<AsyncOperation>();
        return op;
    }
    mPendingScene = std::move(name);
    if (!mPendingSceneOp) mPendingSceneOp = std::make_shared<AsyncOperation>();
    return mPendingSceneOp;
}

void World::DestroyScene(Scene* scene) {
    // Roots in reverse order, each with its hooks; what the hooks add to the scene goes too.
    while (!scene->mRoots.empty()) {
        GameObject* root = scene->mRoots.back().get();
        root->DestroyNow();
        if (!scene->mRoots.empty() && scene->mRoots.back().get() == root) scene->mRoots.pop_back();
    }
}

bool World::LoadPendingScene() {
    if (mPendingScene.empty()) return false;
    std::string name = std::move(mPendingScene);
    mPendingScene.clear();
    auto op = std::move(mPendingSceneOp);
    mPendingSceneOp.reset();

    auto bytes = Resources::ReadAssetFile("scenes/" + name + ".json");
    nlohmann::json j;
    if (bytes) j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!bytes || j.is_discarded()) {
        Log::Format(LogLevel::Error, "scene '", name, "' could not be read");
        if (op) op->Complete();
        return false;
    }
    // The new scene is the active one before the old one unloads, so objects made by OnDestroy and
    // sceneUnloaded handlers land in it rather than in the scene being deleted.
    Scene* old = mActive;
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    mScenes.push_back(std::move(scene));
    mActive = raw;
    DestroyScene(old);
    sceneUnloaded.Invoke(old);
    DestroyScene(old);  // anything a handler placed there explicitly
    std::erase_if(mScenes, [old](const auto& p) { return p.get() == old; });
    const nlohmann::json& objects = j.contains("objects") ? j["objects"] : nlohmann::json::array();
    for (const auto& o : objects) TemplateIO::BuildInto(o, "scenes/" + name, raw, nullptr);
    sceneLoaded.Invoke(raw);
    if (op) op->Complete();
    return true;
}

// ---- the loop ----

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

void World::Tick(float dt) {
    if (dt < 0) dt = 0;
    Time::sFrameCount++;
    Time::sUnscaledDeltaTime = dt;
    Time::sUnscaledTime += dt;
    // The clamp holds for the scaled delta, whatever the time scale.
    float scaled = std::min(dt * Time::sTimeScale, Time::sMaximumDeltaTime);
    Time::sDeltaTime = scaled;

    // Actions posted from other threads.
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(mPostMutex);
        posted.swap(mPosted);
    }
    for (auto& action : posted) Guard("posted action", nullptr, action);
    for (auto& s : mSystems) s->OnInput();

    RunStarts();

    // Fixed steps on the scaled clock.
    mFixedAccumulator += scaled;
    double fixed = Time::sFixedDeltaTime;
    double startTime = Time::sTime;
    int steps = 0;
    while (mFixedAccumulator + 1e-9 >= fixed && steps < 16) {
        mFixedAccumulator -= fixed;
        ++steps;
        Time::sInFixedStep = true;
        Time::sFixedTime += fixed;
        Time::sTime = Time::sFixedTime;
        RunList(mFixedList, &Behaviour::FixedUpdate);
        for (auto& s : mSystems) s->OnFixedStep(static_cast<float>(fixed));
        Time::sInFixedStep = false;
    }
    if (steps == 16) mFixedAccumulator = 0;
    Time::sTime = startTime + scaled;

    RunStarts();
    for (auto& s : mSystems) s->OnPreUpdate();
    RunList(mUpdateList, &Behaviour::Update);
    RunRoutines();
    RunInvokes();
    RunList(mLateList, &Behaviour::LateUpdate);
    for (auto& s : mSystems) s->OnLateTick();
    RunDestroys();
    // A scene load, and the destroys its hooks ask for, come before drawing, so the frame drawn (in the
    // draw phase or by a front-end after the tick) shows the new scene laid out and without them.
    if (LoadPendingScene()) RunDestroys();
    for (auto& s : mSystems) s->OnDraw();
    for (auto& s : mSystems) s->OnEndFrame();
    RunDestroys();  // asked for at the end of the frame: gone before the next frame's hooks

    Compact(mStartList);
    Compact(mUpdateList);
    Compact(mFixedList);
    Compact(mLateList);
}

void World::Reset() {
    mPendingScene.clear();
    mPendingSceneOp.reset();
    for (auto& s : mScenes) DestroyScene(s.get());
    RunDestroys();
    mPendingDestroy.clear();
    mTimedDestroy.clear();
    for (auto& e : mRoutines) e.handle.destroy();
    mRoutines.clear();
    mInvokes.clear();
    mStartList.Clear();
    mUpdateList.Clear();
    mFixedList.Clear();
    mLateList.Clear();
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
    mScenes.clear();
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    mPersistent = persistent.get();
    auto active = std::make_unique<Scene>("Untitled");
    mActive = active.get();
    mScenes.push_back(std::move(active));
    mScenes.push_back(std::move(persistent));
    mFixedAccumulator = 0;
    Time::Reset();
    Application::sFocused = true;
    Application::sTargetFrameRate = -1;
}

void Time::Reset() {
    sDeltaTime = sUnscaledDeltaTime = 0;
    sFixedDeltaTime = 0.02f;
    sTime = sUnscaledTime = sFixedTime = 0;
    sTimeScale = 1;
    sFrameCount = 0;
    sInFixedStep = false;
}

// ---- public facades ----

Scene::Scene(std::string name) : mName(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : mRoots) out.push_back(r.get());
    return out;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
    return World::Get().RequestScene(std::string(name));
}
Scene* SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
Scene* SceneManager::PersistentScene() { return World::Get().Persistent(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return World::Get().Scenes(); }
bool SceneManager::SceneExists(std::string_view name) {
    return Resources::ReadAssetFile("scenes/" + std::string(name) + ".json").has_value();
}
Action<Scene*>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }
Action<Scene*>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    if (root->scene() == World::Get().Persistent() || !root->scene()) return;
    auto owned = World::Get().TakeRoot(root->scene(), root);
    if (owned) World::Get().AddRoot(World::Get().Persistent(), std::move(owned));
}

void Engine::Tick(float dt) { World::Get().Tick(dt); }

void Engine::RunFor(float seconds, float step) {
    double end = Time::unscaledTimeAsDouble() + seconds - 1e-7;
    while (Time::unscaledTimeAsDouble() < end) World::Get().Tick(step);
}

void Engine::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) World::Get().Tick(step);
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds, float step) {
    double end = Time::unscaledTimeAsDouble() + maxSeconds;
    while (!condition()) {
        if (Time::unscaledTimeAsDouble() >= end) return false;
        World::Get().Tick(step);
    }
    return true;
}

void Engine::Reset() { World::Get().Reset(); }

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
    auto& systems = World::Get().Systems();
    systems.push_back(std::move(system));
    std::stable_sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

const std::vector<std::shared_ptr<EngineSystem>>& Engine::Systems() { return World::Get().Systems(); }

void Engine::SetApplicationFocus(bool focused) { World::Get().SetFocus(focused); }
Action<bool>& Engine::focusChanged() { return World::Get().focusChanged; }
void Engine::SetApplicationPause(bool paused) { World::Get().SetPause(paused); }
void Engine::Post(std::function<void()> action) { World::Get().Post(std::move(action)); }
void Engine::SetAssetRoots(std::vector<std::string> roots) {
    World::Get().AssetRoots() = std::move(roots);
    Resources::Clear();
}
const std::vector<std::string>& Engine::AssetRoots() { return World::Get().AssetRoots(); }

}  // namespace engine
