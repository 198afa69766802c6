// The level-tip debug box of the game scene: hidden unless the tip asset's isDebug is set; with it, Save
// stores the line just drawn as the level's hint and OK jumps to the typed level, both pressed by taps.
#include <gtest/gtest.h>

#include <string>

#include "LinesFixture.h"
#include "engine/core/Resources.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/UITip.h"
#include "lines/LevelTipConfig.h"
#include "lines/LevelTipManager.h"
#include "support/PointerInput.h"

namespace {

// Drives the box the way a player would, with taps and fed text, and reads the outcome from the
// tip form, the config asset and the current level instance. The lookup helpers return null or an
// empty string when something is absent. Order matters in the second test: the flag is set before
// the level is entered, and the line is drawn before Save is tapped.
class LevelTipBoxTest : public LinesTest {
protected:
    void SetUp() override {
        LinesTest::SetUp();
        // Taps land at screen positions, so the size is fixed once the base set-up has run.
        engine::Screen::SetSize(540, 960);
    }
    static engine::GameObject* Box() {
        LevelTipManager* manager = LevelTipManager::Instance();
        return manager ? manager->debugCanvas.get() : nullptr;
    }
    static engine::GameObject* InBox(std::string_view name) {
        engine::GameObject* box = Box();
        return box ? box->FindChild(name) : nullptr;
    }
    static void TapOn(const engine::GameObject* node) {
        // The qualifier is needed, because the plain name would find this one-argument member. The
        // callback lets the shared helper advance the fixed-step loop.
        test::TapOn(node, [] { Frame(); });
    }
    // Empty covers a tip that is not loaded, is inactive or has no text, which lets callers wait
    // for it to disappear.
    static std::string TipText() {
        BaseUIForm* tip = UIManager::GetInstance()->FindLoaded(UIManager::TipFormName);
        if (!tip || !tip->gameObject()->activeInHierarchy()) return {};
        engine::Text* text = tip->GetComponentInChildren<engine::Text>();
        return text ? text->text() : std::string();
    }
};

TEST_F(LevelTipBoxTest, TheBoxIsHiddenWithoutIsDebug) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    ASSERT_NE(Box(), nullptr) << "the game scene places the box";
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_NE(LevelTipManager::Instance()->levelInput.get(), nullptr);
}

TEST_F(LevelTipBoxTest, SaveStoresTheDrawnLineAndOkJumpsToTheTypedLevel) {
    auto* config = engine::Resources::Load<LevelTipConfig>("config/LevelTipConfig");
    ASSERT_NE(config, nullptr);
    config->isDebug = true;
    EnterLevel(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Box()->activeSelf());

    const std::vector<engine::Vector2> line = {{-2.0f, -1.0f}, {0.0f, -1.2f}, {2.0f, -1.0f}};
    Stroke(line);
    ASSERT_EQ(mEndDrags, 1);
    TapOn(InBox("Btn_Save"));
    LvTipCfg saved;
    ASSERT_TRUE(config->GetLvCfg("Level_1", saved));
    ASSERT_GE(saved.linePoints.size(), 2u);
    // Only the x of both ends is compared, so the stored line may hold more points than the three
    // given. For -2.0, anything from about -2.15 to -1.85 passes.
    EXPECT_NEAR(saved.linePoints.front().x, line.front().x, 0.15f);
    EXPECT_NEAR(saved.linePoints.back().x, line.back().x, 0.15f);
    EXPECT_EQ(TipText(), "Level_1" + std::string(LevelTipManager::SavedText));
    // The saved message must be gone first, or the next check could read it instead of the
    // refusal.
    ASSERT_TRUE(RunUntil([] { return TipText().empty(); }, 5.0f));

    // A word is refused with the message; a number jumps to that level.
    TapOn(InBox(LevelTipManager::InputChildName));
    engine::InputFeed::Text("abc");
    Frame();
    TapOn(InBox("Btn_Ok"));
    EXPECT_EQ(TipText(), LevelTipManager::BadNumberText);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 1);
    // Clears the refused word so that the next text does not join it.
    LevelTipManager::Instance()->levelInput->SetText("");
    TapOn(InBox(LevelTipManager::InputChildName));
    // The spaces around the digit check that padded input still counts as level 3.
    engine::InputFeed::Text(" 3 ");
    Frame();
    TapOn(InBox("Btn_Ok"));
    ASSERT_TRUE(RunUntil(
        [] {
            // Looked up again on every poll, because the jump replaces the instance and there may
            // be none in between.
            engine::GameObject* level =
                BasicLevelLogic::Instance() ? BasicLevelLogic::Instance()->levelInstance.get() : nullptr;
            return level && level->name() == "Level_3";
        },
        4.0f));
}

}  // namespace
