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

void World::Enlist(std::vector<Behaviour*>& list, Behaviour* b, int Behaviour::*slot) {
    if (b->*slot >= 0) return;
    b->*slot = static_cast<int>(list.size());
    list.push_back(b);
}

void World::Delist(std::vector<Behaviour*>& list, Behaviour* b, int Behaviour::*slot, bool& holes) {
    int index = b->*slot;
    if (index < 0) return;
    list[static_cast<size_t>(index)] = nullptr;
    b->*slot = -1;
    holes = true;
}

void World::Compact(std::vector<Behaviour*>& list, int Behaviour::*slot) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->*slot = static_cast<int>(out);
        list[out++] = list[i];
    }
    list.resize(out);
}

void World::EnableBehaviour(Behaviour* b) {
    if (b->mEnabledCalled) return;
    b->mEnabledCalled = true;
    Guard("OnEnable", b, [b] { b->OnEnable(); });
    if (!b->mEnabledCalled || b->IsDestroying()) return;  // disabled again inside OnEnable
    if (!b->mStarted) {
        Enlist(mStartList, b, &Behaviour::mStartSlot);
        return;
    }
    EnlistFrameHooks(b);
}

void World::EnlistFrameHooks(Behaviour* b) {
    const TypeInfo* type = b->GetTypeInfo();
    if (!type || type->hasUpdate) Enlist(mUpdateList, b, &Behaviour::mUpdateSlot);
    if (!type || type->hasFixedUpdate) Enlist(mFixedList, b, &Behaviour::mFixedSlot);
    if (!type || type->hasLateUpdate) Enlist(mLateList, b, &Behaviour::mLateSlot);
}

void World::DisableBehaviour(Behaviour* b) {
    if (!b->mEnabledCalled) return;
    b->mEnabledCalled = false;
    Delist(mStartList, b, &Behaviour::mStartSlot, mStartHoles);
    Delist(mUpdateList, b, &Behaviour::mUpdateSlot, mUpdateHoles);
    Delist(mFixedList, b, &Behaviour::mFixedSlot, mFixedHoles);
    Delist(mLateList, b, &Behaviour::mLateSlot, mLateHoles);
    Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void World::ActivateComponent(Component* c) {
    if (!c->mAwake) {
        c->mAwake = true;
        Guard("Awake", c, [c] { c->Awake(); });
        if (!c->gameObject() || !c->gameObject()->activeInHierarchy() || c->IsDestroying()) return;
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
        Delist(mStartList, b, &Behaviour::mStartSlot, mStartHoles);
    }
    if (c->mAwake) {
        c->mAwake = false;  // OnDestroy runs once
        Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    }
}

void World::RunStarts() {
    // Behaviours enabled while starting others start in the same pass.
    for (size_t i = 0; i < mStartList.size(); ++i) {
        Behaviour* b = mStartList[i];
        if (!b) continue;
        mStartList[i] = nullptr;
        b->mStartSlot = -1;
        b->mStarted = true;
        Guard("Start", b, [b] { b->Start(); });
        if (b->mEnabledCalled && !b->IsDestroying()) EnlistFrameHooks(b);
    }
    mStartList.clear();
    mStartHoles = false;
}

void World::RunList(std::vector<Behaviour*>& list, void (Behaviour::*hook)()) {
    // Behaviours enlisted during the pass run from the next frame on.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed: ", e.what());
        } catch (...) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed");
        }
    }
}

// ---- routines ----

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = ++mNextRoutineId;
    mRoutines.push_back(RoutineEntry{id, owner, Ref<Behaviour>(owner), h});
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
    for (auto& e : mRoutines)
        if (e.owner == owner) e.stopped = true;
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
    mInvokes.push_back(InvokeEntry{owner, Ref<Behaviour>(owner), std::move(operation),
                                   Time::timeAsDouble() + std::max(0.0f, delay), repeat});
}

