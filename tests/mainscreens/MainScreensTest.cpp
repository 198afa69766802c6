// The combat HUD, win and fail screens played through the UI event system on the fixed-step loop: the
// tutorial on the first run, two picks releasing their blend, a won level's win screen with its unlock
// progress, a fail screen whose retry shows up after 2 s.
#include <string>
#include <vector>

#include "../combat/CombatFixture.h"
#include "combat/MagicItem.h"
#include "combat/SkillProgress.h"
#include "common/CommonConst.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/NodeHelp.h"
#include "framework/UIManager.h"
#include "lines/GuideController.h"
#include "screens/UIDie.h"
#include "screens/UIMain.h"
#include "screens/UIWin.h"
#include "sdk/ORXSDKCallback.h"
#include "support/PointerInput.h"

namespace {

using engine::GameObject;

// Fixture that drives the combat screens by form and node name. Nodes are looked up at each call
// rather than kept, so a lookup after a level reload finds the nodes of whichever form is loaded
// then.
class MainScreens : public CombatTest {
protected:
    // The size is set after the base set-up so that nothing done there can replace it. Taps are
    // aimed at screen positions, which depend on it.
    void SetUp() override {
        CombatTest::SetUp();
        engine::Screen::SetSize(540, 960);
    }

    static BaseUIForm* Form(std::string_view name) { return UIManager::GetInstance()->FindLoaded(name); }
    // Being loaded is not enough: a closed form can stay loaded and still be found by name, so the
    // object must also be active in the hierarchy.
    static bool Shown(std::string_view name) {
        BaseUIForm* f = Form(name);
        return f && f->gameObject()->activeInHierarchy();
    }
    static UIMain* Hud() { return dynamic_cast<UIMain*>(Form(CommonConst::UIMainForm)); }
    // Null stands both for a form that is not loaded and for a node that is not in it.
    static GameObject* Child(std::string_view form, std::string_view name) {
        BaseUIForm* f = Form(form);
        engine::Transform* t = f ? NodeHelp::FindTheChildNode(f->gameObject(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A press and a release at the centre of `node` on the screen, one frame each.
    static void TapOn(const GameObject* node) {
        test::TapOn(node, [] { Frame(); });
    }
    static void TapOn(std::string_view form, std::string_view name) { TapOn(Child(form, name)); }
    // Whether the element button's cannot-choose overlay is up.
    static bool Covered(std::string_view button) {
        // A button without the overlay node counts as not covered, so a false result alone does
        // not prove the overlay exists. The blend test therefore also expects true for Magic_Fire
        // before it expects false.
        engine::Transform* t =
            NodeHelp::FindTheChildNode(Child(CommonConst::UIMainForm, button), "CannotChooseState");
        return t && t->gameObject()->activeSelf();
    }
    // The checks depend on their order: the group is read only once the map is loaded, and its
    // first enemy only when the pointer is set.
    static bool FirstGroupUnlocked() { return MapLoaded() && Group(0)[0] && Group(0)[0]->IsUnlocked(); }

    // Beats every group of the loaded level, as the combat tests do, until the win screen opens.
    void WinTheLevel() {
        // A failed ASSERT in here returns from this helper only; the calling test goes on with its
        // next line.
        const size_t groups = Map()->enemyGroups.size();
        for (size_t g = 0; g < groups; ++g) {
            // Groups are beaten strictly in order. Group g is hit only when the map's move index
            // has reached g and the group's first enemy is unlocked, with up to 20 s allowed for
            // each.
            ASSERT_TRUE(RunUntil(
                [&] { return Map()->moveIndex == static_cast<int>(g) && Group(g)[0]->IsUnlocked(); }, 20.0f));
            // No skill is cast here: the player's animation flag is set by hand and the blend
            // damage goes straight to each enemy.
            Player()->SetIsSkillAnimOver(true);
            for (const auto& e : Group(g)) e->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 1);
            Frame();
        }
        ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIWinForm); }, 10.0f)) << "no win screen";
    }
    // A returning player (tutorial done) at the main layout of `level`.
    void StartReturning(int level = 1) {
        // This is the flag that completing the tutorial stores. It has to be set before the game
        // starts, or the HUD would open on the tutorial instead of the main layout.
        UserInfo::SetIsReleaseSkill(true);
        StartGameAt(level);
        // Shown is tested first because Hud() is null until the form is loaded.
        ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm) && Hud()->mBtnStart; }, 5.0f));
        Run(0.6f);  // the transition goes
    }
};

