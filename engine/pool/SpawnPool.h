#pragma once
// A named pool of object copies on a root node: one PrefabPool per template, copies handed out (Spawn)
// and taken back (Despawn) instead of made and destroyed. Idle copies are inactive children of the root;
// copies in use are active, under the parent they were spawned under (the root by default).
//
// Designer form (a template or scene component):
//   {"type": "SpawnPool", "poolName": "Effects", "dontDestroyOnLoad": false,
//    "perPrefabPoolOptions": [{"prefab": "fx/Hit", "preloadAmount": 5, "cullDespawned": true, ...}]}
// An empty poolName takes the object's name without "(Clone)" and without a trailing "Pool".
// Preloading, culling and delayed despawns run in the pool's Update, on scaled game time: they pause
// while the pool's object is inactive and go on when it is active again.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/pool/PrefabPool.h"

namespace engine {

class GameObject;
class Transform;

class SpawnPool : public Behaviour {
    ENGINE_TYPE(SpawnPool, Behaviour)
public:
    SpawnPool();
    ~SpawnPool() override;

    const std::string& poolName() const { return mPoolName; }
    // The node idle copies live under.
    Transform* root() const { return transform(); }
    bool dontDestroyOnLoad() const { return mDontDestroyOnLoad; }
    // Keeps the pool's object across scene loads (only a root object can be kept).
    void SetDontDestroyOnLoad(bool keep);

    // Adds a template with its settings (copied) and makes its preloaded copies. A template already in
    // this pool keeps its first settings (logged); a missing template gives nullptr (logged).
    PrefabPool* CreatePrefabPool(const PrefabPool& settings);
    PrefabPool* GetPrefabPool(const GameObject* prefab) const;
    PrefabPool* GetPrefabPool(std::string_view prefabName) const;
    std::vector<PrefabPool*> prefabPools() const;

    // Hands out a copy of `prefab`: an idle one when there is one, else a new one (within the hard
    // limit). A template not yet in the pool is added with default settings. Without a position the copy
    // takes the template's local placement under `parent` (the root when null); with one, that world
    // position and rotation. The copy is active when returned; nullptr when nothing can be given.
    Transform* Spawn(GameObject* prefab, Transform* parent = nullptr);
    Transform* Spawn(GameObject* prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // The same for a template already in the pool, found by its name.
    Transform* Spawn(std::string_view prefabName, Transform* parent = nullptr);
    Transform* Spawn(std::string_view prefabName, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);

    // Takes back a copy in use (after `delay` scaled seconds when above 0): it hears OnDespawned, is
    // deactivated and moved under the root. False (logged) for an object this pool did not hand out.
    bool Despawn(Transform* instance, float delay = 0.0f);
    // Takes back every copy in use and drops pending delayed despawns.
    void DespawnAll();
    // Is `instance` a live copy this pool handed out and has not taken back.
    bool IsSpawned(const Transform* instance) const;
    // Live copies in use, template by template in the order the templates were added.
    std::vector<Transform*> spawned() const;
    int spawnedCount() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class PoolManager;
    PrefabPool* FindPool(const Transform* instance) const;
    Transform* SpawnFrom(PrefabPool* pool, std::optional<Vector3> position, Quaternion rotation,
                         Transform* parent);
    void DespawnNow(Transform* instance);
    void Register();

    std::string mPoolName;
    bool mDontDestroyOnLoad = false;
    std::vector<PrefabPool> mPerPrefabPoolOptions;  // designer list, turned into pools on Awake

    std::vector<std::unique_ptr<PrefabPool>> mPools;
    struct DelayedDespawn {
        Ref<Transform> instance;
        double due;
    };
    std::vector<DelayedDespawn> mDelayed;
    bool mRegistered = false;
};

}  // namespace engine
