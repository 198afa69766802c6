// The facade's start-up hand-shake: the game waits for the SDK's init report (success or failure, from
// the SDK's own thread), the reward module is switched and started, and its loading screen releases the
// game's start-up once. Also the focus listener, the common report, the function switches and the
// module's enter, exit and invited events.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "engine/core/Log.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIManager.h"
#include "sdk/SDKUtilityTool.h"

using engine::Engine;

namespace {

class FacadeStartupTest : public FacadeTest {
protected:
    void StartSDK() {
        SDKUtilityTool::InitSDK([this] { ++mContinued; });
    }
    static MMOUILoading* Loading() { return MMOModule::Instance()->UIMgr()->GetUI<MMOUILoading>(); }
    // Runs the loading screen's first fill (10 s on a first launch) and a little more.
    static void RunFirstFill() { Engine::RunFor(MMOUILoading::FirstFillDuration + 0.1f, kStep); }

    int mContinued = 0;
};

enum class InitReport { Success, Failure, Both };

class FacadeStartupReportTest : public FacadeStartupTest, public ::testing::WithParamInterface<InitReport> {};

TEST_P(FacadeStartupReportTest, AnyInitReportFromTheSDKThreadStartsTheModuleAndReleasesTheGameOnce) {
    StartSDK();
    EXPECT_EQ(Sent("Init").size(), 1u);
    Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(mContinued, 0);  // no time-out: the game waits for the SDK
    EXPECT_TRUE(Sent("SetFunctionSwitchCalllback").empty());

    const InitReport report = GetParam();
    ScriptedNativeInterface::FromThread([report] {
        if (report != InitReport::Failure) ScriptedNativeInterface::DeliverInitSuccess();
        if (report != InitReport::Success) ScriptedNativeInterface::DeliverInitFail();
    });
    EXPECT_TRUE(Sent("SetFunctionSwitchCalllback").empty());  // nothing before the main thread's frame
    Frame();

    // The module: off with keep-loading on, its loading screen open, the switches asked for once.
    const MMOConstConfig* config = MMOConstConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsEnabled);
    EXPECT_TRUE(config->KeepLoading);
    EXPECT_TRUE(Loading()->IsOpened());
    EXPECT_EQ(Sent("SetFunctionSwitchCalllback"),
              (std::vector<std::string>{
                  "SetFunctionSwitchCalllback(Function_wangz+Function_bing+Function_IP+Function_name+"
                  "Function_other1, null)"}));
    EXPECT_EQ(mContinued, 0);

