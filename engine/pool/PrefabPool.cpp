/*
 * Makes the copies of one template and moves them between two lists, in use and idle. A spawn
 * takes the front idle copy, else makes a new one or, at the limit, may recycle the oldest in use;
 * a despawn puts the copy at the back of the idle list. Attach has to run first, as it records the
 * owner, the name and the base placement; Tick then drives timed preloading and culling. Hooks on
 * the copies can call back into the pool, so the lists are updated before the hooks run and
 * checked again afterwards.
 */
#include "engine/pool/PrefabPool.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/SpawnPool.h"

namespace engine {

// The strings are the keys of the designer record, so renaming one breaks the match with existing
// data. A new setting has to be added both here and in CopySettings.
void PrefabPool::Reflect(RecordBuilder<PrefabPool>& r) {
    r.Field("prefab", &PrefabPool::prefab);
    r.Field("preloadAmount", &PrefabPool::preloadAmount);
    r.Field("preloadTime", &PrefabPool::preloadTime);
    r.Field("preloadFrames", &PrefabPool::preloadFrames);
    r.Field("preloadDelay", &PrefabPool::preloadDelay);
    r.Field("limitInstances", &PrefabPool::limitInstances);
    r.Field("limitAmount", &PrefabPool::limitAmount);
    r.Field("limitFIFO", &PrefabPool::limitFIFO);
    r.Field("cullDespawned", &PrefabPool::cullDespawned);
    r.Field("cullAbove", &PrefabPool::cullAbove);
    r.Field("cullDelay", &PrefabPool::cullDelay);
    r.Field("cullMaxPerPass", &PrefabPool::cullMaxPerPass);
}

namespace {

// A copy can be destroyed from outside the pool, so a list entry counts only while neither the
// transform nor its object is gone or marked for destruction.
bool Alive(const Ref<Transform>& t) {
    Transform* raw = t.get();
    return raw && !raw->IsDestroying() && raw->gameObject() && !raw->gameObject()->IsDestroying();
}

// Tells the copy's poolable components (on active objects) that it was handed out or taken back.
void Notify(Transform* instance, SpawnPool* pool, bool spawned) {
    if (!instance || !instance->gameObject()) return;
    // Targets are gathered before any hook runs, since a hook may add, remove or destroy
    // components. The Ref beside each pointer shows whether the component still exists when its
    // turn comes.
    std::vector<std::pair<Ref<Component>, IPoolable*>> targets;
    for (Component* c : instance->gameObject()->GetComponentsInChildren<Component>(false))
        if (auto* p = dynamic_cast<IPoolable*>(c)) targets.emplace_back(Ref<Component>(c), p);
    for (auto& [ref, target] : targets) {
        Component* c = ref.get();
        // Checked again for each target, because an earlier hook may have destroyed this component
        // or deactivated its object.
        if (!c || c->IsDestroying() || !c->gameObject()->activeInHierarchy()) continue;
        IPoolable* p = target;
        if (spawned)
            World::Guard("OnSpawned", c, [p, pool] { p->OnSpawned(pool); });
        else
            World::Guard("OnDespawned", c, [p, pool] { p->OnDespawned(pool); });
    }
}

const std::string& PoolNameOf(const SpawnPool* pool) {
    static const std::string none = "?";
    return pool ? pool->poolName() : none;
}

}  // namespace

// Copies the designer fields only. The owner, lists, counters and timers stay as they are, so a
// copied record never shares live copies with its source.
void PrefabPool::CopySettings(const PrefabPool& o) {
    prefab = o.prefab;
    preloadAmount = o.preloadAmount;
    preloadTime = o.preloadTime;
    preloadFrames = o.preloadFrames;
    preloadDelay = o.preloadDelay;
    limitInstances = o.limitInstances;
    limitAmount = o.limitAmount;
    limitFIFO = o.limitFIFO;
    cullDespawned = o.cullDespawned;
    cullAbove = o.cullAbove;
    cullDelay = o.cullDelay;
    cullMaxPerPass = o.cullMaxPerPass;
}

// ---- lists ----

void PrefabPool::Prune() {
    std::erase_if(mSpawned, [](const Ref<Transform>& t) { return !Alive(t); });
    std::erase_if(mDespawned, [](const Ref<Transform>& t) { return !Alive(t); });
}

std::vector<Transform*> PrefabPool::spawned() const {
    std::vector<Transform*> out;
    for (const auto& t : mSpawned)
        if (Alive(t)) out.push_back(t.get());
    return out;
}

std::vector<Transform*> PrefabPool::despawned() const {
    std::vector<Transform*> out;
    for (const auto& t : mDespawned)
        if (Alive(t)) out.push_back(t.get());
    return out;
}

int PrefabPool::spawnedCount() const {
    return static_cast<int>(std::count_if(mSpawned.begin(), mSpawned.end(), Alive));
}

int PrefabPool::despawnedCount() const {
    return static_cast<int>(std::count_if(mDespawned.begin(), mDespawned.end(), Alive));
}

bool PrefabPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    for (const auto& t : mSpawned)
        if (t.get() == instance) return Alive(t);
    return false;
}

