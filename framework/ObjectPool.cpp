/*
 * Builds named spawn pools and lends copies from them. Init turns the designer entries into holder
 * objects and pools through CreateObjectPool, which records each new pool and its template in two
 * maps under the same name. Spawning and recycling then work from those maps. Lookups treat a
 * destroyed pool as absent, so a name without a live pool yields nullptr or no action.
 */
#include "framework/ObjectPool.h"

#include "engine/core/Log.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/PrefabPool.h"
#include "framework/Utilities.h"

using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(ObjectPool) {
    t.Field("PoolConfigs", &ObjectPool::PoolConfigs);
    t.Operation("Init", &ObjectPool::Init);
    // The cast picks the overload without arguments.
    t.Operation("RecycleAll", static_cast<void (ObjectPool::*)()>(&ObjectPool::RecycleAll));
}

void ObjectPool::Init() {
    for (const PoolConfig& config : PoolConfigs) {
        std::string name = engine::EnumName(config.Name);
        // Checked before the holder is made, so a duplicate entry leaves no empty object behind.
        if (GetObjectPool(name)) {
            Log::Error(Utilities::FormatText(DuplicateConfigText, name));
            continue;
        }
        engine::GameObject* holder = engine::GameObject::Create(name, gameObject());
        CreateObjectPool(name, config.Template.get(), holder->transform(), config.PoolCapacity);
    }
}

engine::SpawnPool* ObjectPool::CreateObjectPool(std::string_view poolName, engine::GameObject* objTemplate,
                                                engine::Transform* parent, int PoolCapacity) {
    if (engine::SpawnPool* existing = GetObjectPool(poolName)) {
        Log::Format(LogLevel::Error, DuplicatePoolText, poolName);
        return existing;
    }
    if (engine::SpawnPool* foreign = engine::PoolManager::Get(poolName)) {
        // Made elsewhere with the package directly: left as it is.
        Log::Format(LogLevel::Error, DuplicatePoolText, poolName);
        // It is not entered in the maps, so spawning and recycling by this name still find no pool
        // here.
        return foreign;
    }
    engine::SpawnPool* pool = engine::PoolManager::Create(poolName, parent);
    if (!pool) return nullptr;
    engine::Transform* root = pool->transform();
    root->SetLocalPosition(engine::Vector3(0, 0, 0));
    root->SetLocalRotation(engine::Quaternion::identity());
    root->SetLocalScale(engine::Vector3(1, 1, 1));

    if (objTemplate) {
        engine::PrefabPool settings(objTemplate);
        // Capacity sets both the preload and the culling threshold: with 20, 20 copies are made
        // ahead and idle ones are removed only above 20.
        settings.preloadAmount = PoolCapacity;
        settings.preloadTime = true;
        settings.preloadFrames = PreloadFrames;
        settings.limitInstances = true;
        settings.limitAmount = LimitAmount;
        settings.limitFIFO = false;
        settings.cullDespawned = true;
        settings.cullAbove = PoolCapacity;
        settings.cullDelay = CullDelay;
        settings.cullMaxPerPass = CullMaxPerPass;
        pool->CreatePrefabPool(settings);
    } else {
        Log::Format(LogLevel::Error, NoTemplateText, poolName);
    }
    std::string key(poolName);
    // Assignment replaces any entry left by a destroyed pool of the same name. A pool without a
    // template is stored too; Spawn then logs an error and returns nullptr.
    poolsByName[key] = engine::Ref<engine::SpawnPool>(pool);
    templatesByName[key] = engine::Ref<engine::GameObject>(objTemplate);
    return pool;
}

engine::SpawnPool* ObjectPool::GetObjectPool(std::string_view poolName) const {
    auto it = poolsByName.find(poolName);
    if (it == poolsByName.end()) return nullptr;
    engine::SpawnPool* pool = it->second.get();
    // A pool being destroyed may still be reachable through its reference, so the flag is checked
    // as well.
    return pool && !pool->IsDestroying() ? pool : nullptr;
}

engine::Transform* ObjectPool::Spawn(std::string_view poolName) {
    engine::SpawnPool* pool = GetObjectPool(poolName);
    if (!pool) return nullptr;
    auto it = templatesByName.find(poolName);
    engine::GameObject* objTemplate = it == templatesByName.end() ? nullptr : it->second.get();
    if (!objTemplate) {
        Log::Format(LogLevel::Error, NoTemplateText, poolName);
        return nullptr;
    }
    return pool->Spawn(objTemplate, pool->root());
}

void ObjectPool::Recycle(std::string_view poolName, engine::GameObject* obj) {
    engine::SpawnPool* pool = GetObjectPool(poolName);
    // The IsSpawned test makes a second Recycle of the same copy, or a copy from another pool, do
    // nothing.
    if (!pool || !obj || !pool->IsSpawned(obj->transform())) return;
    // Its user may have moved the copy under another parent, so it goes back under the pool's
    // root.
    obj->transform()->SetParent(pool->root(), false);
    pool->Despawn(obj->transform());
}

void ObjectPool::RecycleAll(std::string_view poolName) {
    if (engine::SpawnPool* pool = GetObjectPool(poolName)) pool->DespawnAll();
}

void ObjectPool::RecycleAll() {
    for (const auto& entry : poolsByName)
        if (engine::SpawnPool* pool = entry.second.get(); pool && !pool->IsDestroying()) pool->DespawnAll();
}