    // The loading screen fills, then releases the game's start-up and, through the start-of-game hook,
    // completes its bar and closes.
    RunFirstFill();
    EXPECT_EQ(mContinued, 1);
    Engine::RunFor(MMOUILoading::FinishDuration + 0.1f, kStep);
    EXPECT_FALSE(Loading()->IsOpened());
    Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(mContinued, 1);
    EXPECT_EQ(Sent("SetFunctionSwitchCalllback").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Reports, FacadeStartupReportTest,
                         ::testing::Values(InitReport::Success, InitReport::Failure, InitReport::Both),
                         [](const auto& info) {
                             switch (info.param) {
                                 case InitReport::Success:
                                     return "Success";
                                 case InitReport::Failure:
                                     return "Failure";
                                 default:
                                     return "SuccessThenFailure";
                             }
                         });

TEST_F(FacadeStartupTest, LoadingOverReportedTwiceRunsTheGamesStartUpOnce) {
    StartSDK();
    ScriptedNativeInterface::DeliverInitFail();
    Frame();
    std::function<void()> initOver = Loading()->DelInitOver;
    ASSERT_TRUE(initOver);
    engine::LogCapture log;
    initOver();
    initOver();
    EXPECT_EQ(mContinued, 1);
    EXPECT_TRUE(log.Contains(SDKUtilityTool::InitTwiceLine, engine::LogLevel::Warning));
}

TEST_F(FacadeStartupTest, ASecondInitSDKReplacesTheContinuationButStartsTheSDKOnce) {
    int first = 0;
    SDKUtilityTool::InitSDK([&first] { ++first; });
    StartSDK();
    ScriptedNativeInterface::DeliverInitSuccess();
    Frame();
    RunFirstFill();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(mContinued, 1);
    EXPECT_EQ(Sent("Init").size(), 1u);
}

TEST_F(FacadeStartupTest, FocusReportsFromTheSDKThreadPauseAndResumeTheGameOnTheMainThread) {
    StartSDK();
    ScriptedNativeInterface::FromThread(&ScriptedNativeInterface::DeliverPause);
    EXPECT_TRUE(Running());  // not before the main thread's frame
    Frame();
    EXPECT_TRUE(Paused());
    ScriptedNativeInterface::FromThread(&ScriptedNativeInterface::DeliverResume);
    Frame();
    EXPECT_TRUE(Running());
}

struct CommonCase {
    const char* name;
    int code;
    bool newPlayer;
    const char* remoteGroup;  // remote ABTest_Group, or null for none
    bool isInit;
    std::vector<std::string> events;
};
void PrintTo(const CommonCase& c, std::ostream* os) { *os << c.name; }

class FacadeCommonTest : public FacadeStartupTest, public ::testing::WithParamInterface<CommonCase> {};

TEST_P(FacadeCommonTest, TheCommonReportIsHandledOnceOnTheMainThread) {
    const CommonCase& c = GetParam();
    UserInfo::SetIsNewPlyaer(c.newPlayer);
    if (c.remoteGroup) mNative->remoteValues["ABTest_Group"] = c.remoteGroup;
    StartSDK();
    ScriptedNativeInterface::FromThread([&c] { ScriptedNativeInterface::DeliverCommon(c.code, "msg"); });
    EXPECT_FALSE(SDKUtilityTool::IsINIT());
    Frame();
    EXPECT_EQ(SDKUtilityTool::IsINIT(), c.isInit);
    EXPECT_EQ(Sent("onEvent("), c.events);
    EXPECT_FALSE(UserInfo::IsNewPlyaer());
    // The saved-progress facade reads the same flag.
    EXPECT_EQ(UserInfo::mIsSDKInit(), c.isInit);

    // A later report is ignored.
    ScriptedNativeInterface::DeliverCommon(c.code == 990001 ? 990002 : 990001, "again");
    Frame();
    EXPECT_EQ(SDKUtilityTool::IsINIT(), c.isInit);
    EXPECT_EQ(Sent("onEvent("), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacadeCommonTest,
    ::testing::Values(CommonCase{"ArrivedNewPlayerGroupA",
                                 990001,
                                 true,
                                 nullptr,
                                 true,
                                 {"onEvent(Online_Param_Get)", "onEvent(ABTest_GroupA)"}},
                      CommonCase{"ArrivedNewPlayerGroupB",
                                 990001,
                                 true,
                                 "1",
                                 true,
                                 {"onEvent(Online_Param_Get)", "onEvent(ABTest_GroupB)"}},
                      CommonCase{"ArrivedOldPlayer", 990001, false, "1", true, {"onEvent(Online_Param_Get)"}},
                      CommonCase{"FailedNewPlayerIsGroupA",
                                 990002,
                                 true,
                                 "1",
                                 false,
                                 {"onEvent(Online_Param_Failed)", "onEvent(ABTest_GroupA)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A common report of a code the game does not handle leaves the common callback waiting: the remote
// parameters' report that follows is handled (the online level list becomes readable).
TEST_F(FacadeStartupTest, ACommonReportOfAnUnhandledCodeLeavesTheCallbackForTheParametersReport) {
    StartSDK();
    ScriptedNativeInterface::FromThread([] { ScriptedNativeInterface::DeliverCommon(123, "something else"); });
    Frame();
    EXPECT_FALSE(SDKUtilityTool::IsINIT());
    EXPECT_TRUE(Sent("onEvent(").empty());
    ScriptedNativeInterface::FromThread([] { ScriptedNativeInterface::DeliverCommon(990001, "params"); });
    Frame();
    EXPECT_TRUE(SDKUtilityTool::IsINIT());
    EXPECT_TRUE(UserInfo::mIsSDKInit());
}

struct SwitchCase {
    const char* name;
    const char* key;
    bool value;
    bool userSourceFlag;
    int outcoinEvents;
    std::vector<std::string> moduleEvents;
    bool ip;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class FacadeSwitchTest : public FacadeStartupTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FacadeSwitchTest, FunctionSwitchesFromTheSDKThreadSetTheFlagsOnTheMainThread) {
    const SwitchCase& c = GetParam();
    int outcoin = 0;
    EventUtil::AddListener(UIEventID::ChangeOutcoin, [&outcoin](const std::any&) { ++outcoin; });
    StartSDK();
    ScriptedNativeInterface::DeliverInitSuccess();
    Frame();
    mNative->ClearCalls();

    ScriptedNativeInterface::FromThread(
        [&c] { ScriptedNativeInterface::DeliverFunctionSwitch(c.key, c.value); });
    EXPECT_FALSE(SDKUtilityTool::mUserSourceActive);
    Frame();
    EXPECT_EQ(SDKUtilityTool::mUserSourceActive, c.userSourceFlag);
    EXPECT_EQ(SDKUtilityTool::IsIP(), c.ip);
    EXPECT_EQ(outcoin, c.outcoinEvents);
    EXPECT_EQ(Sent("onEvent("), c.moduleEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacadeSwitchTest,
    ::testing::Values(
        SwitchCase{
            "WangzOn", "Function_wangz", true, true, 1, {"onEvent(Outcoin_True, Outcoin_, Outcoin_)"}, false},
        SwitchCase{"WangzOff",
                   "Function_wangz",
                   false,
                   false,
                   0,
                   {"onEvent(Outcoin_False, Outcoin_, Outcoin_)"},
                   false},
        SwitchCase{"BingIgnoredForOutcoin", "Function_bing", true, false, 0, {}, false},
        SwitchCase{"IP", "Function_IP", true, false, 0, {}, true},
        SwitchCase{"OtherSwitch", "Function_other1", true, false, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeStartupTest, UserSourceNeedsAStoreChannelAndTheFlagAndLogsEveryRead) {
    struct Case {
        const char* channel;
        bool flag;
        bool expected;
    };
    const Case cases[] = {{"GooglePlay", true, true},
                          {"AppStore_GB", true, true},
                          {"AppStore_CN", true, false},
                          {"", true, false},
                          {"GooglePlay", false, false}};
    for (const Case& c : cases) {
        mNative->channel = c.channel;
        SDKUtilityTool::mUserSourceActive = c.flag;
        engine::LogCapture log;
        EXPECT_EQ(SDKUtilityTool::IsUserSource(), c.expected) << c.channel << " " << c.flag;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    // The module's agent asks the same question once the facade has started.
    SDKUtilityTool::mUserSourceActive = true;
    mNative->channel = "AppStore_CN";
    StartSDK();
    EXPECT_FALSE(MMOManager::Instance()->IsMMOUser());
    mNative->channel = "GooglePlay";
    EXPECT_TRUE(MMOManager::Instance()->IsMMOUser());
}

TEST_F(FacadeStartupTest, ModuleEnterExitAndInvitedReachTheEventBus) {
    std::vector<bool> entered;
    int outcoin = 0;
    EventUtil::AddListener(GameEventID::EnterMMO,
                           [&entered](const std::any& a) { entered.push_back(std::any_cast<bool>(a)); });
    EventUtil::AddListener(UIEventID::ChangeOutcoin, [&outcoin](const std::any&) { ++outcoin; });
    StartSDK();
    ScriptedNativeInterface::DeliverInitSuccess();
    Frame();

    MMOModule* module = MMOModule::Instance();
    module->OnEnter.Invoke();
    EXPECT_TRUE(SDKUtilityTool::IsInMMO);
    module->OnExit.Invoke();
    EXPECT_FALSE(SDKUtilityTool::IsInMMO);
    module->OnInvited.Invoke();
    EXPECT_EQ(entered, (std::vector<bool>{true, false}));
    EXPECT_EQ(outcoin, 1);
}

}  // namespace
