// Journeys through the combat mode: a first launch through the tutorial to a won level 2; the main
// screen to the skin screen and back, then play; a fail and a retry; pop-ups over the main screen.
#include <string>

#include "JourneyFixture.h"
#include "combat/MagicItem.h"
#include "combat/SkillProgress.h"
#include "data/LanguageTool.h"
#include "engine/ui/Image.h"
#include "framework/UIMaskMgr.h"
#include "framework/UITip.h"
#include "lines/GuideController.h"
#include "sdk/ADHelper.h"

namespace {

using engine::GameObject;

class CombatJourneys : public JourneyTest {
protected:
    static MagicItem* Card(std::string_view name) {
        GameObject* go = Child(CommonConst::UIMainForm, name);
        return go ? go->GetComponent<MagicItem>() : nullptr;
    }
    static bool Covered(std::string_view card) {
        engine::Transform* t = NodeHelp::FindTheChildNode(Child(CommonConst::UIMainForm, card), "CannotChooseState");
        return t && t->gameObject()->activeSelf();
    }
    // Taps Fire then Lightning and waits for their blend to be cast and the picks to be free again.
    void CastFireLightning() {
        UIMain* hud = Hud();
        int castsOver = 0;
        Player()->DelSkillOver.Add([&castsOver] { ++castsOver; });
        TapOn(CommonConst::UIMainForm, "Magic_Fire");
        ASSERT_EQ(hud->mLeftSkill, 0) << "the first tap picked nothing";
        Run(0.6f);
        TapOn(CommonConst::UIMainForm, "Magic_Lightning");
        ASSERT_EQ(hud->mRightSkill, 1) << "the second tap picked nothing";
        ASSERT_TRUE(RunUntil([&] { return castsOver > 0; }, 8.0f)) << "the blend was not cast";
        ASSERT_TRUE(RunUntil([hud] { return hud->mLeftSkill == UIMain::NoSkill; }, 8.0f));
    }
    // Past the win screen's delay, Next, until the next level's HUD is up.
    void NextFromTheWinScreen() {
        ASSERT_TRUE(RunUntil([] { return Child(CommonConst::UIWinForm, "Btn_NextTimed")->activeInHierarchy(); }, 6.0f));
        TapOn(CommonConst::UIWinForm, "Btn_NextTimed");
        ASSERT_TRUE(RunUntil([] { return AtMainHud() && !Shown(CommonConst::UIWinForm); }, 10.0f));
        Run(0.6f);
    }
};

// Faults guarded: 1 (a tap on Back during the tutorial keeps the level winnable), 7 (one level start
// and one success per combat level), 8 (the element-unlocked tip shows its text).
TEST_F(CombatJourneys, AFirstLaunchGoesThroughTheTutorialToAWonLevelTwo) {
    StartGameAt(1);
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm); }, 5.0f));
    Run(0.6f);
    GameObject* overlay = Child(CommonConst::UIMainForm, GuideController::ObjectName);
    ASSERT_TRUE(overlay->activeInHierarchy()) << "a first launch shows the tutorial";

    // Back during the tutorial: home, and the tutorial again.
    TapOn(CommonConst::UIMainForm, "Btn_BackHome");
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm) && MapLoaded(); }, 10.0f));
    Run(0.6f);
    overlay = Child(CommonConst::UIMainForm, GuideController::ObjectName);
    ASSERT_TRUE(overlay->activeInHierarchy());
    const size_t afterHome = mBackEnd->calls.size();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        GameObject* step = NodeHelp::FindTheChildNode(overlay, "Step_" + std::to_string(n))->gameObject();
        ASSERT_TRUE(step->activeSelf());
        Run(0.3f);
        TapOn(NodeHelp::FindTheChildNode(step, "Btn_Next")->gameObject());
    }
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f)) << "completing the tutorial starts level 1";
    EXPECT_EQ(mBackEnd->Count("LevelStart 1", afterHome), 1);
    CastFireLightning();
    ASSERT_FALSE(HasFatalFailure());
    WinTheCombatLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mBackEnd->Count("LevelEnd 1 0"), 1) << "one success for level 1";

    NextFromTheWinScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 2");
    EXPECT_EQ(mBackEnd->Count("LevelStart 2"), 0) << "loading level 2 is not starting it";
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    EXPECT_EQ(mBackEnd->Count("LevelStart 2"), 1);
    CastFireLightning();
    ASSERT_FALSE(HasFatalFailure());
    WinTheCombatLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mBackEnd->Count("LevelEnd 2 0"), 1);
    EXPECT_EQ(mBackEnd->Count("LevelEnd 1 0"), 1);
    EXPECT_EQ(mBackEnd->Count("LevelStart"), 2) << "one start per level played";

    // Rock's progress reaches 100 with this second win: its tip says so in the player's language.
    ASSERT_TRUE(RunUntil([] { return Shown(UIManager::TipFormName); }, 4.0f)) << "no element-unlocked tip";
    const std::string tip = TextOf(UIManager::TipFormName, UITip::TipTextName);
    EXPECT_EQ(tip, LanguageTool::GetLanguageValue(SkillProgress::UnlockedTip));
    EXPECT_NE(tip, SkillProgress::UnlockedTip);
}

