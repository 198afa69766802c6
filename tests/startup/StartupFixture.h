#pragma once
// Fixture of the start-up tests: the reward tests' fixture (a fresh engine, a test platform, the save store
// and preferences in a folder of the test's own, so each test is a first launch until it says otherwise)
// reading the game's real assets, with a device-like SDK back-end. Launch() loads the start scene as the
// game does; the helpers step the loop with a fixed step and read the game's state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "DeviceLikeNativeInterface.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "framework/BaseUIForm.h"
#include "framework/GameController.h"
#include "flow/LauncherGame.h"
#include "flow/StartupTimeline.h"
#include "framework/UIManager.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"
#include "sdk/ORXNativeInterface.h"
#include "rewards/RewardsTest.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "BuildPaths.h"

class StartupTest : public RewardsTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        RewardsTest::SetUp();
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
        InstallBackEnd();
    }

    void TearDown() override {
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
        RewardsTest::TearDown();
    }

    // The device-like back-end, or (with `noDevice`) the no-device one that reports its start-up at once.
    void InstallBackEnd(bool noDevice = false) {
        if (noDevice) {
            mNative = nullptr;
            ORXNativeInterface::SetInstance(std::make_shared<ORXNativeInterfaceDefault>());
            return;
        }
        auto native = std::make_shared<DeviceLikeNativeInterface>();
        mNative = native.get();
        ORXNativeInterface::SetInstance(native);
    }

    // A new run of the game on the same device: the files stay, memory is dropped.
    void Restart() {
        RewardsTest::Restart();
        InstallBackEnd();
    }

    // What the game's executable does: start the timeline, load the start scene, run one frame.
    static void Launch() {
        StartupTimeline::Start();
        engine::SceneManager::LoadScene("Start");
        Frame();
    }

    static void Frame() { engine::Engine::Tick(kStep); }
    static double Now() { return engine::Time::unscaledTimeAsDouble(); }

    // Steps frames until `condition` holds (checked after each frame); the time it first held, or -1.
    static double RunUntil(const std::function<bool()>& condition, float maxSeconds) {
        const double end = Now() + maxSeconds;
        while (Now() < end) {
            Frame();
            if (condition()) return Now();
        }
        return -1;
    }

    static GameController* Controller() { return GameController::Instance(); }
    static bool InitDone() { return Controller() && Controller()->IsInitDone(); }
    static SceneState State() { return Controller() ? Controller()->GameSceneState() : SceneState::Start; }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

    // Whether the form of that name is loaded and shown.
    static bool Shown(std::string_view formName) {
        BaseUIForm* form = UIManager::GetInstance()->FindLoaded(formName);
        return form && form->gameObject()->activeSelf();
    }
    static bool TransitionShown() { return Shown(UIManager::TransitionFormName); }

    // Delivers the SDK's init report and runs the loading screen until the game's start-up has run.
    double StartUpToInit(float maxSeconds = 12.0f) {
        Launch();
        if (mNative) DeviceLikeNativeInterface::DeliverInitSuccess();
        return RunUntil(InitDone, maxSeconds);
    }
    // The whole start-up: until the main state is current and the transition form is closed again.
    void StartUpToMain() {
        ASSERT_GT(StartUpToInit(), 0) << "the game's start-up did not run";
        ASSERT_GT(RunUntil([] { return State() == SceneState::Main && !TransitionShown(); }, 3.0f), 0);
    }
    // A scene change to `state`, run until it is over.
    static void ChangeTo(SceneState state) {
        Controller()->ChangeSceneState(state);
        ASSERT_GT(RunUntil([state] { return State() == state && !TransitionShown(); }, 3.0f), 0);
    }

    DeviceLikeNativeInterface* mNative = nullptr;
};
