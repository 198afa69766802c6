// The object-pool package: preloading over frames, reuse of idle copies, the hard limit, culling of idle
// copies, membership, delayed despawns, lost templates and pools, and pools described in JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

// Counts Awake calls over all probes, which shows whether idle copies are still asleep. Being
// global, it outlives a test, so SetUp has to clear it.
int gAwakes = 0;

// Sits on the template, so each copy gets a probe with its own counters. A test can then see how
// often one particular copy was handed out and taken back.
class PoolProbe : public Behaviour, public IPoolable {
    ENGINE_TYPE(PoolProbe, Behaviour)
public:
    int mSpawns = 0, mDespawns = 0;
    SpawnPool* mLastPool = nullptr;
    void Awake() override { ++gAwakes; }
    void OnSpawned(SpawnPool* pool) override {
        ++mSpawns;
        mLastPool = pool;
    }
    void OnDespawned(SpawnPool* pool) override {
        ++mDespawns;
        mLastPool = pool;
    }
};
// PoolAssetTest names this type as text in its JSON template.
ENGINE_REGISTER_TYPE(PoolProbe) {}

class PoolTest : public EngineTest {
protected:
    // Tests that loop over cases also call this by hand after Engine::Reset, so it must set up
    // everything anew, including the template.
    void SetUp() override {
        EngineTest::SetUp();
        gAwakes = 0;
        prefab = GameObject::Create("Bullet");
        prefab->SetActive(false);  // a template kept in the scene: its own hooks never run
        // Added only after the object was made inactive, so the template's own Awake does not add
        // to gAwakes.
        prefab->AddComponent<PoolProbe>();
        // A placement other than zero makes it visible that spawned copies take over the
        // template's position.
        prefab->transform()->SetLocalPosition({1, 2, 3});
    }
    // The first preloaded copies can exist as soon as this returns, because preloading starts in
    // CreatePrefabPool.
    SpawnPool* MakePool(const PrefabPool& settings, std::string_view name = "Shots") {
        SpawnPool* pool = PoolManager::Create(name);
        pool->CreatePrefabPool(settings);
        return pool;
    }
    // Uses the template of the latest SetUp, so after a reset the settings have to be built again.
    PrefabPool Settings(int preload) const {
        PrefabPool s(prefab);
        s.preloadAmount = preload;
        return s;
    }
    static PoolProbe* Probe(Transform* t) { return t ? t->gameObject()->GetComponent<PoolProbe>() : nullptr; }

    GameObject* prefab = nullptr;
};

}  // namespace

TEST_F(PoolTest, PreloadingSpreadOverFramesReachesThePreloadCount) {
    struct Case {
        int amount, frames;
        float delay;
        std::vector<int> idleAfterEachFrame;  // [0]: right after the pool is made
    };
    // 10 over 4 frames is 2 each with 2 left over, so the first two batches take 3: 3, 6, 8, 10.
    // With 3 copies for 6 frames, one is made per frame until none is left. In the last case the
    // delay of 0.05 s has passed at the third tick, at 0.06 s, and 5 over 2 frames gives 3, then
    // 2.
    const Case cases[] = {
        {10, 4, 0.0f, {3, 6, 8, 10, 10}},
        {3, 6, 0.0f, {1, 2, 3, 3}},
        {5, 2, 0.05f, {0, 0, 0, 3, 5, 5}},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty engine. Otherwise Create would find the "Shots" pool of
        // the case before and return that one.
        Engine::Reset();
        SetUp();
        PrefabPool s = Settings(c.amount);
        s.preloadTime = true;
        s.preloadFrames = c.frames;
        s.preloadDelay = c.delay;
        PrefabPool* pp = MakePool(s)->GetPrefabPool(prefab);
        ASSERT_NE(pp, nullptr);
        for (size_t frame = 0; frame < c.idleAfterEachFrame.size(); ++frame) {
            // Index 0 is checked without a tick, since without a delay the first batch is made
            // together with the pool.
            if (frame > 0) Engine::Tick(0.02f);
            EXPECT_EQ(pp->despawnedCount(), c.idleAfterEachFrame[frame])
                << c.amount << " over " << c.frames << ", frame " << frame;
        }
        EXPECT_FALSE(pp->IsPreloading());
        EXPECT_EQ(gAwakes, 0) << "preloaded copies stay asleep until handed out";
        std::vector<Transform*> idle = pp->despawned();
        ASSERT_FALSE(idle.empty());
        // Copies are named after the template with a three-digit number that starts at 001.
        EXPECT_EQ(idle.front()->name(), "Bullet001");
        EXPECT_FALSE(idle.front()->gameObject()->activeSelf());
        EXPECT_EQ(idle.front()->parent(), PoolManager::Get("Shots")->root());
    }
}

