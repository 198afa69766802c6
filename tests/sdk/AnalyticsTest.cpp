// The facade's analytics events and remote-configuration getters: what reaches the SDK (event names,
// keys, values as text, level results as integers), how values are read (C locale), and the hooks the
// facade hands the saved progress and the reward module's agent.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "engine/storage/Prefs.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/SDKUtilityTool.h"

namespace {

// Calls the SDKUtilityTool facade and compares the calls that reach the scripted native interface,
// which records them as text. Events run from a table of cases, while the getters are fed through
// the remoteValues map that plays the remote configuration. The last test goes the other way
// round: after InitSDK it uses the hooks in UserInfo and the agent MMOManager, and expects their
// requests to arrive through the same facade.
class AnalyticsTest : public FacadeTest {};

// The sent list is the complete expectation, compared in order and by equality, so an empty list
// means that nothing may reach the SDK.
struct EventCase {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> sent;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsEventTest : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEventTest, ReachesTheSDKWithItsNameKeyAndValue) {
    // The manager is created before the record is cleared, so that calls made by its creation
    // cannot slip into the exact list compared below.
    ORXSDKManager::Instance();
    mNative->ClearCalls();
    GetParam().call();
    EXPECT_EQ(mNative->Calls(), GetParam().sent);
}

// Level ends carry 0 for success, 1 for failure and 3 for going back home, and a level of -1 is
// passed on unchanged. Skills and ad positions go out as their enum names, not as numbers.
INSTANTIATE_TEST_SUITE_P(
    Events, AnalyticsEventTest,
    ::testing::Values(
        EventCase{"LevelStart", [] { SDKUtilityTool::GameStartLogEvent(7); }, {"LevelStart(7)"}},
        EventCase{"LevelSuccess", [] { SDKUtilityTool::GameSuccessLogEvent(7); }, {"LevelEnd(7, 0)"}},
        EventCase{"LevelFail", [] { SDKUtilityTool::GameFailLogEvent(7); }, {"LevelEnd(7, 1)"}},
        EventCase{"LevelBackHome", [] { SDKUtilityTool::Game2HomeLogEvent(-1); }, {"LevelEnd(-1, 3)"}},
        EventCase{"DrawLine",
                  [] { SDKUtilityTool::GameDrawLineLogEvent(12); },
                  {"onEvent(Level_DrawLine, Level, 12)"}},
        EventCase{
            "Replay", [] { SDKUtilityTool::GameReplayLogEvent(3); }, {"onEvent(Level_Retry, Level, 3)"}},
        EventCase{"MagicUnlock",
                  [] { SDKUtilityTool::Magic_UnlockLogEvent(SkillType::Iceultra); },
                  {"onEvent(Magic, magic_type, Iceultra)"}},
        EventCase{"MagicUsed",
                  [] { SDKUtilityTool::Magic_UsedLogEvent(BlendSkillType::Rock_Water); },
                  {"onEvent(Magic, magic_type, Rock_Water)"}},
        EventCase{"RewardedButton",
                  [] { SDKUtilityTool::RewardAdBtnLogEvent(ORXRVPositionName::RV_GetDoubleCoin); },
                  {"onEvent(rv_ad_button_show, ad_position, RV_GetDoubleCoin)"}},
        EventCase{"ReviewOnlyLogs", [] { SDKUtilityTool::Review(); }, {}},
        EventCase{"MoreGame", [] { SDKUtilityTool::MoreGame(); }, {"OpenMoreGame()"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, OnlyALevelSuccessRaisesThePassCounter) {
    SDKUtilityTool::GameSuccessLogEvent(7);
    SDKUtilityTool::Game2HomeLogEvent(7);
    SDKUtilityTool::GameFailLogEvent(7);
    // All three calls above end a level, yet the counter stands at 1. The default of 0 makes a
    // missing key fail.
    EXPECT_EQ(engine::Prefs::GetInt(ORXSDKManager::PassCountKey, 0), 1);
}

class AnalyticsGetterTest : public AnalyticsTest {
protected:
    void Remote(const char* key, const char* value) { mNative->remoteValues[key] = value; }
};

TEST_F(AnalyticsGetterTest, IntBoolFloatAndTextReadsAgainstTheirDefaults) {
    struct Case {
        const char* remote;  // remote text for every key, null for none
        int asInt;           // GetIntByOnline(LineIsTrigger)
        bool asBool;         // GetBoolByOnline(LineIsTrigger)
        float asFloat;       // GetFloatByOnline(BubbleDelta)
    };
    // Defaults hold only for a missing key: BubbleDelta then gives 3, but unreadable text such as
    // "fast", "nan" or "" gives 0. A number must fill the whole text, so "1.5" is 0 as an integer
    // and "1,5" is 0 as a float, not 1; spaces around a float are accepted. Only 1 reads as true,
    // so "2" and "-1" are false.
    const Case cases[] = {
        {nullptr, 0, false, 3.0f}, {"1", 1, true, 1.0f},     {"2", 2, false, 2.0f},
        {"-1", -1, false, -1.0f},  {"1.5", 0, false, 1.5f},  {" 2.25 ", 0, false, 2.25f},
        {"1,5", 0, false, 0.0f},   {"fast", 0, false, 0.0f}, {"nan", 0, false, 0.0f},
        {"", 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Removes the previous row's values, since the row with a null remote needs both keys to
        // be absent.
        mNative->remoteValues.clear();
        if (c.remote) {
            Remote("LineIsTrigger", c.remote);
            Remote("BubbleDelta", c.remote);
        }
        // The null case needs its own text, because a std::string cannot be built from a null
        // pointer.
        const std::string label = c.remote ? c.remote : "(none)";
        EXPECT_EQ(SDKUtilityTool::GetIntByOnline(ORXParamKey::LineIsTrigger), c.asInt) << label;
        EXPECT_EQ(SDKUtilityTool::GetBoolByOnline(ORXParamKey::LineIsTrigger), c.asBool) << label;
        EXPECT_FLOAT_EQ(SDKUtilityTool::GetFloatByOnline(ORXParamKey::BubbleDelta), c.asFloat) << label;
    }
    Remote("OnlineBasicLevels", "3,1,2");
    EXPECT_EQ(SDKUtilityTool::GetStringByOnline(ORXParamKey::OnlineBasicLevels), "3,1,2");
    // One read makes one request to the SDK; the loop above never asks for this key.
    EXPECT_EQ(Sent("GetConfigString(OnlineBasicLevels").size(), 1u);
}

// Under a decimal-comma locale the C library's number parsing stops at the point and reads "1.5"
// as 1, so a getter that depends on the locale fails here.
TEST_F(AnalyticsGetterTest, FloatsReadTheSameUnderADecimalCommaLocale) {
    const char* const commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    // Copied into a string, because later setlocale calls may overwrite the text the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    Remote("BubbleDelta", "1.5");
    const float value = SDKUtilityTool::GetFloatByOnline(ORXParamKey::BubbleDelta);
    // The locale belongs to the whole process, so it is put back before the check and cannot leak
    // into other tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_FLOAT_EQ(value, 1.5f);
    if (!switched) GTEST_LOG_(INFO) << "no decimal-comma locale installed; read under the current one";
}

TEST_F(AnalyticsTest, InitSDKHooksTheSavedProgressAndTheModulesAgentToTheFacade) {
    mNative->remoteValues["OnlineBasicLevels"] = "4,5,1,2,3";
    SDKUtilityTool::InitSDK([] {});
    mNative->ClearCalls();

    // The hook can be called as soon as InitSDK returns, and false shows that returning does not
    // mean the SDK is ready.
    EXPECT_FALSE(UserInfo::mIsSDKInit());
    EXPECT_EQ(UserInfo::mGetOnlineBasicLevels(), "4,5,1,2,3");
    // Acquiring magic 3 in the saved progress alone must send the event, with the magic's name as
    // its value.
    UserInfo::SetAcquiredMagic(3, 100.0f);
    EXPECT_EQ(Sent("onEvent("), (std::vector<std::string>{"onEvent(Magic, magic_type, Ice)"}));

    // The agent's ads go through the facade's pause; its banner and native requests too.
    MMOManager::Instance()->ShowIV("IV_Outworld_Bonus");
    EXPECT_EQ(Sent("showInterstitialAd("),
              (std::vector<std::string>{"showInterstitialAd(IV_Outworld_Bonus, 0)"}));
    EXPECT_TRUE(Paused());
    ScriptedNativeInterface::DeliverInterstitialClosed();
    Frame();
    EXPECT_TRUE(Running());

    // Collecting the results checks their number as well as their value: one entry, true.
    std::vector<bool> results;
    MMOManager::Instance()->ShowRV("RV_Outworld_GetSkin", [&results](bool r) { results.push_back(r); });
    ScriptedNativeInterface::DeliverReward(true);
    Frame();
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(Running());

    mNative->ClearCalls();
    // Showing the movie first removes the native ad and then hides the banner; the whole record is
    // compared, so no other call may appear.
    MMOManager::Instance()->MovieShow(true);
    EXPECT_EQ(mNative->Calls(), (std::vector<std::string>{"RemoveNativeAd()", "hideBannerAd()"}));
}

}  // namespace
