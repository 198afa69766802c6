/*
 * Runs the game's screens for tests without a window, on hand-driven frames. SetUp() loads the
 * tables and publishes the shot size, and UI() starts the form manager when first asked. Open()
 * and Shot() both run a frame, after showing a form and before rendering, so that changes reach
 * the picture. TearDown() resets the engine for the next test.
 */
#include "tests/screens/ScreensFixture.h"

#include <unistd.h>

#include <cstdlib>

#include "BuildPaths.h"
#include "data/ConfigManager.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NodeHelp.h"

void ScreensTest::SetUp() {
    GameFolderTest::SetUp();
    ConfigManager::LoadConfig(ConfigManager::CfgDataFileName);
    engine::Frontend::PublishScreenSize(kShotWidth, kShotHeight);
}

void ScreensTest::TearDown() {
    GameFolderTest::TearDown();
    engine::Engine::Reset();
}

void ScreensTest::Step(float seconds) {
    // The small margin stops a rounded sum just under `seconds` from adding a tick; the default
    // argument gives exactly one.
    for (float t = 0; t < seconds - 1e-6f; t += kStep) engine::Engine::Tick(kStep);
}

UIManager* ScreensTest::UI() {
    UIManager* manager = UIManager::GetInstance();
    if (!mUIReady) {
        // The flag stays false when Init() fails, so the next call tries again.
        mUIReady = manager->Init();
        EXPECT_TRUE(mUIReady);
    }
    return manager;
}

BaseUIForm* ScreensTest::Open(std::string_view name, std::any data) {
    BaseUIForm* form = UI()->ShowUIForms(name, std::move(data));
    Step();
    return form;
}

void ScreensTest::Restart() {
    engine::SaveStore::ClearCache();
    engine::Prefs::ClearCache();
    StorageBase<UserData>::ResetInstanceForTests();
}

bool ScreensTest::Click(engine::Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->enabled()) return false;
    // The listeners are invoked directly, so a form lying over the button does not block the
    // click.
    button->onClick.Invoke();
    return true;
}

engine::OffscreenTarget& ScreensTest::Shot(std::string_view name) {
    Step();
    EXPECT_TRUE(mFrontend.RenderOffscreen(mTarget));
    if (const char* dump = std::getenv("SCREENS_TEST_DUMP")) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mTarget.SavePng(std::string(dump) + "/" + info->name() + "_" + std::string(name) + ".png");
    }
    return mTarget;
}

std::string ScreensTest::TextOf(const BaseUIForm* form, std::string_view childName) {
    if (!form) return {};
    auto* label = NodeHelp::GetTheChildNodeComponentScripts<engine::Text>(form->gameObject(), childName);
    return label ? label->text() : std::string();
}
