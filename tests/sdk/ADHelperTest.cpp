// The scene's ad component: interstitials and rewarded videos for the screens (the no-video tip for any
// outcome but an earned reward), tips in the game's tip form, and the level start and end reports.
#include <gtest/gtest.h>

#include "sdk/ORXSDKCallback.h"

#include <any>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/UIManager.h"
#include "framework/UITip.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"

namespace {

// Follows ADHelper's requests down to the scripted native SDK and the results back up to the
// caller. A test calls the helper, looks at the text of the calls that were sent, lets
// ScriptedNativeInterface deliver a report, and runs a frame before it checks the callback count,
// the tip and whether the game is paused. SetUp creates the one helper instance and the UI manager
// whose tip form the tests read.
class ADHelperTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        engine::GameObject::Create("ADHelper")->AddComponent<ADHelper>();
        // Helper() dereferences the instance unchecked, so a missing one has to stop the test
        // here.
        ASSERT_NE(ADHelper::Instance(), nullptr);
        ASSERT_TRUE(UIManager::GetInstance()->Init());
    }
    static ADHelper& Helper() { return *ADHelper::Instance(); }

    // The text of the game's tip form when it is shown, else nothing.
    static std::string ShownTip() {
        auto* tip = dynamic_cast<UITip*>(UIManager::GetInstance()->FindLoaded(UIManager::TipFormName));
        // A tip form stays loaded after its tip has gone, so being found is not enough: it must
        // also be active to count as shown.
        if (!tip || !tip->gameObject()->activeInHierarchy() || !tip->Text_Tip) return {};
        return tip->Text_Tip->text();
    }
    static std::string NoVideoTip() { return LanguageTool::GetLanguageValue(ADHelper::NoVideoTipKey); }
};

TEST_F(ADHelperTest, PlayIVShowsTheInterstitialByPlacementNameAndCallsBackOnceAfterIt) {
    int calls = 0;
    Helper().PlayIV(
        ORXIVAdPositionName::IV_Outworld_Bonus, [&calls] { ++calls; }, IVType::IV1);
    EXPECT_EQ(Sent("showInterstitialAd("),
              (std::vector<std::string>{"showInterstitialAd(IV_Outworld_Bonus, 0)"}));
    EXPECT_TRUE(Paused());
    // Both close reports come from another thread before the next frame. The callback still has to
    // run just once, and the game leaves its pause by the end of that frame.
    ScriptedNativeInterface::FromThread([] {
        ScriptedNativeInterface::DeliverInterstitialClosed();
        ScriptedNativeInterface::DeliverInterstitialClosed();
    });
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Running());
}

// One way a rewarded video can end: report plays the SDK's side, and the other two fields are what
// must follow. In the cases below it is either one success without a tip or no success with the
// tip.
struct PlayRVCase {
    const char* name;
    std::function<void()> report;
    int successes;
    bool tip;
};
// GoogleTest finds this by the argument's namespace and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const PlayRVCase& c, std::ostream* os) { *os << c.name; }

class ADHelperRewardedTest : public ADHelperTest, public ::testing::WithParamInterface<PlayRVCase> {};