TEST_F(PoolTest, SpawnReusesIdleCopiesAndPlacesThem) {
    SpawnPool* pool = MakePool(Settings(2));
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});

    Transform* a = pool->Spawn(prefab);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(a->parent(), pool->root());
    EXPECT_EQ(a->localPosition(), Vector3(1, 2, 3));  // the template's placement
    EXPECT_EQ(Probe(a)->mSpawns, 1);
    EXPECT_EQ(Probe(a)->mLastPool, pool);

    Transform* b = pool->Spawn("Bullet", Vector3(4, 5, 6), Quaternion::identity(), holder->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), holder->transform());
    // The position is in world space even under a parent: with the holder at (10, 0, 0), the local
    // position is (-6, 5, 6).
    EXPECT_EQ(b->position(), Vector3(4, 5, 6));
    Transform* c = pool->Spawn(prefab);  // no idle copy left: a new one
    ASSERT_NE(c, nullptr);
    // The two preloaded copies took the numbers 001 and 002.
    EXPECT_EQ(c->name(), "Bullet003");
    EXPECT_EQ(pool->spawnedCount(), 3);

    ASSERT_TRUE(pool->Despawn(b));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // The copy was under the holder, so taking it back also moves it home to the pool.
    EXPECT_EQ(b->parent(), pool->root());
    EXPECT_EQ(Probe(b)->mDespawns, 1);
    // Changed while idle, to show that the next spawn restores the template's scale and does not
    // pass on what an earlier user left behind.
    b->SetLocalScale({3, 3, 3});

    Transform* again = pool->Spawn(prefab);
    // b is the only idle copy, so it has to be the one that is reused.
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(again->localScale(), Vector3::one());
    EXPECT_EQ(Probe(b)->mSpawns, 2);
    EXPECT_EQ(pool->GetPrefabPool(prefab)->totalCount(), 3);
    EXPECT_EQ(gAwakes, 3) << "a reused copy wakes only once";
}

TEST_F(PoolTest, HardLimitGivesNothingOrRecyclesTheOldestCopy) {
    for (bool fifo : {false, true}) {
        Engine::Reset();
        SetUp();
        PrefabPool s = Settings(0);
        s.limitInstances = true;
        s.limitAmount = 2;
        s.limitFIFO = fifo;
        SpawnPool* pool = MakePool(s);
        Transform* first = pool->Spawn(prefab);
        Transform* second = pool->Spawn(prefab);
        LogCapture log;
        // The limit of 2 is reached. Without FIFO this gives null and a warning; with it, the
        // oldest copy in use is taken back and handed out again, so the total stays 2.
        Transform* third = pool->Spawn(prefab);
        EXPECT_EQ(pool->GetPrefabPool(prefab)->totalCount(), 2);
        EXPECT_EQ(pool->spawnedCount(), 2);
        if (fifo) {
            EXPECT_EQ(third, first);
            EXPECT_EQ(Probe(first)->mDespawns, 1);
            EXPECT_EQ(Probe(first)->mSpawns, 2);
            // The recycled copy moves to the end of the list, which makes second the oldest one
            // now.
            EXPECT_EQ(pool->spawned(), (std::vector<Transform*>{second, first}));
        } else {
            EXPECT_EQ(third, nullptr);
            EXPECT_TRUE(log.Contains("limit", LogLevel::Warning));
            EXPECT_TRUE(pool->IsSpawned(first));
        }
    }
}

TEST_F(PoolTest, CullingRemovesSurplusIdleCopiesAfterTheDelay) {
    PrefabPool s = Settings(0);
    s.cullDespawned = true;
    // Counts idle copies only: culling ends with 2 idle while one more is in use.
    s.cullAbove = 2;
    s.cullDelay = 0.5f;
    s.cullMaxPerPass = 2;
    SpawnPool* pool = MakePool(s);
    // Held as Ref because culling destroys some of them: a Ref then tests false, where a plain
    // pointer would dangle.
    std::vector<Ref<Transform>> copies;
    for (int i = 0; i < 8; ++i) copies.emplace_back(pool->Spawn(prefab));
    // The eighth copy stays in use, so seven become idle below.
    Ref<Transform> kept = copies.back();
    copies.pop_back();
    for (auto& c : copies) pool->Despawn(c.get());
    PrefabPool* pp = pool->GetPrefabPool(prefab);
    ASSERT_EQ(pp->despawnedCount(), 7);

    // Passes every 0.5 s of game time on the fixed-step loop: 7 -> 5 -> 3 -> 2, then no more.
    const std::pair<float, int> checks[] = {{0.4f, 7}, {0.2f, 5}, {0.6f, 3}, {0.6f, 2}, {3.0f, 2}};
    // The times add up to 0.4, 0.6, 1.2, 1.8 and 4.8 s, so each check falls between the passes at
    // 0.5, 1.0 and 1.5 s. The third pass removes just one copy, because cullAbove stops it at 2.
    for (auto [seconds, idle] : checks) {
        Engine::RunFor(seconds, 0.02f);
        EXPECT_EQ(pp->despawnedCount(), idle);
    }
    // Culling ends by itself once the surplus is gone.
    EXPECT_FALSE(pp->IsCulling());
    int destroyed = 0;
    for (auto& c : copies) destroyed += c ? 0 : 1;
    EXPECT_EQ(destroyed, 5) << "culled copies are destroyed, oldest idle first";
    EXPECT_FALSE(copies[0]);
    EXPECT_TRUE(kept && pool->IsSpawned(kept.get())) << "copies in use are never culled";
}

