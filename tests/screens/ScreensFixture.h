#pragma once
// Fixture of the screen tests: the game's real assets and tables, a test platform (English unless a test
// says otherwise), the save store and preferences in a folder of the test's own, and the UI form manager
// on its root canvas. Step() drives the frame loop with a fixed step; Shot() renders the screen off-screen
// at 540 x 960 and, when SCREENS_TEST_DUMP names a folder, writes it there as <test>_<name>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/platform/TestPlatform.h"
#include "framework/BaseUIForm.h"
#include "framework/UIManager.h"
#include "support/GameFolderTest.h"

namespace engine {
class Button;
}

class ScreensTest : public GameFolderTest {
protected:
    ScreensTest() : GameFolderTest("screens-test") {}

    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kShotWidth = 540;
    static constexpr int kShotHeight = 960;

    void SetUp() override;
    void TearDown() override;

    // Steps the loop `seconds` at the fixed step.
    void Step(float seconds = kStep);
    // The form manager, initialised with the game's root canvas.
    UIManager* UI();
    // Shows a form by name and runs one frame.
    BaseUIForm* Open(std::string_view name, std::any data = {});
    // A restart of the game: the save store and preferences are read again, no record in memory.
    void Restart();
    // Clicks a button as the pointer would (the click listeners run); false when it is missing or hidden.
    static bool Click(engine::Button* button);
    // The picture of the screen now; written to the dump folder when one is named.
    engine::OffscreenTarget& Shot(std::string_view name);
    // The text shown by the label named `childName` below `form` (empty when there is none).
    static std::string TextOf(const BaseUIForm* form, std::string_view childName);

private:
    engine::Frontend mFrontend;
    engine::OffscreenTarget mTarget;
    bool mUIReady = false;
};