TEST_P(ADHelperRewardedTest, OnlyAnEarnedRewardRunsTheSuccessAnythingElseShowsTheNoVideoTip) {
    const PlayRVCase& c = GetParam();
    int successes = 0;
    Helper().PlayRV(ORXRVPositionName::Get_Magic, [&successes] { ++successes; });
    EXPECT_EQ(Sent("showRewardAd("), (std::vector<std::string>{"showRewardAd(Get_Magic, -1)"}));
    EXPECT_TRUE(Paused());
    c.report();
    Frame();
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(ShownTip(), c.tip ? NoVideoTip() : std::string());
    EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ADHelperRewardedTest,
    ::testing::Values(
        PlayRVCase{"Earned", [] { ScriptedNativeInterface::DeliverReward(true); }, 1, false},
        PlayRVCase{"NotEarned", [] { ScriptedNativeInterface::DeliverReward(false); }, 0, true},
        PlayRVCase{"ShowFailed", [] { ScriptedNativeInterface::DeliverRewardShowFail(); }, 0, true},
        PlayRVCase{"ClosedWithoutAResultAfterTheGrace",
                   [] {
                       // A close without a result does not settle the matter at once, as the
                       // reward may still follow. The clock therefore runs 0.1 s past the grace
                       // time, in steps of 0.02 s, before the no-video tip is expected.
                       ScriptedNativeInterface::DeliverRewardClosed();
                       engine::Engine::RunFor(static_cast<float>(ORXSDKCallback::RewardGraceSeconds) + 0.1f, 0.02f);
                   },
                   0, true},
        PlayRVCase{"EarnedTwiceFromTheSDKThread",
                   [] {
                       // Two earned reports for a single request must pay only once.
                       ScriptedNativeInterface::FromThread([] {
                           ScriptedNativeInterface::DeliverReward(true);
                           ScriptedNativeInterface::DeliverReward(true);
                       });
                   },
                   1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ADHelperTest, WithAdsOffBothAdsCompleteAtOnce) {
    UserInfo::SetIsAD(false);
    int ivCalls = 0, successes = 0;
    Helper().PlayIV(
        ORXIVAdPositionName::IV_Back, [&ivCalls] { ++ivCalls; }, IVType::IV2);
    Helper().PlayRV(ORXRVPositionName::Get_Skip, [&successes] { ++successes; });
    // No frame has run since the requests, so both callbacks must have been called inside PlayIV
    // and PlayRV themselves.
    EXPECT_EQ(ivCalls, 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Sent("show").empty());
    EXPECT_EQ(ShownTip(), "");
}

TEST_F(ADHelperTest, TipsOpenTheGamesTipFormOutsideTheRewardModuleOnly) {
    Helper().ShowTipByStr("Coins added");
    EXPECT_EQ(ShownTip(), "Coins added");
    // Runs just past the display time. The tip must be gone here, or the empty text expected
    // further down would prove nothing about the reward module.
    engine::Engine::RunFor(UITip::ShowSeconds + 0.1f, kStep);
    EXPECT_EQ(ShownTip(), "");

    // Inside the module's screens the module shows its own tip.
    SDKUtilityTool::IsInMMO = true;
    Helper().ShowTipByStr("Inside");
    Helper().ShowTip(std::string(ADHelper::NoVideoTipKey));
    EXPECT_EQ(ShownTip(), "");
}

TEST_F(ADHelperTest, LevelReportsCarryTheRememberedLevelNumber) {
    int enterEvents = 0;
    EventUtil::AddListener(GameEventID::EnterLv, [&enterEvents](const std::any& a) {
        EXPECT_FALSE(a.has_value());
        ++enterEvents;
    });
    ADHelper& helper = Helper();
    EXPECT_EQ(helper.curLevelNum, -1);
    // The calls map to reports in order: this one gives (-1, 1), level 4 then ends with (4, 0) and
    // (4, 1), which shows that an exit does not forget the number.
    helper.ExitLevel(false);  // before any level: -1
    helper.EnterLevel(4);
    helper.ExitLevel(true);
    helper.ExitLevel(false);
    helper.EnterGameLauncher(9);
    EXPECT_EQ(helper.launcherLevelNum, 9);
    // Leaving the launcher reports (4, 3), with the remembered level and not the launcher's 9, and
    // only then resets both numbers; the last exit therefore carries -1 again.
    helper.ExitGameLauncher();
    EXPECT_EQ(helper.curLevelNum, -1);
    EXPECT_EQ(helper.launcherLevelNum, 0);
    helper.ExitLevel(true);

    // One event for the whole sequence, although both a level and the launcher were entered.
    EXPECT_EQ(enterEvents, 1);
    EXPECT_EQ(Sent("Level"),
              (std::vector<std::string>{"LevelEnd(-1, 1)", "LevelStart(4)", "LevelEnd(4, 0)",
                                        "LevelEnd(4, 1)", "LevelEnd(4, 3)", "LevelEnd(-1, 0)"}));
}

TEST_F(ADHelperTest, FirstInterstitialLevelIsTheRemoteSwitchWithItsDefault) {
    EXPECT_EQ(Helper().firstEnterGameNoIvLvNum(), 2);
    // The switch is read at each call: the same helper answers 2 without a remote value and 5
    // right after one is set.
    mNative->remoteValues["Level_InterSwitch"] = "5";
    EXPECT_EQ(Helper().firstEnterGameNoIvLvNum(), 5);
}

}  // namespace