TEST_F(PoolTest, IsSpawnedOnlyForThisPoolsLiveCopiesInUse) {
    // Both pools use the same template, so membership has to be decided by the copy itself and not
    // by what it was made from.
    SpawnPool* a = MakePool(Settings(1), "A");
    SpawnPool* b = MakePool(Settings(1), "B");
    Transform* copy = a->Spawn(prefab);
    Transform* idle = b->GetPrefabPool(prefab)->despawned().front();
    EXPECT_TRUE(a->IsSpawned(copy));
    EXPECT_FALSE(b->IsSpawned(copy));
    EXPECT_FALSE(b->IsSpawned(idle));
    EXPECT_FALSE(a->IsSpawned(prefab->transform()));
    EXPECT_FALSE(a->IsSpawned(nullptr));

    {
        LogCapture log;
        EXPECT_FALSE(b->Despawn(copy));
        EXPECT_TRUE(log.Contains("not a copy in use", LogLevel::Error));
        // The refused call must leave the copy of the other pool as it was, still active.
        EXPECT_TRUE(copy->gameObject()->activeSelf());
    }
    a->Despawn(copy);
    EXPECT_FALSE(a->IsSpawned(copy));

    Transform* gone = a->Spawn(prefab);
    // Destroyed without telling the pool, which has to notice by itself and stop counting the
    // copy.
    Object::Destroy(gone->gameObject());
    Engine::Tick(0.02f);
    EXPECT_FALSE(a->IsSpawned(gone));
    EXPECT_EQ(a->spawnedCount(), 0);
}

TEST_F(PoolTest, DespawnAllAndDelayedDespawn) {
    SpawnPool* pool = MakePool(Settings(0));
    Transform* x = pool->Spawn(prefab);
    Transform* y = pool->Spawn(prefab);
    // The copy stays in use until the delay has run out, so it is checked at 0.4 s and again at
    // 0.6 s.
    ASSERT_TRUE(pool->Despawn(y, 0.5f));
    Engine::RunFor(0.4f, 0.02f);
    EXPECT_TRUE(pool->IsSpawned(y));
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_FALSE(pool->IsSpawned(y));
    EXPECT_TRUE(pool->IsSpawned(x));

    Transform* z = pool->Spawn(prefab);
    // y is the only idle copy at this point, so z is the same object under another name.
    EXPECT_EQ(z, y);

    // A pending delayed despawn is dropped when the copy is taken back earlier and handed out again.
    pool->Despawn(x, 0.5f);
    Engine::RunFor(0.2f, 0.02f);
    // Takes x back with 0.3 s of its delayed despawn still to run.
    pool->DespawnAll();
    EXPECT_TRUE(pool->spawned().empty());
    EXPECT_FALSE(x->gameObject()->activeSelf());
    EXPECT_FALSE(z->gameObject()->activeSelf());
    EXPECT_EQ(Probe(x)->mDespawns, 1);
    EXPECT_EQ(pool->Spawn(prefab), x);
    // Runs past the moment the old request was due. Had it survived, x would be taken back again
    // and its mDespawns would be 2.
    Engine::RunFor(0.6f, 0.02f);
    EXPECT_TRUE(pool->IsSpawned(x));
    EXPECT_EQ(Probe(x)->mDespawns, 1);
    EXPECT_EQ(pool->GetPrefabPool(prefab)->totalCount(), 2);
}

