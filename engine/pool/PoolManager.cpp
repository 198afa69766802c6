/*
 * Maps names to spawn pools through references that can outlast the pools they point to. Lookups
 * treat an entry whose pool is gone or being destroyed as absent and erase it when they meet it,
 * which frees the name for a new pool. Create registers a pool while its object is still inactive,
 * and Destroy takes the entry out before it asks for the object to be destroyed.
 */
#include "engine/pool/PoolManager.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"

namespace engine {

namespace {

std::map<std::string, Ref<SpawnPool>, std::less<>>& Registry() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised. The transparent std::less<> lets find take a string_view without building a
    // string.
    static std::map<std::string, Ref<SpawnPool>, std::less<>> pools;
    return pools;
}

// Forgets every pool when the engine resets.
class PoolRegistrySystem : public EngineSystem {
public:
    void OnReset() override { Registry().clear(); }
};

// The initialiser runs for its side effect: it adds the reset system during static initialisation.
const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<PoolRegistrySystem>());
    return true;
}();

// A pool whose component or object is already marked for destruction counts as dead, although its
// memory may still be there until the end of the frame.
bool Live(const Ref<SpawnPool>& pool) {
    SpawnPool* p = pool.get();
    return p && !p->IsDestroying() && p->gameObject() && !p->gameObject()->IsDestroying();
}

bool IsUiTransform(const Transform* t) {
    // Looked up by name at run time; when no such type is registered the answer is false and
    // Create makes a plain object.
    const TypeInfo* rect = TypeRegistry::Find("RectTransform");
    return t && rect && t->GetTypeInfo() && t->GetTypeInfo()->IsA(rect);
}

}  // namespace

bool PoolManager::Register(SpawnPool* pool) {
    auto& pools = Registry();
    auto it = pools.find(pool->poolName());
    // A dead holder of the name is simply replaced, and a pool that registers twice under its own
    // name succeeds.
    if (it != pools.end() && Live(it->second) && it->second.get() != pool) {
        Log::Format(LogLevel::Error, "a pool named '", pool->poolName(),
                    "' already exists; the first one stays");
        return false;
    }
    pools[pool->poolName()] = Ref<SpawnPool>(pool);
    return true;
}

void PoolManager::Unregister(const SpawnPool* pool) {
    auto& pools = Registry();
    auto it = pools.find(pool->poolName());
    // The name alone is not enough: a pool refused as a duplicate shares it with the first one,
    // and must not remove that pool's entry.
    if (it != pools.end() && (it->second.get() == pool || !it->second)) pools.erase(it);
}

SpawnPool* PoolManager::Create(std::string_view name, Transform* rootParent) {
    if (name.empty()) {
        Log::Error("PoolManager::Create: a pool needs a name");
        return nullptr;
    }
    if (SpawnPool* existing = Get(name)) {
        Log::Format(LogLevel::Error, "a pool named '", name, "' already exists; the first one stays");
        return existing;
    }
    std::string objectName = std::string(name) + "Pool";
    GameObject* parent = rootParent ? rootParent->gameObject() : nullptr;
    GameObject* root = IsUiTransform(rootParent) ? GameObject::CreateUI(objectName, parent)
                                                 : GameObject::Create(objectName, parent);
    // Named and registered before it wakes, so it is found even under an inactive parent.
    root->SetActive(false);
    Transform* t = root->transform();
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
    t->SetLocalScale(Vector3::one());
    auto* pool = root->AddComponent<SpawnPool>();
    pool->mPoolName = std::string(name);
    pool->Register();
    root->SetActive(true);
    return pool;
}

SpawnPool* PoolManager::Get(std::string_view name) {
    auto& pools = Registry();
    auto it = pools.find(name);
    if (it == pools.end()) return nullptr;
    if (!Live(it->second)) {
        pools.erase(it);
        return nullptr;
    }
    return it->second.get();
}

std::vector<SpawnPool*> PoolManager::Pools() {
    std::vector<SpawnPool*> out;
    auto& pools = Registry();
    for (auto it = pools.begin(); it != pools.end();) {
        if (!Live(it->second)) {
            it = pools.erase(it);
            continue;
        }
        out.push_back(it->second.get());
        ++it;
    }
    return out;
}

bool PoolManager::Destroy(std::string_view name) {
    SpawnPool* pool = Get(name);
    if (!pool) {
        Log::Format(LogLevel::Warning, "PoolManager::Destroy: no pool named '", name, "'");
        return false;
    }
    Unregister(pool);
    pool->mRegistered = false;
    Object::Destroy(pool->gameObject());
    return true;
}

void PoolManager::DestroyAll() {
    // Pools() returns a separate vector, so Destroy can erase map entries while this loop runs.
    for (SpawnPool* pool : Pools()) Destroy(pool->poolName());
}

}  // namespace engine
