// The SDK manager: its singleton base, what each operation sends to the native back-end (names, keys
// and values as they cross), the single native start, the all-ads switch and the counters it keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "framework/NativeTool.h"
#include "sdk/ORXAndroidCNHide.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/StaticOtherConfig.h"

using engine::Engine;

namespace {

// Adds nothing to SdkTest; UseScripted and mDir, which the tests below use, come from that base.
class ORXSDKManagerTest : public SdkTest {};

// Counts managers by walking the scene trees instead of asking Instance(), so a second manager
// that Instance() would not return still shows up. Instance() places its own manager in the
// persistent scene, so the counts of 1 below hold only while LoadedScenes() lists that scene too.
std::vector<ORXSDKManager*> AllManagers() {
    std::vector<ORXSDKManager*> out;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (ORXSDKManager* m : root->GetComponentsInChildren<ORXSDKManager>(true)) out.push_back(m);
    return out;
}

// The first Instance() call has to build everything: the object, its name, its place in the
// persistent scene and the SDK back-end. The second call must give the same pointer, and the count
// at the end catches an extra manager made on the way.
TEST_F(ORXSDKManagerTest, InstanceCreatesOnePersistentManagerNamedAfterItsType) {
    ORXSDKManager* manager = ORXSDKManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ORXSDKManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "ORXSDKManager");
    EXPECT_EQ(manager->gameObject()->scene(), engine::SceneManager::PersistentScene());
    EXPECT_NE(manager->SDK(), nullptr);
    EXPECT_EQ(AllManagers().size(), 1u);
    // Its creation also made the main-thread queue.
    EXPECT_NE(engine::GameObject::Find("Loom"), nullptr);
}

// The component is added before the first Instance() call, so the search has something to find.
// The SDK check at the end matters because this manager was not built by Instance() and must still
// have its back-end.
TEST_F(ORXSDKManagerTest, InstanceFindsAManagerAlreadyInTheSceneAndMakesNoOther) {
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    ORXSDKManager* existing = placed->AddComponent<ORXSDKManager>();
    EXPECT_EQ(ORXSDKManager::Instance(), existing);
    EXPECT_EQ(AllManagers().size(), 1u);
    EXPECT_EQ(placed->scene(), engine::SceneManager::GetActiveScene());  // a found one is not moved
    ASSERT_NE(existing->SDK(), nullptr);
}

// DestroyImmediate takes the object away within the call, so the second Instance() cannot find the
// old manager even though no frame has passed. The two addresses are not compared, since a new
// object may lawfully reuse the freed memory; the count of 1 is the real check.
TEST_F(ORXSDKManagerTest, InstanceMakesANewManagerAfterTheOldOneIsDestroyed) {
    ORXSDKManager* first = ORXSDKManager::Instance();
    engine::Object::DestroyImmediate(first->gameObject());
    ORXSDKManager* second = ORXSDKManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(AllManagers().size(), 1u);
}

