#pragma once
// Fixture of the HUD tests: a fresh engine reading the game's real assets and tables, a test platform,
// the save store and preferences in a folder of the test's own, the no-device SDK back-end, a 540 x 960
// portrait screen and the form manager's UI root. Helpers step the loop with a fixed step and press the
// pointer at a control's place on the screen, through the UI event system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/ConfigManager.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "framework/NodeHelp.h"
#include "framework/UIManager.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "support/GameFolderTest.h"
#include "BuildPaths.h"

class HudTest : public GameFolderTest {
protected:
    HudTest() : GameFolderTest("hud-test") {}

    static constexpr float kStep = 0.02f;
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    void SetUp() override {
        GameFolderTest::SetUp();
        ASSERT_TRUE(ConfigManager::LoadConfig(ConfigManager::CfgDataFileName));
        StartRun();
    }

    // A new run of the game on the same device: the files stay, memory is dropped, the UI root is rebuilt.
    void Restart() {
        NewRun();
        StartRun();
    }

    static void Frame() { engine::Engine::Tick(kStep); }
    static void RunFor(float seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds - kStep * 0.5;
        while (engine::Time::unscaledTimeAsDouble() < end) Frame();
    }

    // The screen pixel (origin bottom-left) at the centre of `node`'s rectangle.
    static engine::Vector2 ScreenCentre(const engine::GameObject* node) {
        auto* rt = dynamic_cast<const engine::RectTransform*>(node->transform());
        return engine::RectTransformUtility::ScreenRect(rt).center();
    }
    // A press and a release at `p`, one frame each, through the input module and the event system.
    static void Tap(engine::Vector2 p) {
        engine::InputFeed::PointerDown(p.x, p.y);
        Frame();
        engine::InputFeed::PointerUp(p.x, p.y);
        Frame();
    }
    static void TapOn(const engine::GameObject* node) { Tap(ScreenCentre(node)); }

    static engine::GameObject* Child(const engine::GameObject* root, std::string_view name) {
        engine::Transform* node = NodeHelp::FindTheChildNode(root, name);
        return node ? node->gameObject() : nullptr;
    }

private:
    void StartRun() {
        ForgetRecords();
        ORXNativeInterface::SetInstance(std::make_shared<ORXNativeInterfaceDefault>());
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(UIManager::GetInstance()->Init());
        Frame();
    }
};