// Faults guarded: 1 (the HUD answers after the skin screen), 2 (a covered or a locked card picks
// nothing), 11 (a tip over a tip shows the newest text).
TEST_F(CombatJourneys, TheMainScreenGoesToTheSkinScreenAndBackAndThenPlays) {
    StartReturning();
    ASSERT_NE(UIManager::GetInstance()->ShowUIForms(CommonConst::UISkinForm), nullptr);
    Run(0.5f);
    ASSERT_TRUE(Shown(CommonConst::UISkinForm));
    // The skin screen takes the taps on it: the HUD's Start below it is not pressed.
    TapAt(CentreOf(Child(CommonConst::UIMainForm, "Btn_Start")));
    EXPECT_FALSE(Hud()->mIsGameState);
    TapOn(CommonConst::UISkinForm, "Btn_Back");
    Run(0.3f);
    ASSERT_FALSE(Shown(CommonConst::UISkinForm));
    ASSERT_TRUE(Shown(CommonConst::UIMainForm));

    // Settings opens and closes.
    TapOn(CommonConst::UIMainForm, "Btn_Setting");
    Run(0.3f);
    ASSERT_TRUE(Shown(CommonConst::UISettingForm)) << "Settings answers after the skin screen";
    TapOn(CommonConst::UISettingForm, "Button_Close");
    Run(0.3f);
    ASSERT_FALSE(Shown(CommonConst::UISettingForm));

    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(Hud()->mIsGameState) << "Start answers after the skin screen";
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));

    // Ice is locked at level 1: a tap on it picks nothing.
    ASSERT_TRUE(Card("Magic_Ice")->IsLocked());
    TapOn(CommonConst::UIMainForm, "Magic_Ice");
    EXPECT_EQ(Hud()->mLeftSkill, UIMain::NoSkill) << "a locked card took a pick";
    // After Fire, Fire is covered: a second tap on it picks nothing.
    TapOn(CommonConst::UIMainForm, "Magic_Fire");
    ASSERT_EQ(Hud()->mLeftSkill, 0);
    ASSERT_TRUE(Covered("Magic_Fire"));
    Run(0.6f);
    TapOn(CommonConst::UIMainForm, "Magic_Fire");
    EXPECT_EQ(Hud()->mRightSkill, UIMain::NoSkill) << "a covered card took a pick";
    EXPECT_FALSE(Child(CommonConst::UIMainForm, "SelectBlocker")->activeSelf());
    TapOn(CommonConst::UIMainForm, "Magic_Lightning");
    EXPECT_EQ(Hud()->mRightSkill, 1);
    ASSERT_TRUE(RunUntil([] { return Hud()->mLeftSkill == UIMain::NoSkill; }, 10.0f)) << "the blend was not cast";

    // Two tips, the second while the first is up: the newest text shows, for its own second.
    ADHelper::Instance()->ShowTip("Tip_ComingSoon");
    Run(0.5f);
    ADHelper::Instance()->ShowTip("Tip_LevelLocked");
    Frame();
    EXPECT_EQ(TextOf(UIManager::TipFormName, UITip::TipTextName), LanguageTool::GetLanguageValue("Tip_LevelLocked"));
    Run(0.7f);
    EXPECT_TRUE(Shown(UIManager::TipFormName));
    Run(0.5f);
    EXPECT_FALSE(Shown(UIManager::TipFormName));
}