// Each row makes one or more manager calls and lists the exact lines the scripted back-end must
// record for them. Enumerators cross either as names or as integers, and the expected texts fix
// which: IV_Back stays a name, while IV2 becomes 1 and StageBack becomes 3.
TEST_F(ORXSDKManagerTest, OperationsReachTheBackEndWithTheTextsThatCrossTheBridge) {
    auto& native = UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // A row compares the whole list in order, so it fails on an extra call as well as on a missing
    // one. The rewarded row depends on this: the toast switch has to arrive before the ad request.
    const Case cases[] = {
        {"interstitial placement as its name, kind as integer",
         [m] { m->ShowInterstitialAd(ORXIVAdPositionName::IV_Back, nullptr, IVADType::IV2); },
         {"showInterstitialAd(IV_Back, 1)"}},
        {"rewarded: toast switch first, then placement name and item count -1",
         [m] { m->ShowRewardAd(ORXRVPositionName::RV_Get_Revive, nullptr, nullptr, true); },
         {"SetShowSDKToast(true)", "showRewardAd(RV_Get_Revive, -1)"}},
        {"banner", [m] { m->ShowBanner(ORXBannerAlign::BannerCenterBottomAlign); }, {"showBannerAd(34)"}},
        {"hide banner", [m] { m->HideBanner(); }, {"hideBannerAd()"}},
        {"native ad placement text",
         [m] { m->ShowNative(nullptr, nullptr, "native_pos"); },
         {"ShowNativeAd(native_pos)"}},
        {"remove native", [m] { m->RemoveNative(); }, {"RemoveNativeAd()"}},
        {"level start number as decimal text", [m] { m->LevelStart(12); }, {"LevelStart(12)"}},
        {"negative level number", [m] { m->LevelStart(-1); }, {"LevelStart(-1)"}},
        {"level end number and result integer",
         [m] { m->LevelEnd(7, StageResult::StageBack); },
         {"LevelEnd(7, 3)"}},
        {"level end text", [m] { m->LevelEnd("boss", StageResult::StageSucc); }, {"LevelEnd(boss, 0)"}},
        {"event name", [m] { m->LogEvent("Level_Enter"); }, {"onEvent(Level_Enter)"}},
        {"event with one pair",
         [m] { m->LogEvent("magic", "type", "Rock_Water"); },
         {"onEvent(magic, type, Rock_Water)"}},
        {"event with two pairs",
         [m] { m->LogEvent("e", "k1", "v1", "k2", "v2"); },
         {"onEvent(e, k1, v1, k2, v2)"}},
        {"event with a map",
         [m] {
             // The map arrives as one argument in braces. Its pairs are joined by a bare comma,
             // {a=1,b=2}, while separate arguments are joined by a comma and a space, so this line
             // cannot be mistaken for the event with two pairs.
             m->LogEvent("e", ORXEventMap{{"a", "1"}, {"b", "2"}});
         },
         {"onEvent(e, {a=1,b=2})"}},
        {"rewarded button event",
         [m] { m->LogRewardAdBtnShow("RV_GetDoubleCoin"); },
         {"onEvent(rv_ad_button_show, ad_position, RV_GetDoubleCoin)"}},
        {"config key as its name with its integer default",
         [m] { m->GetConfigInt(ORXParamKey::InviteCount); },
         {"GetConfigInt(InviteCount, 20)"}},
        {"config text default",
         [m] { m->GetConfigStr(ORXParamKey::BonusDiamond); },
         {"GetConfigString(BonusDiamond, 5000)"}},
        {"config flag default from an integer",
         [m] { m->GetConfigBool(ORXParamKey::Level_InterSwitch); },
         {"GetConfigBool(Level_InterSwitch, true)"}},
        {"config flag of a text default",
         [m] { m->GetConfigBool(ORXParamKey::ShareContent); },
         {"GetConfigBool(ShareContent, false)"}},
        {"share", [m] { m->Share("join me"); }, {"ShareTxt(join me)"}},
        {"vibration", [m] { m->Shake(1, 0.5f); }, {"shake(1, 0.5)"}},
        {"toast", [m] { m->Toast("hi"); }, {"toast(hi)"}},
        {"review", [m] { m->Review(); }, {"Review()"}},
        {"more games", [m] { m->OpenMoreGame(); }, {"OpenMoreGame()"}},
        {"policy", [m] { m->OpenPolicyPop(); }, {"OpenPolicyPop()"}},
        {"readiness",
         [m] {
             (void)m->IsReadyRewardAd();
             (void)m->IsReadyInterstitialAd();
             (void)m->IsReadyNativeAd();
         },
         {"isRewardAdReady()", "isInterstitialAdReady()", "IsReadyNativeAd()"}},
        {"log switch", [m] { m->SetLogEnable(false); }, {"SetLogEnable(false)"}},
        {"function switches",
         [m] {
             // Several switches cross as one text, joined by a plus sign in the order given here;
             // swapping the two would change the expected line. The missing listener is recorded
             // as null.
             m->SetFunctionSwitchListener({FunctionType::Function_wangz, FunctionType::Function_IP}, nullptr);
         },
         {"SetFunctionSwitchCalllback(Function_wangz+Function_IP, null)"}},
        {"common listener", [m] { m->SetORXCommonCallback(nullptr); }, {"SetSDKCommonCallback(null)"}},
        {"user source",
         [m] { m->SetUserSourceListener(ORXSDKCallback::UserSourceCallback()); },
         {"SetUserSourceCallback(null)"}},
        {"user source with campaign",
         [m] { m->SetUserSourceListener(ORXSDKCallback::UserSourceCampaignCallback()); },
         {"SetUserSourceCallbackWithCampaignName(null)"}},
        {"notification",
         [m] { m->RegistNotification("n1", "body", "2024-01-02", 3, "t", "s"); },
         {"RegistNotification(n1, body, 2024-01-02, 3, t, s)"}},
        {"remove notification", [m] { m->RemoveNotification("n1"); }, {"RemoveNotification(n1)"}},
        {"remove all notifications", [m] { m->RemoveAllNotifications(); }, {"RemoveAllNotifications()"}},
        {"channel", [m] { m->GetChannel(); }, {"GetChannel()"}},
    };
    // The rows share one manager and one back-end, so a setting made by one row stays in force for
    // the rows after it.
    for (const Case& c : cases) {
        // Drops the lines of the row before, and for the first row anything recorded since the
        // manager was requested.
        native.ClearCalls();
        c.call();
        EXPECT_EQ(native.Calls(), c.sent) << c.name;
    }
    // The log switch is static and outlives this test, and one row above called
    // SetLogEnable(false). Turning it on again keeps later tests from losing their log lines.
    StaticOtherConfig::isLogEnabled = true;
}