TEST_F(PoolTest, LostTemplateOrPoolDoesNotCrash) {
    SpawnPool* pool = MakePool(Settings(1));
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Object::Destroy(prefab);
    Engine::Tick(0.02f);

    // The idle copy is still handed out; no new one can be made.
    Ref<Transform> last(pool->Spawn("Bullet", elsewhere->transform()));
    ASSERT_TRUE(last);
    {
        LogCapture log;
        // The only idle copy is in use and the template is destroyed, so there is nothing to hand
        // out or to copy from.
        EXPECT_EQ(pool->Spawn("Bullet"), nullptr);
        EXPECT_TRUE(log.Contains("gone", LogLevel::Error));
        EXPECT_EQ(pool->Spawn(static_cast<GameObject*>(nullptr)), nullptr);
    }

    Ref<SpawnPool> ref(pool);
    EXPECT_TRUE(PoolManager::Destroy("Shots"));
    // Checked before the tick: the name leaves the registry at once, while the objects are checked
    // only after a frame.
    EXPECT_EQ(PoolManager::Get("Shots"), nullptr);
    Engine::Tick(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(last) << "copies in use elsewhere go with their pool";
    EXPECT_TRUE(PoolManager::Pools().empty());

    // A pool whose object is destroyed directly leaves the registry too.
    SpawnPool* again = PoolManager::Create("Shots");
    ASSERT_NE(again, nullptr);
    Object::Destroy(again->gameObject());
    Engine::Tick(0.02f);
    EXPECT_EQ(PoolManager::Get("Shots"), nullptr);
}

TEST_F(PoolTest, RegistryKeepsOnePoolPerNameUnderItsParent) {
    GameObject* owner = GameObject::Create("Owner");
    owner->transform()->SetPosition({5, 0, 0});
    SpawnPool* pool = PoolManager::Create("Hits", owner->transform());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolName(), "Hits");
    // The object is named after the pool with "Pool" added. The JSON test below goes the other way
    // and gets the pool's name from its object.
    EXPECT_EQ(pool->gameObject()->name(), "HitsPool");
    EXPECT_EQ(pool->root()->parent(), owner->transform());
    // Zero in local space puts the pool where its owner is, at (5, 0, 0).
    EXPECT_EQ(pool->root()->localPosition(), Vector3::zero());

    LogCapture log;
    // A second Create with the same name logs an error but still returns the existing pool, so the
    // caller never gets a duplicate.
    EXPECT_EQ(PoolManager::Create("Hits"), pool);
    EXPECT_TRUE(log.Contains("already exists", LogLevel::Error));
    SpawnPool* other = PoolManager::Create("Beams");
    // Beams comes first although it was made after Hits, so the list does not follow the order of
    // creation.
    EXPECT_EQ(PoolManager::Pools(), (std::vector<SpawnPool*>{other, pool}));
    EXPECT_EQ(PoolManager::Get("Missing"), nullptr);
}

namespace {

// Writes two templates as JSON into a temporary folder and makes that folder the only asset root,
// so the pool is built from files instead of code.
class PoolAssetTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // Needed before Write, because an output stream does not create missing folders.
        std::filesystem::create_directories(dir / "resources/pool");
        Write(
            "resources/pool/Spark.json",
            R"({"name": "Spark", "transform": {"localPosition": [0, 1, 0]}, "components": [{"type": "PoolProbe"}]})");
        // Refers to Spark by its path below resources and without the extension, the same form
        // that Resources::Load is given.
        Write("resources/pool/Effects.json", R"({"name": "EffectsPool", "components": [{"type": "SpawnPool",
              "perPrefabPoolOptions": [{"prefab": {"asset": "pool/Spark"}, "preloadAmount": 3,
                                        "limitInstances": true, "limitAmount": 4, "limitFIFO": true}]}]})");
        Engine::SetAssetRoots({dir.String()});
    }
    void TearDown() override {
        PoolTest::TearDown();
        // Puts back the game's own asset roots, since the temporary folder goes away with the
        // fixture and later tests would look for assets there.
        Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when this returns.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    TempFolder dir{"pool_assets"};
};

}  // namespace

TEST_F(PoolAssetTest, PoolBuiltFromAJsonTemplate) {
    // PoolManager::Create is not called here: instantiating the object is enough to register the
    // pool and preload its three copies, without a tick.
    GameObject* made = Instantiate(Resources::Load<GameObject>("pool/Effects"));
    ASSERT_NE(made, nullptr);
    SpawnPool* pool = PoolManager::Get("Effects");  // named after its object, without "Pool"
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject(), made);
    ASSERT_EQ(pool->prefabPools().size(), 1u);
    PrefabPool* pp = pool->prefabPools().front();
    EXPECT_EQ(pp->prefabName(), "Spark");
    EXPECT_EQ(pp->despawnedCount(), 3);
    EXPECT_TRUE(pp->limitFIFO);

    Transform* spark = pool->Spawn("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "Spark001");
    EXPECT_EQ(spark->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(Probe(spark)->mSpawns, 1);
    // Together with spark this makes five requests against a limit of 4. The last one recycles the
    // oldest copy, so the total stays at 4.
    for (int i = 0; i < 4; ++i) pool->Spawn("Spark");
    EXPECT_EQ(pp->totalCount(), 4);
}
