#pragma once
// The copies of one template inside a SpawnPool: its settings (preloading, hard limit, culling of idle
// copies) as a designer record, and at run time the lists of copies in use (spawned) and idle (despawned).
//
// Copies are named after the template followed by a running three-digit number ("Bullet001",
// "Bullet002", ...; "Bullet1000" after 999). Numbers are never reused within one pool, so names stay unique
// even after culling.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"

namespace engine {

class SpawnPool;
class Transform;

class PrefabPool {
public:
    // ---- settings (designer fields; copying a PrefabPool copies these only) ----

    // The template copies are made of: a resource template or a scene object.
    Ref<GameObject> prefab;
    // Copies made in advance, when the pool is created.
    int preloadAmount = 1;
    // Spread the preloading: after `preloadDelay` scaled seconds, one batch per frame over `preloadFrames`
    // frames (the first batch at once when there is no delay; earlier batches are the larger). Off: all
    // copies are made at once.
    bool preloadTime = false;
    int preloadFrames = 2;
    float preloadDelay = 0.0f;
    // Hard limit on the copies (in use plus idle). When reached, a spawn that finds no idle copy gives
    // nothing, or with limitFIFO takes back the oldest copy in use and hands it out again.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
    // Culling: while more than `cullAbove` copies are idle, every `cullDelay` scaled seconds up to
    // `cullMaxPerPass` of the oldest idle copies are destroyed. The first pass runs `cullDelay` seconds
    // after the idle count first went above `cullAbove`.
    bool cullDespawned = false;
    int cullAbove = 50;
    float cullDelay = 60.0f;
    int cullMaxPerPass = 5;

    static void Reflect(RecordBuilder<PrefabPool>& r);

    PrefabPool() = default;
    explicit PrefabPool(GameObject* prefabObject) : prefab(prefabObject) {}
    PrefabPool(const PrefabPool& other) { CopySettings(other); }
    PrefabPool& operator=(const PrefabPool& other) {
        if (this != &other) CopySettings(other);
        return *this;
    }

    // ---- run time (for pools owned by a SpawnPool) ----

    SpawnPool* spawnPool() const { return mOwner; }
    // The template's name, kept when the template is gone.
    const std::string& prefabName() const { return mPrefabName; }
    // Live copies in use, oldest spawn first, and idle copies, oldest first.
    std::vector<Transform*> spawned() const;
    std::vector<Transform*> despawned() const;
    int spawnedCount() const;
    int despawnedCount() const;
    int totalCount() const { return spawnedCount() + despawnedCount(); }
    bool IsPreloading() const { return mPreloadActive; }
    bool IsCulling() const { return mCullDue >= 0; }
    bool Contains(const Transform* instance) const;
    bool IsSpawned(const Transform* instance) const;

private:
    friend class SpawnPool;
    void CopySettings(const PrefabPool& o);
    // Called by the owning SpawnPool.
    void Attach(SpawnPool* owner);
    // Hands out a copy (idle, recycled or new). With a position the copy is placed there in world space,
    // otherwise at the template's local placement under `parent`.
    Transform* SpawnInstance(std::optional<Vector3> position, Quaternion rotation, Transform* parent);
    // Takes back a copy in use; false when it is not one of this pool's copies in use.
    bool DespawnInstance(Transform* instance);
    // Per-frame work: preloading batches and culling passes.
    void Tick(double now);
    // Destroys every copy (the pool is going away).
    void DestroyAll();

    GameObject* MakeCopy(GameObject* staging);
    GameObject* MakeStaging() const;
    void PreloadBatch(int count);
    void PlaceCopy(Transform* t, std::optional<Vector3> position, Quaternion rotation, Transform* parent);
    void Prune();
    void StartCullingIfNeeded(double now);
    int PreloadTarget() const;

    SpawnPool* mOwner = nullptr;  // the owner keeps this pool; cleared on detach
    std::string mPrefabName;
    std::vector<Ref<Transform>> mSpawned, mDespawned;
    // The template's placement when the pool was made; every copy handed out starts from it.
    Vector3 mBasePosition;
    Quaternion mBaseRotation;
    Vector3 mBaseScale = Vector3::one();
    int mNextNumber = 1;
    bool mPreloadActive = false;
    double mPreloadStart = 0;
    int mPreloadFramesLeft = 0;
    int64_t mLastPreloadFrame = -1;
    double mCullDue = -1;
    bool mLimitReported = false;
};

}  // namespace engine