// Matching is exact and case-sensitive: GooglePlay is found but googleplay gives None. A text need
// not be the enumerator's name, since root means AndroidRoot and the digit text 1 means
// AppStore_GB. Empty and unknown texts fall back to None.
TEST_F(ORXSDKManagerTest, ChannelTextsParseToChannels) {
    auto& native = UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    const std::pair<std::string, AppChannel> cases[] = {
        {"GooglePlay", AppChannel::GooglePlay},
        {"googleplay", AppChannel::None},
        {"root", AppChannel::AndroidRoot},
        {"1", AppChannel::AppStore_GB},
        {"", AppChannel::None},
        {"Nowhere", AppChannel::None},
    };
    for (const auto& [text, channel] : cases) {
        // The scripted answer changes while the manager stays the same, so a manager that kept its
        // first answer would fail at the second row.
        native.channel = text;
        EXPECT_EQ(m->GetChannel(), channel) << text;
    }
}

// InitSDK is called twice in a row. The second call must neither start the native side again nor
// count another login, and its callback is dropped, not queued behind the first.
TEST_F(ORXSDKManagerTest, InitSDKStartsTheNativeSdkOnceAndCountsTheLogin) {
    auto& native = UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    int firstRuns = 0, secondRuns = 0;
    m->InitSDK([&] { ++firstRuns; });
    m->InitSDK([&] { ++secondRuns; });
    EXPECT_EQ(native.CallsStartingWith("Init").size(), 1u);
    // Nothing was cleared since UseScripted, so the exact list also shows that creating the
    // manager sends no call of its own, and that the version and channel calls follow Init.
    EXPECT_EQ(native.Calls(),
              (std::vector<std::string>{"Init()", "SetPluginSDKVersion(1.0.0)", "GetChannel()"}));
    EXPECT_EQ(engine::Prefs::GetInt(ORXSDKManager::LoginCountKey), 1);

    // FromThread waits for its thread, so the report has already arrived when Tick starts. The
    // callback then runs in that frame on the main thread.
    ScriptedNativeInterface::FromThread(ScriptedNativeInterface::DeliverInitSuccess);
    Engine::Tick(0.02f);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
}

// The return value does not tell success from failure: LevelEnd answers true for all four results.
// Only the stored pass counter separates them.
TEST_F(ORXSDKManagerTest, OnlyASuccessfulLevelEndRaisesThePassCounterAndEveryEndAnswersTrue) {
    UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    for (StageResult r : {StageResult::StageFail, StageResult::StageRetry, StageResult::StageBack})
        EXPECT_TRUE(m->LevelEnd(3, r));
    EXPECT_EQ(engine::Prefs::GetInt(ORXSDKManager::PassCountKey), 0);
    EXPECT_TRUE(m->LevelEnd(3, StageResult::StageSucc));
    EXPECT_TRUE(m->LevelEnd("4", StageResult::StageSucc));
    // Two passes: one from the overload that takes a number and one from the overload that takes a
    // text. Both add to the same stored counter.
    EXPECT_EQ(engine::Prefs::GetInt(ORXSDKManager::PassCountKey), 2);
}