void World::CancelInvokes(const Behaviour* owner, std::string_view operation) {
    for (auto& e : mInvokes)
        if (e.owner == owner && (operation.empty() || e.operation == operation)) e.cancelled = true;
}

bool World::HasInvoke(const Behaviour* owner, std::string_view operation) const {
    for (const auto& e : mInvokes)
        if (!e.cancelled && e.owner == owner && (operation.empty() || e.operation == operation)) return true;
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

void World::AttachTree(std::unique_ptr<GameObject> tree, Scene* scene, GameObject* parent) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->mParent = parent;
        parent->mChildren.push_back(std::move(tree));
        raw->SetSceneRecursive(parent->mScene);
    } else {
        AddRoot(scene ? scene : mActive, std::move(tree));
    }
    raw->RefreshActiveInHierarchy();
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
    // Roots in reverse order, each with its hooks.
    while (!scene->mRoots.empty()) {
        GameObject* root = scene->mRoots.back().get();
        root->DestroyNow();
        if (!scene->mRoots.empty() && scene->mRoots.back().get() == root) scene->mRoots.pop_back();
    }
}

void World::LoadPendingScene() {
    if (mPendingScene.empty()) return;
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
        return;
    }
    Scene* old = mActive;
    DestroyScene(old);
    sceneUnloaded.Invoke(old);
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    auto it = std::find_if(mScenes.begin(), mScenes.end(), [old](const auto& p) { return p.get() == old; });
    *it = std::move(scene);  // deletes the old, now empty, scene
    mActive = raw;
    const nlohmann::json& objects = j.contains("objects") ? j["objects"] : nlohmann::json::array();
    for (const auto& o : objects) TemplateIO::BuildInto(o, "scenes/" + name, raw, nullptr);
    sceneLoaded.Invoke(raw);
    if (op) op->Complete();
}

// ---- the loop ----

void World::Post(std::function<void()> action) {
    std::lock_guard lock(mPostMutex);
    mPosted.push_back(std::move(action));
}

void World::SetFocus(bool focused) {
    Application::sFocused = focused;
    // Every active behaviour hears it, in scene order.
    std::vector<Ref<Behaviour>> targets;
    for (Scene* scene : Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false))
                if (b->isActiveAndEnabled()) targets.emplace_back(b);
    for (auto& ref : targets)
        if (Behaviour* b = ref.get()) Guard("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
    focusChanged.Invoke(focused);
}

void World::Tick(float dt) {
    if (dt < 0) dt = 0;
    Time::sFrameCount++;
    Time::sUnscaledDeltaTime = dt;
    Time::sUnscaledTime += dt;
    float scaled = std::min(dt, Time::sMaximumDeltaTime) * Time::sTimeScale;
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
    for (auto& s : mSystems) s->OnDraw();
    RunDestroys();
    LoadPendingScene();
    for (auto& s : mSystems) s->OnEndFrame();

    if (mStartHoles) Compact(mStartList, &Behaviour::mStartSlot), mStartHoles = false;
    if (mUpdateHoles) Compact(mUpdateList, &Behaviour::mUpdateSlot), mUpdateHoles = false;
    if (mFixedHoles) Compact(mFixedList, &Behaviour::mFixedSlot), mFixedHoles = false;
    if (mLateHoles) Compact(mLateList, &Behaviour::mLateSlot), mLateHoles = false;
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
    mStartList.clear();
    mUpdateList.clear();
    mFixedList.clear();
    mLateList.clear();
    mStartHoles = mUpdateHoles = mFixedHoles = mLateHoles = false;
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
void Engine::Post(std::function<void()> action) { World::Get().Post(std::move(action)); }
void Engine::SetAssetRoots(std::vector<std::string> roots) {
    World::Get().AssetRoots() = std::move(roots);
    Resources::Clear();
}
const std::vector<std::string>& Engine::AssetRoots() { return World::Get().AssetRoots(); }

}  // namespace engine
