// Ads through the facade: the game is paused (music stopped, time scale 0) from the request until the
// SDK reports the end, the caller's callback runs exactly once on the main thread and before the resume,
// however the SDK reports (twice, from its own thread, a close without a result); ads off and all ads
// off complete at once.
#include <gtest/gtest.h>

#include "sdk/ORXSDKCallback.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "engine/core/Log.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/SDKUtilityTool.h"

namespace {

class FacadeAdsTest : public FacadeTest {};

struct IVCase {
    const char* name;
    std::function<void()> report;
};
void PrintTo(const IVCase& c, std::ostream* os) { *os << c.name; }

class FacadeInterstitialTest : public FacadeAdsTest, public ::testing::WithParamInterface<IVCase> {};

TEST_P(FacadeInterstitialTest, PausesWhileShowingThenRunsTheCallbackOnceAndResumes) {
    int calls = 0;
    bool pausedInCallback = false;
    SDKUtilityTool::PlayInterstitialAd(
        ORXIVAdPositionName::IV_Back,
        [&] {
            ++calls;
            pausedInCallback = Paused();
        },
        IVType::IV2);
    EXPECT_EQ(Sent("showInterstitialAd("), (std::vector<std::string>{"showInterstitialAd(IV_Back, 1)"}));
    EXPECT_TRUE(Paused());
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(calls, 0);

    GetParam().report();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pausedInCallback);
    EXPECT_TRUE(Running());
    engine::Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FacadeInterstitialTest,
    ::testing::Values(IVCase{"Closed", [] { ScriptedNativeInterface::DeliverInterstitialClosed(); }},
                      IVCase{"ShowFailed", [] { ScriptedNativeInterface::DeliverInterstitialShowFail(57); }},
                      IVCase{"ClosedTwice",
                             [] {
                                 ScriptedNativeInterface::DeliverInterstitialClosed();
                                 ScriptedNativeInterface::DeliverInterstitialClosed();
                             }},
                      IVCase{"ShowFailedThenClosedFromTheSDKThread",
                             [] {
                                 ScriptedNativeInterface::FromThread([] {
                                     ScriptedNativeInterface::DeliverInterstitialShowFail(58);
                                     ScriptedNativeInterface::DeliverInterstitialClosed();
                                 });
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RVCase {
    const char* name;
    std::function<void()> report;
    std::vector<bool> results;
    int failures;
};
void PrintTo(const RVCase& c, std::ostream* os) { *os << c.name; }

class FacadeRewardedTest : public FacadeAdsTest, public ::testing::WithParamInterface<RVCase> {};

TEST_P(FacadeRewardedTest, PausesWhileShowingThenCompletesOnceAndResumes) {
    const RVCase& c = GetParam();
    std::vector<bool> results;
    int failures = 0;
    bool pausedInCallback = false;
    SDKUtilityTool::PlayRewardAd(
        ORXRVPositionName::RV_GetDoubleCoin,
        [&](bool isReward) {
            results.push_back(isReward);
            pausedInCallback = Paused();
        },
        [&] {
            ++failures;
            pausedInCallback = Paused();
        });
    EXPECT_EQ(mNative->Calls(),
              (std::vector<std::string>{"SetShowSDKToast(true)", "showRewardAd(RV_GetDoubleCoin, -1)"}));
    EXPECT_TRUE(Paused());

    c.report();
    Frame();
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(failures, c.failures);
    EXPECT_TRUE(pausedInCallback);
    EXPECT_TRUE(Running());
    engine::Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(failures, c.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FacadeRewardedTest,
    ::testing::Values(RVCase{"Earned", [] { ScriptedNativeInterface::DeliverReward(true); }, {true}, 0},
                      RVCase{"NotEarned", [] { ScriptedNativeInterface::DeliverReward(false); }, {false}, 0},
                      RVCase{"ShowFailed", [] { ScriptedNativeInterface::DeliverRewardShowFail(); }, {}, 1},
                      RVCase{"ClosedWithoutAResultIsNotEarned",
                             [] {
                                 ScriptedNativeInterface::DeliverRewardClosed();
                                 engine::Engine::RunFor(static_cast<float>(ORXSDKCallback::RewardGraceSeconds) + 0.1f,
                                                        0.02f);
                             },
                             {false},
                             0},
                      RVCase{"EarnedThenClosed",
                             [] {
                                 ScriptedNativeInterface::DeliverReward(true);
                                 ScriptedNativeInterface::DeliverRewardClosed();
                             },
                             {true},
                             0},
                      RVCase{"EarnedTwiceAndShowFailedFromTheSDKThread",
                             [] {
                                 ScriptedNativeInterface::FromThread([] {
                                     ScriptedNativeInterface::DeliverReward(true);
                                     ScriptedNativeInterface::DeliverReward(true);
                                     ScriptedNativeInterface::DeliverRewardShowFail();
                                 });
                             },
                             {true},
                             0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacadeAdsTest, ANullOrFailingCallbackStillResumesTheGame) {
    SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName::IV_Fail, nullptr, IVType::IV1);
    ScriptedNativeInterface::DeliverInterstitialClosed();
    Frame();
    EXPECT_TRUE(Running());

    engine::LogCapture log;
    SDKUtilityTool::PlayRewardAd(
        ORXRVPositionName::RV_Get_Skin, [](bool) { throw std::runtime_error("broken screen"); }, nullptr);
    ScriptedNativeInterface::DeliverReward(true);
    Frame();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(log.Contains("broken screen", engine::LogLevel::Error));
}

TEST_F(FacadeAdsTest, WithAdsOffEveryRequestCompletesAtOnceWithoutPauseOrSDKCall) {
    UserInfo::SetIsAD(false);
    mNative->nativeReady = true;
    int ivCalls = 0, failures = 0;
    std::vector<bool> results;
    SDKUtilityTool::PlayInterstitialAd(
        ORXIVAdPositionName::IV_Success, [&] { ++ivCalls; }, IVType::IV1);
    SDKUtilityTool::PlayRewardAd(
        ORXRVPositionName::RV_Get_Skip, [&](bool r) { results.push_back(r); }, [&] { ++failures; });
    EXPECT_EQ(ivCalls, 1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Running());

    SDKUtilityTool::ShowBanner(true, ORXBannerAlign::BannerCenterBottomAlign);
    SDKUtilityTool::ShowNative(true, nullptr, nullptr, "pos");
    EXPECT_FALSE(SDKUtilityTool::IsCanShowNative());
    EXPECT_EQ(mNative->Calls(),
              (std::vector<std::string>{"hideBannerAd()", "RemoveNativeAd()", "RemoveNativeAd()"}));
}

TEST_F(FacadeAdsTest, WithAllAdsOffAtTheManagerRequestsCompleteAndResumeWithinTheCall) {
    ORXSDKManager::Instance()->SetIsNoAllAD(true);
    mNative->ClearCalls();
    int ivCalls = 0;
    std::vector<bool> results;
    bool pausedInCallback = false;
    SDKUtilityTool::PlayInterstitialAd(
        ORXIVAdPositionName::IV_Retry, [&] { ++ivCalls; }, IVType::IV1);
    SDKUtilityTool::PlayRewardAd(
        ORXRVPositionName::RV_Get_Revive,
        [&](bool r) {
            results.push_back(r);
            pausedInCallback = Paused();
        },
        nullptr);
    EXPECT_EQ(ivCalls, 1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_TRUE(pausedInCallback);
    EXPECT_TRUE(Running());
    SDKUtilityTool::ShowBanner(true, ORXBannerAlign::BannerCenterTopAlign);
    SDKUtilityTool::ShowNative(true, nullptr, nullptr, "pos");
    EXPECT_EQ(mNative->Calls(), std::vector<std::string>{});
}

TEST_F(FacadeAdsTest, BannerNativeAndReadinessReachTheSDKWithAdsOn) {
    mNative->nativeReady = true;
    mNative->interstitialReady = true;
    SDKUtilityTool::ShowBanner(true, ORXBannerAlign::BannerCenterTopAlign);
    SDKUtilityTool::ShowBanner(false, ORXBannerAlign::BannerCenterTopAlign);
    SDKUtilityTool::ShowNative(true, nullptr, nullptr, "MMO_Native");
    SDKUtilityTool::ShowNative(false, nullptr, nullptr, "MMO_Native");
    EXPECT_TRUE(SDKUtilityTool::IsCanShowNative());
    EXPECT_TRUE(SDKUtilityTool::IsCanShowIV());
    EXPECT_EQ(mNative->Calls(),
              (std::vector<std::string>{"showBannerAd(10)", "hideBannerAd()", "ShowNativeAd(MMO_Native)",
                                        "RemoveNativeAd()", "IsReadyNativeAd()", "isInterstitialAdReady()"}));
}

TEST_F(FacadeAdsTest, APauseReportDuringAnAdAndItsResumeDoNotEndTheAdsCallback) {
    int calls = 0;
    SDKUtilityTool::InitSDK([] {});
    SDKUtilityTool::PlayInterstitialAd(
        ORXIVAdPositionName::IV_NextLevel, [&] { ++calls; }, IVType::IV1);
    ScriptedNativeInterface::DeliverPause();
    ScriptedNativeInterface::DeliverResume();
    Frame();
    EXPECT_TRUE(Running());  // focus regained resumes the game on its own
    EXPECT_EQ(calls, 0);
    ScriptedNativeInterface::DeliverInterstitialClosed();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Running());
}

}  // namespace

namespace {

// An ad that the SDK never reports on ends by the safety time-out: the caller hears "not shown" (the
// interstitial's continuation runs, the rewarded video is not earned) and the game resumes.
TEST_F(FacadeAdsTest, AnAdTheSdkNeverReportsOnEndsByTheTimeOutAndTheGameResumes) {
    const double saved = ORXSDKCallback::AdTimeoutSeconds;
    ORXSDKCallback::AdTimeoutSeconds = 5.0;
    int continued = 0;
    std::vector<bool> rewards;
    SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName::IV_Success, [&] { ++continued; }, IVType::IV1);
    engine::Engine::RunFor(4.5f, kStep);
    EXPECT_TRUE(Paused());
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(Running());

    SDKUtilityTool::PlayRewardAd(
        ORXRVPositionName::Get_UnlockProgress, [&](bool earned) { rewards.push_back(earned); }, nullptr);
    engine::Engine::RunFor(4.5f, kStep);
    EXPECT_TRUE(Paused());
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(rewards, (std::vector<bool>{false}));
    EXPECT_TRUE(Running());
    ORXSDKCallback::AdTimeoutSeconds = saved;
}

}  // namespace
