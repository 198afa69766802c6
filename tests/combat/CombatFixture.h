#pragma once
// Fixture of the combat tests: the real game started (assets, a test platform, saves in a folder of the
// test's own, the no-device SDK back-end) up to the main state with the stored level's map loaded, the
// combat random source seeded; helpers drive the fixed-step loop and read the combat map.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "combat/CombatRandom.h"
#include "combat/EnemyBase.h"
#include "combat/MapManager.h"
#include "combat/PlayerLogic.h"
#include "combat/SkillItem.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "framework/GameController.h"
#include "flow/StartupTimeline.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "support/GameFolderTest.h"

class CombatTest : public GameFolderTest {
protected:
    CombatTest() : GameFolderTest("combat-test") {}

    static constexpr float kStep = 0.02f;

    void SetUp() override {
        GameFolderTest::SetUp();
        ORXNativeInterface::SetInstance(std::make_shared<ORXNativeInterfaceDefault>());
        CombatRandom::Seed(20261230);
    }

    void TearDown() override {
        GameFolderTest::TearDown();
    }

    static void Frame() { engine::Engine::Tick(kStep); }
    static void Run(float seconds) { engine::Engine::RunFor(seconds, kStep); }
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
        return engine::Engine::RunUntil(condition, maxSeconds, kStep);
    }

    static MapManager* Map() { return MapManager::Instance(); }
    static PlayerLogic* Player() { return PlayerLogic::Instance(); }
    static bool MapLoaded() { return Map() && Map()->levelInfo && !Map()->enemyGroups.empty(); }

    // The stored combat level is `level`; then the game starts as the executable does, up to the main
    // state with that level's map loaded.
    void StartGameAt(int level = 1) {
        if (level != 1) UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(level, level, LevelType::Basic));
        StartupTimeline::Start();
        engine::SceneManager::LoadScene("Start");
        Frame();
        ASSERT_TRUE(RunUntil([] {
            GameController* gc = GameController::Instance();
            return gc && gc->GameSceneState() == SceneState::Main && MapLoaded();
        }, 30.0f)) << "the main state with a loaded map was not reached";
    }

    static const MapManager::Group& Group(size_t i) { return Map()->enemyGroups.at(i); }
    static bool GroupDead(size_t i) {
        for (const auto& e : Group(i))
            if (e && e->CurrentState() != EnemyStateID::DIE) return false;
        return true;
    }
    static int SkillItemsInFlight() {
        engine::Transform* root = Map()->SkillRoot();
        return root ? static_cast<int>(root->GetComponentsInChildren<SkillItem>(false).size()) : 0;
    }
    // The HUD's aim while a stream runs: sweeps the player's facing across the group.
    static void SweepAim(float seconds, float fromYaw, float toYaw) {
        const float base = Player()->transform()->eulerAngles().y;
        const int frames = static_cast<int>(seconds / kStep);
        for (int f = 0; f < frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            Player()->transform()->SetEulerAngles({0, base + fromYaw + (toYaw - fromYaw) * t, 0});
            Frame();
        }
        Player()->transform()->SetEulerAngles({0, base, 0});
    }

};