TEST_F(MainScreens, FirstRunShowsTheTutorialAndCompletingItStartsLevelOne) {
    StartGameAt(1);
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm); }, 5.0f));
    Run(0.6f);
    GameObject* overlay = Child(CommonConst::UIMainForm, GuideController::ObjectName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeInHierarchy());
    EXPECT_TRUE(Hud()->mIsGameState) << "a first run opens straight in the game layout";
    EXPECT_TRUE(Child(CommonConst::UIMainForm, "Btn_BackHome")->activeSelf());
    EXPECT_FALSE(Child(CommonConst::UIMainForm, "Btn_Start")->activeSelf());
    // A further second passes without input, so a level that started by itself behind the tutorial
    // would be noticed.
    Run(1.0f);
    EXPECT_FALSE(FirstGroupUnlocked()) << "the level waits for the tutorial";

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The steps are the nodes Step_1 to Step_3, and a step must already be active when its
        // turn comes. Btn_Next is searched for under the step and not under the overlay, so the
        // tap lands on the button of the step being tested.
        GameObject* step = NodeHelp::FindTheChildNode(overlay, "Step_" + std::to_string(n))->gameObject();
        ASSERT_TRUE(step->activeSelf());
        Run(0.3f);
        EXPECT_FALSE(FirstGroupUnlocked());
        TapOn(NodeHelp::FindTheChildNode(step, "Btn_Next")->gameObject());
    }
    EXPECT_FALSE(overlay->activeInHierarchy());
    EXPECT_TRUE(UserInfo::IsReleaseSkill());
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 1);
    EXPECT_TRUE(RunUntil([] { return FirstGroupUnlocked(); }, 3.0f))
        << "completing the tutorial starts level 1";
}

TEST_F(MainScreens, TwoPicksReleaseTheirBlendOnceAndFreeThePicks) {
    StartReturning();
    UIMain* hud = Hud();
    EXPECT_FALSE(hud->mIsGameState);
    EXPECT_FALSE(Child(CommonConst::UIMainForm, GuideController::ObjectName)->activeInHierarchy());
    EXPECT_EQ(Child(CommonConst::UIMainForm, "Txt_Level")->GetComponent<engine::Text>()->text(), "Level 1");
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    EXPECT_TRUE(hud->mIsGameState);
    EXPECT_TRUE(RunUntil([] { return FirstGroupUnlocked(); }, 3.0f));
    int castsOver = 0;
    // Counts finished casts rather than picks, so a pair released twice would show up as 2.
    Player()->DelSkillOver.Add([&castsOver] { ++castsOver; });

    TapOn(CommonConst::UIMainForm, "Magic_Fire");
    // The first pick goes to the left slot and the second to the right one. The slots hold element
    // numbers: 0 after Magic_Fire, 1 after Magic_Lightning.
    EXPECT_EQ(hud->mLeftSkill, 0);
    // Fire blends with Lightning: its button is free, while Fire's own is covered.
    EXPECT_FALSE(Covered("Magic_Lightning"));
    EXPECT_TRUE(Covered("Magic_Fire"));
    Run(0.6f);
    TapOn(CommonConst::UIMainForm, "Magic_Lightning");
    EXPECT_EQ(hud->mRightSkill, 1);
    // With both picks set the blocker is up. The next step calls SkillClick directly, so no tap
    // has to get past it.
    EXPECT_TRUE(Child(CommonConst::UIMainForm, "SelectBlocker")->activeSelf());
    // A further click that reaches an element button while both picks are set changes nothing.
    Child(CommonConst::UIMainForm, "Magic_Fire")->GetComponent<MagicItem>()->SkillClick();
    EXPECT_EQ(hud->mLeftSkill, 0);
    EXPECT_EQ(hud->mRightSkill, 1);

    // Either sign of a release will do: a skill item in flight or a cast animation that is not
    // over.
    ASSERT_TRUE(RunUntil([] { return SkillItemsInFlight() > 0 || !Player()->IsSkillAnimOver(); }, 1.0f))
        << "the blend was not released";
    ASSERT_TRUE(RunUntil([&] { return castsOver > 0; }, 7.0f));
    // Six more seconds after the first cast has ended give a second release of the same pair time
    // to be counted.
    Run(6.0f);
    EXPECT_EQ(castsOver, 1) << "one pair, one release";
    // After the release both slots must be empty again and the cover and blocker gone, or the
    // player could not pick the next pair.
    EXPECT_EQ(hud->mLeftSkill, UIMain::NoSkill);
    EXPECT_EQ(hud->mRightSkill, UIMain::NoSkill);
    EXPECT_FALSE(Covered("Magic_Fire"));
    EXPECT_FALSE(Child(CommonConst::UIMainForm, "SelectBlocker")->activeSelf());
}