bool PrefabPool::Contains(const Transform* instance) const {
    if (!instance) return false;
    for (const auto& t : mDespawned)
        if (t.get() == instance) return Alive(t);
    return IsSpawned(instance);
}

// ---- making copies ----

void PrefabPool::Attach(SpawnPool* owner) {
    mOwner = owner;
    GameObject* source = prefab.get();
    // Stored now so that logs and names of later copies still work when the template is gone.
    mPrefabName = source ? StripCloneSuffix(source->name()) : std::string();
    if (source) {
        mBasePosition = source->transform()->localPosition();
        mBaseRotation = source->transform()->localRotation();
        mBaseScale = source->transform()->localScale();
    }
    if (limitInstances && preloadAmount > limitAmount) {
        Log::Format(LogLevel::Warning, "pool '", PoolNameOf(owner), "': ", mPrefabName, " preloads ",
                    preloadAmount, " copies but is limited to ", limitAmount, "; preloading ", limitAmount);
    }
    if (PreloadTarget() <= 0) return;
    if (!preloadTime) {
        PreloadBatch(PreloadTarget());
        return;
    }
    mPreloadActive = true;
    mPreloadFramesLeft = std::max(1, preloadFrames);
    // A negative delay counts as zero, and the start is in scaled game time.
    mPreloadStart = Time::timeAsDouble() + std::max(0.0f, preloadDelay);
    // Without a delay the first batch is made right here; the frame check in Tick stops a second
    // one in the same frame.
    if (preloadDelay <= 0) Tick(Time::timeAsDouble());
}

// The preload amount capped by the limit, with negative settings taken as zero. An amount of 20
// with a limit of 8 gives 8; without the limit it gives 20.
int PrefabPool::PreloadTarget() const {
    int target = std::max(0, preloadAmount);
    if (limitInstances) target = std::min(target, std::max(0, limitAmount));
    return target;
}

GameObject* PrefabPool::MakeStaging() const {
    // Copies are built under an inactive node so that none of their hooks run before they are used.
    GameObject* staging = GameObject::Create("PoolStaging", mOwner ? mOwner->gameObject() : nullptr);
    staging->SetActive(false);
    return staging;
}

GameObject* PrefabPool::MakeCopy(GameObject* staging) {
    GameObject* source = prefab.get();
    if (!source || source->IsDestroying()) {
        Log::Format(LogLevel::Error, "pool '", PoolNameOf(mOwner), "': the template of ", mPrefabName,
                    " is gone; no new copy can be made");
        return nullptr;
    }
    GameObject* copy = Instantiate(source, staging->transform(), false);
    if (!copy) return nullptr;
    // Switched off itself before it leaves the inactive staging node, so moving it under an active
    // owner does not wake it.
    copy->SetActive(false);
    char number[16];
    // Pads to three digits and widens when needed: 7 gives 007 and 1000 stays 1000. The counter
    // goes up for each copy made and is not lowered when copies are destroyed.
    std::snprintf(number, sizeof number, "%03d", mNextNumber++);
    copy->SetName(mPrefabName + number);
    if (mOwner) copy->SetParentRaw(mOwner->gameObject());
    return copy;
}

