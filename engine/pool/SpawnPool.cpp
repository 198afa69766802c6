/*
 * Routes each request to the PrefabPool that holds the template or the copy, and keeps what those
 * pools share: the registered name, the list of pools and the queue of delayed despawns. Awake
 * settles the name, registers, then builds the designer's pools; Spawn looks a pool up by template
 * or name and hands over to it. Despawn acts at once or queues an entry that Update carries out
 * when its time comes. OnDestroy ends the registration before the copies go.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"

namespace engine {

// The strings are the keys designer data is written with, so renaming one breaks existing
// templates.
ENGINE_REGISTER_TYPE(SpawnPool) {
    t.Field("poolName", &SpawnPool::mPoolName);
    t.Field("dontDestroyOnLoad", &SpawnPool::mDontDestroyOnLoad);
    t.Field("perPrefabPoolOptions", &SpawnPool::mPerPrefabPoolOptions);
    t.Operation("DespawnAll", &SpawnPool::DespawnAll);
}

SpawnPool::SpawnPool() = default;
SpawnPool::~SpawnPool() = default;

// Settles the name before PoolManager is handed the pool. When registration yields false,
// mRegistered stays false, so a later call tries again and OnDestroy has nothing to unregister.
void SpawnPool::Register() {
    if (mRegistered) return;
    if (mPoolName.empty()) {
        std::string name = StripCloneSuffix(gameObject() ? gameObject()->name() : std::string());
        constexpr std::string_view kSuffix = "Pool";
        // The length test keeps an object called just "Pool" from ending up nameless;
        // "EffectsPool" becomes "Effects".
        if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.erase(name.size() - kSuffix.size());
        mPoolName = name;
    }
    mRegistered = PoolManager::Register(this);
}

void SpawnPool::Awake() {
    Register();
    if (mDontDestroyOnLoad) SetDontDestroyOnLoad(true);
    // An entry without a template, or with one already added, is logged and passed over; the rest
    // are still built.
    for (const PrefabPool& settings : mPerPrefabPoolOptions) CreatePrefabPool(settings);
}

void SpawnPool::SetDontDestroyOnLoad(bool keep) {
    mDontDestroyOnLoad = keep;
    GameObject* go = gameObject();
    // Before Awake only the flag is stored; Awake then calls this again to apply it.
    if (!keep || !go || !IsAwake()) return;
    if (go->parent()) {
        Log::Format(LogLevel::Warning, "pool '", mPoolName,
                    "': only a root object can be kept across scene loads");
        return;
    }
    DontDestroyOnLoad(go);
}

void SpawnPool::OnDestroy() {
    if (mRegistered) PoolManager::Unregister(this);
    mRegistered = false;
    for (auto& pool : mPools) pool->DestroyAll();
    mDelayed.clear();
}

// ---- templates ----

PrefabPool* SpawnPool::CreatePrefabPool(const PrefabPool& settings) {
    GameObject* prefab = settings.prefab.get();
    if (!prefab) {
        Log::Format(LogLevel::Error, "pool '", mPoolName, "': a prefab pool needs a template");
        return nullptr;
    }
    if (PrefabPool* existing = GetPrefabPool(prefab)) {
        Log::Format(LogLevel::Error, "pool '", mPoolName, "' already has ", existing->prefabName(),
                    "; its first settings stay");
        return existing;
    }
    mPools.push_back(std::make_unique<PrefabPool>(settings));
    // The raw pointer stays valid when mPools grows, because the vector moves the unique_ptrs and
    // not the pools. The pool is listed before Attach, so a lookup made during Attach finds it
    // instead of adding a second one.
    PrefabPool* pool = mPools.back().get();
    pool->Attach(this);
    return pool;
}

PrefabPool* SpawnPool::GetPrefabPool(const GameObject* prefab) const {
    // Without this test, null would match a pool whose own template reference reads null.
    if (!prefab) return nullptr;
    for (const auto& pool : mPools)
        if (pool->prefab.get() == prefab) return pool.get();
    return nullptr;
}

// If two templates share a name, the one added first wins.
PrefabPool* SpawnPool::GetPrefabPool(std::string_view prefabName) const {
    for (const auto& pool : mPools)
        if (pool->prefabName() == prefabName) return pool.get();
    return nullptr;
}

std::vector<PrefabPool*> SpawnPool::prefabPools() const {
    std::vector<PrefabPool*> out;
    for (const auto& pool : mPools) out.push_back(pool.get());
    return out;
}

PrefabPool* SpawnPool::FindPool(const Transform* instance) const {
    for (const auto& pool : mPools)
        if (pool->Contains(instance)) return pool.get();
    return nullptr;
}

// ---- spawning ----

Transform* SpawnPool::SpawnFrom(PrefabPool* pool, std::optional<Vector3> position, Quaternion rotation,
                                Transform* parent) {
    if (!pool) return nullptr;
    return pool->SpawnInstance(position, rotation, parent);
}

Transform* SpawnPool::Spawn(GameObject* prefab, Transform* parent) {
    if (!prefab) {
        Log::Format(LogLevel::Error, "pool '", mPoolName, "': spawn without a template");
        return nullptr;
    }
    PrefabPool* pool = GetPrefabPool(prefab);
    // The first spawn fixes default settings for this template, so a CreatePrefabPool call with
    // special settings has to come earlier.
    if (!pool) pool = CreatePrefabPool(PrefabPool(prefab));
    return SpawnFrom(pool, std::nullopt, Quaternion::identity(), parent);
}

Transform* SpawnPool::Spawn(GameObject* prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!prefab) {
        Log::Format(LogLevel::Error, "pool '", mPoolName, "': spawn without a template");
        return nullptr;
    }
    PrefabPool* pool = GetPrefabPool(prefab);
    if (!pool) pool = CreatePrefabPool(PrefabPool(prefab));
    return SpawnFrom(pool, position, rotation, parent);
}

Transform* SpawnPool::Spawn(std::string_view prefabName, Transform* parent) {
    // An unknown name is logged and goes on as a null pool, which SpawnFrom turns into a null
    // result.
    PrefabPool* pool = GetPrefabPool(prefabName);
    if (!pool)
        Log::Format(LogLevel::Error, "pool '", mPoolName, "' has no template named '", prefabName, "'");
    return SpawnFrom(pool, std::nullopt, Quaternion::identity(), parent);
}

Transform* SpawnPool::Spawn(std::string_view prefabName, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    PrefabPool* pool = GetPrefabPool(prefabName);
    if (!pool)
        Log::Format(LogLevel::Error, "pool '", mPoolName, "' has no template named '", prefabName, "'");
    return SpawnFrom(pool, position, rotation, parent);
}

// ---- taking back ----

bool SpawnPool::Despawn(Transform* instance, float delay) {
    if (!IsSpawned(instance)) {
        Log::Format(LogLevel::Error, "pool '", mPoolName,
                    "': ", instance ? instance->name() : std::string("null"),
                    " is not a copy in use from this pool");
        return false;
    }
    // The latest call replaces a pending one: at time 10, a delay of 5 followed by a delay of 1
    // leaves a single entry due at 11. An immediate despawn drops the entry too, or it would later
    // take back the same copy after it had been spawned again.
    std::erase_if(mDelayed, [instance](const DelayedDespawn& d) { return d.instance.get() == instance; });
    if (delay > 0) {
        mDelayed.push_back({Ref<Transform>(instance), Time::timeAsDouble() + delay});
        return true;
    }
    DespawnNow(instance);
    return true;
}

// Callers check IsSpawned first; this only finds the pool that holds the copy.
void SpawnPool::DespawnNow(Transform* instance) {
    if (PrefabPool* pool = FindPool(instance)) pool->DespawnInstance(instance);
}

void SpawnPool::DespawnAll() {
    // Cleared before the hooks run, so a delayed despawn that a hook asks for is kept.
    mDelayed.clear();
    // Held as Refs: a hook may destroy other copies on the way.
    std::vector<Ref<Transform>> inUse;
    for (Transform* t : spawned()) inUse.emplace_back(t);
    // A hook may already have taken a later copy back, hence the second IsSpawned check. Copies
    // spawned by hooks are not in the snapshot and stay out.
    for (auto& ref : inUse)
        if (Transform* t = ref.get(); t && IsSpawned(t)) DespawnNow(t);
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    for (const auto& pool : mPools)
        if (pool->IsSpawned(instance)) return true;
    return false;
}

std::vector<Transform*> SpawnPool::spawned() const {
    std::vector<Transform*> out;
    for (const auto& pool : mPools)
        for (Transform* t : pool->spawned()) out.push_back(t);
    return out;
}

int SpawnPool::spawnedCount() const {
    int n = 0;
    for (const auto& pool : mPools) n += pool->spawnedCount();
    return n;
}

// ---- per frame ----

void SpawnPool::Update() {
    double now = Time::timeAsDouble();
    if (!mDelayed.empty()) {
        std::vector<Ref<Transform>> due;
        // Due copies are only collected here and despawned after the sweep: a despawn hook may
        // call Despawn, which edits mDelayed and would upset a sweep still running over it.
        // Entries whose copy is gone are dropped.
        std::erase_if(mDelayed, [&](const DelayedDespawn& d) {
            if (!d.instance) return true;
            // The small slack counts an entry as due when rounding left its time a hair above now.
            if (now + 1e-9 < d.due) return false;
            due.push_back(d.instance);
            return true;
        });
        for (auto& ref : due)
            if (Transform* t = ref.get(); t && IsSpawned(t)) DespawnNow(t);
    }
    // An index stays usable if a Tick leads to a new pool being added; iterators would not survive
    // the vector growing.
    for (size_t i = 0; i < mPools.size(); ++i) mPools[i]->Tick(now);
}

}  // namespace engine
