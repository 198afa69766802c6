// The game's object pools: pools built from the designer list, copies taken and handed back by pool name,
// preloading spread over frames, culling of surplus idle copies, duplicate and unknown pool names.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/PrefabPool.h"
#include "engine/pool/SpawnPool.h"
#include "framework/ObjectPool.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::LogLevel;
using engine::SpawnPool;
using engine::Transform;

namespace {

// Carries no behaviour of its own. It gives the bullet template a component type that a spawn can
// be requested by, as an alternative to GameObject and Transform.
class PoolMarker : public engine::Behaviour {
    ENGINE_TYPE(PoolMarker, engine::Behaviour)
};
ENGINE_REGISTER_TYPE(PoolMarker) {}

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        objectPool = GameObject::Create("GameController")->AddComponent<ObjectPool>();
        bullet = GameObject::Create("Bullet");
        bullet->AddComponent<PoolMarker>();
        bullet->SetActive(false);  // a template kept in the scene
    }
    // Reads only the first prefab pool, so the number covers the whole pool only while it holds a
    // single prefab. The caller must pass a non-null pool that already has one.
    static int Idle(SpawnPool* pool) { return pool->prefabPools().front()->despawnedCount(); }

    ObjectPool* objectPool = nullptr;
    GameObject* bullet = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, ShippedPoolsSpawnAndRecycleByName) {
    auto* original = engine::Resources::Load<GameObject>("pool/ObjectPool");
    ASSERT_NE(original, nullptr);
    // The copy hangs under the fixture's object but carries its own ObjectPool, so `pools` and
    // `objectPool` are separate and only `pools` is set up from the shipped list.
    auto* pools = engine::Instantiate(original, objectPool->transform())->GetComponent<ObjectPool>();
    ASSERT_NE(pools, nullptr);
    ASSERT_EQ(pools->PoolConfigs.size(), 2u);
    // Opened before Init so that errors from building the pools and from the preload frames after
    // it both count towards the zero below.
    engine::LogCapture log;
    pools->Init();
    engine::Engine::RunFrames(ObjectPool::PreloadFrames);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    for (const char* name : {"FX_Hit", "FX_Die"}) {
        SCOPED_TRACE(name);
        SpawnPool* pool = pools->GetObjectPool(name);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->transform()->parent()->gameObject()->name(), name);  // a holder object per pool
        EXPECT_EQ(pool->transform()->parent()->parent(), pools->transform());
        // Wrapping one side in std::string compares the text; two plain char pointers would
        // compare addresses. FX_Hit must have 10 idle copies and FX_Die 5.
        EXPECT_EQ(Idle(pool), name == std::string("FX_Hit") ? 10 : 5);
    }

    GameObject* hit = pools->CreateObjectByType<GameObject>("FX_Hit");
    ASSERT_NE(hit, nullptr);
    SpawnPool* hitPool = pools->GetObjectPool("FX_Hit");
    EXPECT_TRUE(hit->activeInHierarchy());
    EXPECT_EQ(hit->transform()->parent(), hitPool->root());
    EXPECT_TRUE(hitPool->IsSpawned(hit->transform()));

    pools->Recycle("FX_Die", hit);  // from another pool: nothing
    EXPECT_TRUE(hitPool->IsSpawned(hit->transform()));
    pools->Recycle("FX_Hit", hit);
    EXPECT_FALSE(hitPool->IsSpawned(hit->transform()));
    EXPECT_FALSE(hit->activeSelf());

    // One copy is taken from each pool so that RecycleAll without a name has to reach both; the
    // summed spawned count is zero only if neither pool was skipped.
    pools->CreateObjectByType<Transform>("FX_Hit");
    pools->CreateObjectByType<Transform>("FX_Die");
    pools->RecycleAll();
    EXPECT_EQ(hitPool->spawnedCount() + pools->GetObjectPool("FX_Die")->spawnedCount(), 0);
}

TEST_F(ObjectPoolTest, PoolsPreloadOverFramesAndDropSurplusIdleCopies) {
    SpawnPool* pool = objectPool->CreateObjectPool("Bullets", bullet, objectPool->transform(), 12);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->transform()->localPosition(), engine::Vector3(0, 0, 0));
    // Checked before any frame has run: creating the pool must not make all 12 copies at once.
    EXPECT_LT(Idle(pool), 12);  // spread over frames
    engine::Engine::RunFrames(ObjectPool::PreloadFrames);
    EXPECT_EQ(Idle(pool), 12);

    // The first of 40 copies, asked for by component type. With the 39 below it takes 28 more than
    // the 12 preloaded, so the capacity must not limit spawning.
    PoolMarker* marker = objectPool->CreateObjectByType<PoolMarker>("Bullets");
    ASSERT_NE(marker, nullptr);
    for (int i = 0; i < 39; ++i) ASSERT_NE(objectPool->CreateObjectByType<Transform>("Bullets"), nullptr);
    EXPECT_EQ(pool->spawnedCount(), 40);
    objectPool->RecycleAll("Bullets");
    EXPECT_EQ(Idle(pool), 40);

    // Idle copies above the capacity go, at most 20 per pass, one pass every 3 seconds.
    engine::Engine::RunFor(ObjectPool::CullDelay + 0.1f, 0.05f);
    // The extra 0.1 s carries the clock just past one pass: 40 idle copies minus 20 leaves 20.
    EXPECT_EQ(Idle(pool), 40 - ObjectPool::CullMaxPerPass);
    engine::Engine::RunFor(ObjectPool::CullDelay + 0.1f, 0.05f);
    // The second pass could take 20 but only 8 copies are above the capacity, so it stops at 12
    // and not at 0.
    EXPECT_EQ(Idle(pool), 12);
}

TEST_F(ObjectPoolTest, DuplicateAndUnknownPoolNames) {
    // Three entries but two distinct names: the second FX_Hit must log one error and leave the
    // first pool in place, giving two pools in all.
    objectPool->PoolConfigs = {
        {PoolName::FX_Hit, bullet, 2}, {PoolName::FX_Hit, bullet, 4}, {PoolName::Laser, bullet, 1}};
    engine::LogCapture log;
    objectPool->Init();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("FX_Hit", LogLevel::Error));
    EXPECT_EQ(objectPool->poolsByName.size(), 2u);
    SpawnPool* hit = objectPool->GetObjectPool("FX_Hit");
    ASSERT_NE(hit, nullptr);

    log.Clear();
    // Creating a pool under a taken name hands back the existing pool and logs an error; the
    // capacity of 9 is ignored.
    EXPECT_EQ(objectPool->CreateObjectPool("FX_Hit", bullet, objectPool->transform(), 9), hit);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    engine::Engine::RunFrames(ObjectPool::PreloadFrames);
    // Checked after preloading, when a capacity of 4 or 9 wrongly taken over would have shown as
    // extra idle copies.
    EXPECT_EQ(Idle(hit), 2);  // the first entry's capacity

    EXPECT_EQ(objectPool->GetObjectPool("Nope"), nullptr);
    EXPECT_EQ(objectPool->CreateObjectByType<GameObject>("Nope"), nullptr);
    GameObject* laser = objectPool->CreateObjectByType<GameObject>("Laser");
    ASSERT_NE(laser, nullptr);
    // Both calls with an unknown name must leave other pools alone, which is why a Laser copy is
    // kept spawned across them.
    objectPool->Recycle("Nope", laser);
    objectPool->RecycleAll("Nope");
    EXPECT_TRUE(objectPool->GetObjectPool("Laser")->IsSpawned(laser->transform()));
}