void PrefabPool::PreloadBatch(int count) {
    if (count <= 0 || !mOwner) return;
    GameObject* staging = MakeStaging();
    for (int i = 0; i < count; ++i) {
        GameObject* copy = MakeCopy(staging);
        // The template is gone or could not be copied, so further tries would only repeat the
        // error. Copies already made are kept.
        if (!copy) break;
        mDespawned.emplace_back(copy->transform());
    }
    // Must come after the loop: by now the copies have been moved under the owner, so only the
    // empty staging node is destroyed.
    Object::DestroyImmediate(staging);
    StartCullingIfNeeded(Time::timeAsDouble());
}

// ---- handing out and taking back ----

void PrefabPool::PlaceCopy(Transform* t, std::optional<Vector3> position, Quaternion rotation,
                           Transform* parent) {
    // An explicit parent wins; otherwise the copy goes under the pool's root.
    Transform* target = parent ? parent : (mOwner ? mOwner->root() : nullptr);
    if (target && t->parent() != target) t->SetParent(target, false);
    // Scale is reset on each spawn, so a change made during the last use does not carry over. It
    // comes after parenting, as do the position and rotation, because local values are relative to
    // the final parent.
    t->SetLocalScale(mBaseScale);
    if (position) {
        t->SetPosition(*position);
        t->SetRotation(rotation);
    } else {
        t->SetLocalPosition(mBasePosition);
        t->SetLocalRotation(mBaseRotation);
    }
}

Transform* PrefabPool::SpawnInstance(std::optional<Vector3> position, Quaternion rotation,
                                     Transform* parent) {
    // Drops dead entries first, so the front idle copy is usable and the limit counts live copies
    // only.
    Prune();
    Transform* t = nullptr;
    if (!mDespawned.empty()) {
        t = mDespawned.front().get();
        mDespawned.erase(mDespawned.begin());
    } else if (limitInstances && totalCount() >= limitAmount) {
        if (limitFIFO && !mSpawned.empty()) {
            // Take back the oldest copy in use and hand it out again.
            DespawnInstance(mSpawned.front().get());
            Prune();
            // Can still be empty here, because an OnDespawned hook may have spawned or destroyed
            // the copy just taken back. The spawn then fails like any other at the limit.
            if (!mDespawned.empty()) {
                t = mDespawned.front().get();
                mDespawned.erase(mDespawned.begin());
            }
        }
        if (!t) {
            // Warns once per run of failures; the next successful spawn clears the flag, so a
            // later run is reported again.
            if (!mLimitReported)
                Log::Format(LogLevel::Warning, "pool '", PoolNameOf(mOwner), "': ", mPrefabName,
                            " reached its limit of ", limitAmount, " copies");
            mLimitReported = true;
            return nullptr;
        }
    } else {
        GameObject* staging = MakeStaging();
        GameObject* copy = MakeCopy(staging);
        Object::DestroyImmediate(staging);
        if (!copy) return nullptr;
        t = copy->transform();
    }
    mLimitReported = false;
    // Listed as in use before it is activated, so hooks that run on activation already find it
    // with IsSpawned and may despawn it.
    mSpawned.emplace_back(t);
    Ref<Transform> ref(t);
    PlaceCopy(t, position, rotation, parent);
    t->gameObject()->SetActive(true);
    if (Alive(ref)) Notify(t, mOwner, true);
    // Activation or OnSpawned may have destroyed the copy; the caller then gets nullptr rather
    // than a dying transform.
    return Alive(ref) ? t : nullptr;
}