TEST_F(MainScreens, AWinShowsTheWinScreenWithTheUnlockProgressAdvancedAndNextLoadsLevelTwo) {
    StartReturning();
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    WinTheLevel();
    EXPECT_FALSE(Shown(CommonConst::UIMainForm));
    auto* win = dynamic_cast<UIWin*>(Form(CommonConst::UIWinForm));
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(Shown(CommonConst::UIWinNativeForm)) << "the combat win opens the combat win screen";
    EXPECT_EQ(Child(CommonConst::UIWinForm, "Txt_Level")->GetComponent<engine::Text>()->text(), "Level 1");
    // Rock is the element whose progress the first wins advance: 50 per win.
    EXPECT_EQ(win->mMagicIndex, 2);
    // The function returns a flag and writes the progress through its second argument. The stored
    // value is already 50 when the screen opens, while the label is read only 1.1 s later.
    float progress = 0;
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(2, progress));
    EXPECT_FLOAT_EQ(progress, 50);
    Run(1.1f);
    EXPECT_EQ(Child(CommonConst::UIWinForm, "Tex_Pro")->GetComponent<engine::Text>()->text(), "50%");
    // The bonus video would pay nothing here (the multiplier stays 1): it is not offered.
    EXPECT_FALSE(Child(CommonConst::UIWinForm, "Btn_AdCoin")->activeSelf());
    // The button is still hidden 1.1 s after the screen opened and is tapped after another 1.1 s,
    // so its delay must run out between 1.1 s and 2.2 s.
    EXPECT_FALSE(Child(CommonConst::UIWinForm, "Btn_NextTimed")->activeSelf());
    Run(1.1f);
    TapOn(CommonConst::UIWinForm, "Btn_NextTimed");
    // The blocker is up right after the tap, before the wait of up to 10 s for the HUD to come
    // back.
    EXPECT_TRUE(Child(CommonConst::UIWinForm, "ClickBlocker")->activeSelf());
    // Both conditions are needed: the HUD must be back and the win screen gone before the stored
    // level is read.
    ASSERT_TRUE(
        RunUntil([] { return Shown(CommonConst::UIMainForm) && !Shown(CommonConst::UIWinForm); }, 10.0f));
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 2);
    ASSERT_TRUE(RunUntil([] { return MapLoaded(); }, 10.0f));
    EXPECT_EQ(Child(CommonConst::UIMainForm, "Txt_Level")->GetComponent<engine::Text>()->text(), "Level 2");
    EXPECT_FALSE(Hud()->mIsGameState) << "the reloaded HUD is back at its main layout";
}

// A back-end with a native ad always ready that counts the native ads it was asked to show.
class NativeReadyBackEnd : public ORXNativeInterfaceDefault {
public:
    bool IsReadyNativeAd() override { return true; }
    void ShowNativeAd(engine::RectTransform*, engine::Camera*, const std::string&) override { ++shown; }
    // Counts calls that reached the back-end. The tests keep their own shared pointer to it, so
    // they can read the count while it is installed.
    int shown = 0;
};

TEST_F(MainScreens, AFailShowsTheFailScreenAndRetryAppearsAfterTwoSecondsAndReplaysTheLevel) {
    StartReturning(3);
    auto backEnd = std::make_shared<NativeReadyBackEnd>();
    // SetInstance hands back the back-end it replaces. The test puts that one back at its end, so
    // that later tests do not run with this one.
    auto previous = ORXNativeInterface::SetInstance(backEnd);
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    // The level is failed directly through the map, so no fight has to be lost first.
    Map()->Faill();
    Frame();
    ASSERT_TRUE(Shown(CommonConst::UIDieForm));
    EXPECT_FALSE(Shown(CommonConst::UIMainForm));
    EXPECT_EQ(Child(CommonConst::UIDieForm, "Txt_Level")->GetComponent<engine::Text>()->text(), "Level 3");
    GameObject* retry = Child(CommonConst::UIDieForm, "Btn_Retry");
    EXPECT_FALSE(retry->activeSelf());
    // The waits add up from the opening of the screen: 0.2 s for the ad, 1.8 s with retry still
    // hidden, 2.1 s with retry visible. The 2 s delay is thus bracketed from both sides.
    Run(0.2f);
    EXPECT_EQ(backEnd->shown, 1) << "the native ad shows 0.1 s after the screen opens";
    Run(1.6f);
    EXPECT_FALSE(retry->activeSelf());
    Run(0.3f);
    EXPECT_TRUE(retry->activeSelf());
    TapOn(retry);
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm) && MapLoaded(); }, 10.0f));
    EXPECT_FALSE(Shown(CommonConst::UIDieForm));
    // Retry reloads the same level: the current level stays 3, where a win or a skip would have
    // moved it on.
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 3);
    ORXNativeInterface::SetInstance(previous);
}