// With the switch on, show calls stop in the manager, but their callbacks still run, so game code
// waiting for an ad to finish is not left hanging.
TEST_F(ORXSDKManagerTest, AllAdsOffHidesTheBannerAndCompletesAdsAtOnceWithoutTheSdk) {
    auto& native = UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    m->SetIsNoAllAD(true);
    EXPECT_EQ(native.Calls(), (std::vector<std::string>{"hideBannerAd()"}));
    // Removes the hideBannerAd line that the switch itself caused, so the empty-list check below
    // covers the show calls alone.
    native.ClearCalls();
    int interstitials = 0;
    std::vector<bool> rewards;
    m->ShowBanner(ORXBannerAlign::BannerCenterTopAlign);
    m->ShowNative(nullptr, nullptr, "pos");
    m->ShowInterstitialAd(
        ORXIVAdPositionName::IV_Fail, [&] { ++interstitials; }, IVADType::IV1);
    m->ShowRewardAd(
        ORXRVPositionName::RV_MMO, [&](bool earned) { rewards.push_back(earned); }, nullptr, true);
    // A null completion callback must be accepted on this path as well; the interstitial count
    // below stays at 1.
    m->ShowInterstitialAd(ORXIVAdPositionName::IV_Fail, nullptr, IVADType::IV1);
    // The rewarded call passed true for the toast, yet not even the toast switch may be sent.
    EXPECT_TRUE(native.Calls().empty());
    // No Tick comes before these checks, so the callbacks must have run inside the show calls
    // themselves. The reward counts as earned, and exactly once.
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(rewards, (std::vector<bool>{true}));
}

// The callbacks capture locals by reference, which is sound here because the Tick that runs them
// happens before the test ends.
TEST_F(ORXSDKManagerTest, AnAdCompletesOnTheMainThreadWhenTheSdkReportsFromItsThread) {
    UseScripted();
    ORXSDKManager* m = ORXSDKManager::Instance();
    std::vector<std::string> ran;
    m->ShowInterstitialAd(
        ORXIVAdPositionName::IV_Success, [&] { ran.push_back("interstitial"); }, IVADType::IV1);
    m->ShowRewardAd(
        ORXRVPositionName::RV_GetDoubleCoin,
        [&](bool earned) { ran.push_back(earned ? "earned" : "not earned"); },
        [&] { ran.push_back("failed"); }, false);
    // The rewarded ad gets two reports, the reward and the close, but its callback must run once
    // only. The failure callback must not run at all.
    ScriptedNativeInterface::FromThread([] {
        ScriptedNativeInterface::DeliverInterstitialClosed();
        ScriptedNativeInterface::DeliverReward(true);
        ScriptedNativeInterface::DeliverRewardClosed();
    });
    // The reports are already in, yet nothing may have run: callbacks wait for the next frame and
    // then run in the order of the reports.
    EXPECT_TRUE(ran.empty());
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"interstitial", "earned"}));
}

TEST_F(ORXSDKManagerTest, BrowserLinksGoToThePlatformWithoutTheNativeSide) {
    auto& native = UseScripted();
    auto platform = std::make_unique<engine::TestPlatform>(mDir);
    // Ownership moves into Platform::Set on the next line, so this plain pointer is the way left
    // to read the opened links. It is valid only until the previous platform is put back.
    engine::TestPlatform* test = platform.get();
    auto previous = engine::Platform::Set(std::move(platform));
    ORXSDKManager::Instance()->OpenUrlByBrowser("https://example.org/policy");
    EXPECT_EQ(test->OpenedUrls(), (std::vector<std::string>{"https://example.org/policy"}));
    EXPECT_TRUE(native.Calls().empty());
    // The platform is global, so the earlier one is put back for the tests that follow.
    engine::Platform::Set(std::move(previous));
}

TEST_F(ORXSDKManagerTest, TheFrameworkVibrationReachesTheSdk) {
    auto& native = UseScripted();
    ASSERT_TRUE(NativeTool::SdkShake);
    NativeTool::Shake(2, 1.0f);
    EXPECT_EQ(native.LastCall(), "shake(2, 1)");
}

// The component decides as soon as it is added: activeSelf is read with no frame in between. The
// channel must therefore be set before AddComponent, and each round uses a fresh object.
TEST_F(ORXSDKManagerTest, AChannelOnlyObjectShowsOnGooglePlayAlone) {
    auto& native = UseScripted();
    for (const auto& [channel, shown] : {std::pair{"GooglePlay", true}, std::pair{"AppStore_GB", false}}) {
        native.channel = channel;
        engine::GameObject* go = engine::GameObject::Create(std::string("Only on ") + channel);
        go->AddComponent<ORXAndroidCNHide>();
        EXPECT_EQ(go->activeSelf(), shown) << channel;
    }
}

}  // namespace