bool PrefabPool::DespawnInstance(Transform* instance) {
    auto it = std::find_if(mSpawned.begin(), mSpawned.end(),
                           [instance](const Ref<Transform>& t) { return t.get() == instance; });
    // A second despawn of the same copy ends here, since it is no longer in the in-use list, and
    // so cannot enter the idle list twice.
    if (it == mSpawned.end() || !Alive(*it)) return false;
    Ref<Transform> ref = *it;
    mSpawned.erase(it);
    // Moved to the idle list before the hooks run, so a nested despawn is refused and a nested
    // spawn may take this copy. The copy is still active at this point, which Notify needs to
    // reach its components.
    mDespawned.push_back(ref);
    Notify(instance, mOwner, false);
    // A hook may have handed the copy out again or destroyed it.
    bool stillIdle = std::any_of(mDespawned.begin(), mDespawned.end(),
                                 [instance](const Ref<Transform>& t) { return t.get() == instance; });
    if (stillIdle && Alive(ref)) {
        // Only a copy that is still idle is switched off and returned to the root; one spawned
        // again by a hook keeps its new state and parent.
        instance->gameObject()->SetActive(false);
        if (mOwner && instance->parent() != mOwner->root()) instance->SetParent(mOwner->root(), false);
    }
    StartCullingIfNeeded(Time::timeAsDouble());
    return true;
}

// ---- per frame ----

void PrefabPool::StartCullingIfNeeded(double now) {
    // A pass already due keeps its time, so further despawns do not push culling back. A due time
    // of -1 means none is planned.
    if (!cullDespawned || mCullDue >= 0) return;
    if (despawnedCount() > std::max(0, cullAbove)) mCullDue = now + std::max(0.0f, cullDelay);
}

void PrefabPool::Tick(double now) {
    Prune();
    // The small tolerance absorbs rounding in the time sum. The frame check allows one batch per
    // frame, however often Tick is called.
    if (mPreloadActive && now + 1e-9 >= mPreloadStart && Time::frameCount() != mLastPreloadFrame) {
        mLastPreloadFrame = Time::frameCount();
        // Copies made by spawns in the meantime count towards the target. For 10 copies over 3
        // frames the batches are 4, 3 and 3: (10 + 2) / 3, then (6 + 1) / 2, then 3 / 1.
        int left = PreloadTarget() - totalCount();
        if (left > 0 && mPreloadFramesLeft > 0) {
            // Evenly over the frames still to go, rounding up so the last frames get the smaller batches.
            int batch = (left + mPreloadFramesLeft - 1) / mPreloadFramesLeft;
            PreloadBatch(batch);
            --mPreloadFramesLeft;
        }
        if (mPreloadFramesLeft <= 0 || PreloadTarget() - totalCount() <= 0) mPreloadActive = false;
    }
    if (mCullDue >= 0 && now + 1e-9 >= mCullDue) {
        int keep = std::max(0, cullAbove);
        // With 58 idle, cullAbove 50 and cullMaxPerPass 5, this pass removes 5 and the next one 3.
        // If spawns have brought the idle count to 50 or below, the result is zero or negative and
        // the loop does nothing.
        int remove = std::min(despawnedCount() - keep, std::max(1, cullMaxPerPass));
        for (int i = 0; i < remove && !mDespawned.empty(); ++i) {
            Ref<Transform> t = mDespawned.front();
            // Taken off the list before it is destroyed, so no spawn can hand it out while it
            // waits for destruction.
            mDespawned.erase(mDespawned.begin());
            if (Transform* raw = t.get()) Object::Destroy(raw->gameObject());
        }
        // Plans another pass only while too many copies remain idle; otherwise culling stops until
        // a despawn or preload batch starts it again.
        mCullDue = despawnedCount() > keep ? now + std::max(0.0f, cullDelay) : -1;
    }
}

void PrefabPool::DestroyAll() {
    // Copies in use are destroyed as well as idle ones, without an OnDespawned call from here.
    // Timers are cleared below so a later Tick makes and culls nothing.
    for (auto* list : {&mSpawned, &mDespawned}) {
        for (const auto& t : *list)
            if (Transform* raw = t.get()) Object::Destroy(raw->gameObject());
        list->clear();
    }
    mPreloadActive = false;
    mCullDue = -1;
}

}  // namespace engine