TEST_F(MainScreens, AFailScreenClosedBeforeItsNativeDelayShowsNoNativeAd) {
    StartReturning();
    auto backEnd = std::make_shared<NativeReadyBackEnd>();
    auto previous = ORXNativeInterface::SetInstance(backEnd);
    UIManager::GetInstance()->ShowUIForms(CommonConst::UIDieForm);
    Frame();
    // The form is closed after a single frame, well inside the 0.1 s delay, and the 0.5 s that
    // follow outlast it.
    UIManager::GetInstance()->CloseUIForms(CommonConst::UIDieForm);
    Run(0.5f);
    EXPECT_EQ(backEnd->shown, 0);
    auto* die = dynamic_cast<UIDie*>(Form(CommonConst::UIDieForm));
    ASSERT_NE(die, nullptr);
    // The form's own counter shows that no request was made at all, not merely that the back-end
    // received none.
    EXPECT_EQ(die->nativeRequests, 0);
    // Shown again, the new opening's ad does show.
    UIManager::GetInstance()->ShowUIForms(CommonConst::UIDieForm);
    Run(0.3f);
    // The count is 1 and not 2: the closed opening's ad is dropped, not held back until the form
    // is shown again.
    EXPECT_EQ(backEnd->shown, 1);
    ORXNativeInterface::SetInstance(previous);
}

// A back-end whose rewarded videos are always watched to the end.
class RewardingBackEnd : public ORXNativeInterfaceDefault {
public:
    using ORXNativeInterfaceDefault::showRewardAd;
    // The reward callback runs inside the call itself, so the result arrives before showRewardAd
    // returns. The using line above keeps the base's other overloads visible, which this override
    // would otherwise hide.
    void showRewardAd(const std::string&, int) override { ORXSDKCallback::RunRewardCallback(true); }
};

// Both videos here are watched to the end; what failed is the level that the second one skips.
TEST_F(MainScreens, AWatchedUnlockVideoAddsTwentyAndGoesOnWhileAFailedSkipVideoMovesOneLevelOn) {
    StartReturning();
    auto previous = ORXNativeInterface::SetInstance(std::make_shared<RewardingBackEnd>());
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    WinTheLevel();
    TapOn(CommonConst::UIWinForm, "Btn_AddProgress");
    Run(0.6f);
    float progress = 0;
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(2, progress));
    // The win brought 50 and the video adds 20. Both the stored value and the label must show the
    // sum, 70.
    EXPECT_FLOAT_EQ(progress, 70);
    EXPECT_EQ(Child(CommonConst::UIWinForm, "Tex_Pro")->GetComponent<engine::Text>()->text(), "70%");
    // No next button is tapped: after the video the win screen has to move on to level 2 by
    // itself.
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm) && MapLoaded(); }, 10.0f))
        << "the video goes on";
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 2);

    // Level 2 failed and skipped by a video: level 3 becomes current and the highest.
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    Map()->Faill();
    Frame();
    ASSERT_TRUE(Shown(CommonConst::UIDieForm));
    TapOn(CommonConst::UIDieForm, "Btn_Skip");
    ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIMainForm) && MapLoaded(); }, 10.0f));
    EXPECT_FALSE(Shown(CommonConst::UIDieForm));
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 3);
    // The skip raises the highest level together with the current one, from level 2 to 3, just as
    // winning the level would.
    EXPECT_EQ(MapManager::GetInfoByLevelType().MaxPlayerLv, 3);
    ORXNativeInterface::SetInstance(previous);
}

TEST_F(MainScreens, PressesOnTheFieldAimOnlyInPlayAndAHurtFlashesTheScreenRed) {
    StartReturning();
    int starts = 0, ends = 0;
    auto onStart = [&starts](const std::any&) { ++starts; };
    auto onEnd = [&ends](const std::any&) { ++ends; };
    EventUtil::AddListener(GameEventID::StartDrag, onStart);
    EventUtil::AddListener(GameEventID::EndDrag, onEnd);
    GameObject* field = Child(CommonConst::UIMainForm, "Slot_Left");  // an empty spot of the form's own area
    TapOn(field);
    EXPECT_EQ(starts, 0) << "the main layout does not aim";
    TapOn(CommonConst::UIMainForm, "Btn_Start");
    // The counters are cleared because the tap on the start button may itself have been counted.
    // What follows then belongs to the field tap alone.
    starts = ends = 0;
    TapOn(field);
    // One tap is one press and one release, so exactly one StartDrag and one EndDrag are expected.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    auto* flash = Hud()->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(flash, nullptr);
    EventUtil::SendMessage(GameEventID::PlayerGetHurt);
    // The flash is sampled twice: 0.25 s after the hurt its alpha is about 0.25, and at 0.55 s it
    // has faded to 0. The tolerances leave room for the loop's fixed steps.
    Run(0.25f);
    EXPECT_NEAR(flash->color().a, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(flash->color().r, 1.0f);
    Run(0.3f);
    EXPECT_NEAR(flash->color().a, 0.0f, 0.01f);
}

}  // namespace
