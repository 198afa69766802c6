#pragma once
// Fixture of the line-drawing tests: a fresh engine on the game's real assets, a test platform and its
// own save folder, the no-device SDK back-end; helpers start the game up to its main state, enter the
// game state at a chosen level, draw strokes in world units through the input feed and wait for the
// referee's verdict, all on the fixed-step frame loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "data/LevelInfo.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "flow/StartupTimeline.h"
#include "framework/BaseUIForm.h"
#include "framework/GameController.h"
#include "framework/UIManager.h"
#include "framework/UITransition.h"
#include "lines/BasicLevelLogic.h"
#include "lines/LinesDrawer.h"
#include "rewards/MMOUserData.h"
#include "sdk/MMOManager.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "support/GameFolderTest.h"
#include "support/PointerInput.h"

class LinesTest : public GameFolderTest {
protected:
    LinesTest() : GameFolderTest("lines-test") {}

    static constexpr float kStep = 0.02f;

    void SetUp() override {
        GameFolderTest::SetUp();
        ORXNativeInterface::SetInstance(std::make_shared<ORXNativeInterfaceDefault>());
        mWins = mFails = 0;
        EventUtil::AddListener(GameEventID::GameWin, [this](const std::any&) { ++mWins; });
        EventUtil::AddListener(GameEventID::GameFail, [this](const std::any&) { ++mFails; });
        EventUtil::AddListener(GameEventID::EndDrag, [this](const std::any&) { ++mEndDrags; });
    }

    void TearDown() override {
        EventUtil::Clear();
        GameFolderTest::TearDown();
    }

    static void Frame() { engine::Engine::Tick(kStep); }
    static double Now() { return engine::Time::unscaledTimeAsDouble(); }
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
        const double end = Now() + maxSeconds;
        while (Now() < end) {
            Frame();
            if (condition()) return true;
        }
        return false;
    }
    static void Run(float seconds) { engine::Engine::RunFor(seconds, kStep); }

    static GameController* Controller() { return GameController::Instance(); }
    static SceneState State() { return Controller() ? Controller()->GameSceneState() : SceneState::Start; }
    static bool Shown(std::string_view formName) {
        BaseUIForm* form =
            UIManager::GetInstance() ? UIManager::GetInstance()->FindLoaded(formName) : nullptr;
        return form && form->gameObject()->activeSelf();
    }
    static bool Settled(SceneState state) {
        return State() == state && !Shown(UIManager::TransitionFormName);
    }

    // Start-up as the executable runs it, up to the main state.
    static void StartUpToMain() {
        StartupTimeline::Start();
        engine::SceneManager::LoadScene("Start");
        ASSERT_TRUE(RunUntil([] { return Settled(SceneState::Main); }, 15.0f))
            << "the main state was not reached";
    }
    // The game state with level `level` of highest level `maxLevel`.
    static void EnterLevel(int level, int maxLevel = 6) {
        StartUpToMain();
        UserInfo::SetCurLevelType(LevelType::Basic);
        // The line mode's own record, as its level select writes it.
        UserInfo::SetCurPlayMode(UserInfo::PlayMode::Lines);
        UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(level, maxLevel, LevelType::Basic));
        Controller()->ChangeSceneState(SceneState::Game);
        ASSERT_TRUE(RunUntil([] { return Settled(SceneState::Game); }, 4.0f))
            << "the game state was not reached";
        ASSERT_NE(BasicLevelLogic::Instance(), nullptr);
        Run(0.2f);
    }

    static engine::Vector3 ToScreen(engine::Vector2 world) { return test::WorldToScreen(world); }
    // One stroke through `points` (world units), moving at most `perFrame` world units a frame.
    static void Stroke(const std::vector<engine::Vector2>& points, float perFrame = 0.25f) {
        test::Stroke(
            points, [] { Frame(); }, perFrame);
    }
    // Runs until the referee decides (or `maxSeconds` pass).
    bool RunToVerdict(float maxSeconds = 15.0f) {
        return RunUntil([this] { return mWins + mFails > 0; }, maxSeconds);
    }
    static size_t LineCount() {
        LinesDrawer* d = LinesDrawer::Instance();
        if (!d) return 0;
        size_t n = 0;
        for (size_t i = 0; i < d->gameObject()->childCount(); ++i)
            if (d->gameObject()->GetChild(i)->activeSelf() && !d->gameObject()->GetChild(i)->IsDestroying())
                ++n;
        return n;
    }

    int mWins = 0, mFails = 0, mEndDrags = 0;
};