// Fault guarded: 3 (a try-use opens the element for its level only).
TEST_F(CombatJourneys, ARewardedTryUseOpensTheElementForThatLevelOnly) {
    StartReturning();
    mBackEnd->watchRewards = true;
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    ASSERT_TRUE(Card("Magic_Rock")->IsLocked());
    TapOn(NodeHelp::FindTheChildNode(Child(CommonConst::UIMainForm, "Magic_Rock"), "Btn_LockTryUse")->gameObject());
    Run(0.2f);
    ASSERT_FALSE(Card("Magic_Rock")->IsLocked()) << "the watched video opens Rock";
    WinTheCombatLevel();
    ASSERT_FALSE(HasFatalFailure());
    NextFromTheWinScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Level 2 (Rock opens above level 2): locked again, and a tap on it picks nothing.
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    EXPECT_TRUE(Card("Magic_Rock")->IsLocked()) << "the try-use outlived its level";
    TapOn(CommonConst::UIMainForm, "Magic_Rock");
    EXPECT_EQ(Hud()->mLeftSkill, UIMain::NoSkill);
}

// Faults guarded: 4 (a retry leaves nothing of the failed level) and 7 (one fail per failed level).
TEST_F(CombatJourneys, AFailAndARetryReplayTheLevelFromAFreshCopy) {
    StartReturning(3);
    const auto atStart = SceneObjectNames();
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    Map()->Faill();
    Frame();
    ASSERT_TRUE(Shown(CommonConst::UIDieForm));
    EXPECT_EQ(mBackEnd->Count("LevelEnd 3 1"), 1);
    ASSERT_TRUE(RunUntil([] { return Child(CommonConst::UIDieForm, "Btn_Retry")->activeSelf(); }, 3.0f));
    TapOn(CommonConst::UIDieForm, "Btn_Retry");
    ASSERT_TRUE(RunUntil([] { return AtMainHud() && !Shown(CommonConst::UIDieForm); }, 10.0f));
    Run(0.6f);
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 3");
    EXPECT_EQ(Difference(atStart, SceneObjectNames()), "") << "the failed level left objects behind";
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    EXPECT_EQ(mBackEnd->Count("LevelStart 3"), 2);
    EXPECT_EQ(mBackEnd->Count("LevelEnd"), 1);
}

// Fault guarded: 13 (a pop-up opened at start-up keeps its mask and the taps on it stay on it).
TEST_F(CombatJourneys, APopUpOpenedAsTheMainScreenAppearsKeepsItsMaskThroughTheFade) {
    for (std::string_view name : {CommonConst::UIBuyKeyForm, CommonConst::UISettingForm}) {
        SCOPED_TRACE(std::string(name));
        UserInfo::SetIsReleaseSkill(true);
        StartGameAt(1);
        // As --open does: in the first frame of the main state, while the start-up fade is still up.
        ASSERT_TRUE(Shown(UIManager::TransitionFormName));
        ASSERT_NE(UIManager::GetInstance()->ShowUIForms(name), nullptr);
        Run(1.5f);
        ASSERT_FALSE(Shown(UIManager::TransitionFormName)) << "the fade is over";
        ASSERT_TRUE(Shown(name));
        GameObject* mask = UIMaskMgr::GetInstance()->MaskPanel();
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->activeInHierarchy()) << "the fade's close took the pop-up's mask";
        // A tap on Start, under the mask, does not reach the HUD.
        TapAt(CentreOf(Child(CommonConst::UIMainForm, "Btn_Start")));
        EXPECT_FALSE(Hud()->mIsGameState) << "a tap went through the pop-up's mask";
        TapOn(name, "Button_Close");
        Run(0.3f);
        EXPECT_FALSE(mask->activeInHierarchy());
        TapOn(CommonConst::UIMainForm, "Btn_Start");
        EXPECT_TRUE(Hud()->mIsGameState);
        NewRun();
    }
}

}  // namespace
