// The game's agent: coins as diamonds, the level, the movie hand-over, ads, analytics, remote
// configuration and sharing.
#include <any>
#include <map>
#include <optional>

#include "RewardsTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/UIManager.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceDefault.h"

namespace {

// The no-device back-end, recording analytics and shares and answering remote values set by the test.
class RecordingBackEnd : public ORXNativeInterfaceDefault {
public:
    // What the agent sent, in order, for the tests to compare.
    std::vector<std::string> events, shares;
    std::map<std::string, std::string> remote;

    using ORXNativeInterfaceDefault::onEvent;

    void onEvent(const std::string& name, const std::string& key, const std::string& value) override {
        // Joined with spaces so that a test can compare a whole event as one string.
        events.push_back(name + " " + key + " " + value);
    }
    void ShareTxt(const std::string& text) override { shares.push_back(text); }
    std::string GetConfigString(const std::string& key, const std::string& fallback) override {
        auto it = remote.find(key);
        // Handing back the fallback for an unknown key lets the agent's own default show through,
        // as with an SDK that has no value.
        return it != remote.end() ? it->second : fallback;
    }
};

class MMOManagerTest : public RewardsTest {
protected:
    MMOManager& Agent() { return *MMOManager::Instance(); }
};

TEST_F(MMOManagerTest, DiamondsAreTheCoinBalance) {
    std::vector<int> coinChanges;
    // any_cast throws if the event carries anything but an int, so the payload type is checked as
    // well.
    EventUtil::AddListener(UIEventID::Coin,
                           [&](const std::any& a) { coinChanges.push_back(std::any_cast<int>(a)); });
    Agent().SetDiamond(10);
    Agent().GetBonus(engine::Vector3(1, 2, 3), 5);
    EXPECT_EQ(Agent().Diamond(), 15);
    EXPECT_EQ(UserInfo::Key(), 15);
    // The event carries the change and not the new balance: 0 to 10 gives 10, then 10 to 15 gives
    // 5.
    EXPECT_EQ(coinChanges, (std::vector<int>{10, 5}));
}

TEST_F(MMOManagerTest, LevelIsTheSavedModuleLevel) {
    // The level of a player who has none saved yet.
    EXPECT_EQ(Agent().Level(), 1);
    UserInfo::SetMMOLevel(7);
    EXPECT_EQ(Agent().Level(), 7);
}

TEST_F(MMOManagerTest, IsMMOUserFollowsTheFacadesUserSourceFlag) {
    // Nothing has been hooked up yet, and the answer is then false.
    EXPECT_FALSE(Agent().IsMMOUser());
    bool userSource = true;
    // Captures the flag by reference, so the change below is seen only if the agent asks the hook
    // on each call and keeps no answer of its own.
    MMOManager::mIsUserSource = [&] { return userSource; };
    EXPECT_TRUE(Agent().IsMMOUser());
    userSource = false;
    EXPECT_FALSE(Agent().IsMMOUser());
}

TEST_F(MMOManagerTest, MovieShowHandsTheScreenOverAndBack) {
    std::vector<bool> entered, banner;
    std::vector<std::string> nativeHidden;
    EventUtil::AddListener(GameEventID::EnterMMO,
                           [&](const std::any& a) { entered.push_back(std::any_cast<bool>(a)); });
    // Has to come first: the canvas whose group is read next belongs to the UI manager.
    ASSERT_TRUE(UIManager::GetInstance()->Init());
    engine::CanvasGroup* ui = UIManager::GetInstance()->UICanvas()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(ui, nullptr);
    MMOManager::mShowBanner = [&](bool show, ORXBannerAlign align) {
        EXPECT_EQ(align, ORXBannerAlign::BannerCenterBottomAlign);
        banner.push_back(show);
    };
    MMOManager::mHideNative = [&](const std::string& placement) { nativeHidden.push_back(placement); };

    engine::GameObject* music = engine::GameObject::Create("Music");
    auto* source = music->AddComponent<engine::AudioSource>();
    // 44100 * 60 samples at 44100 Hz make one minute, so the clip cannot run out by itself and
    // pass for a pause.
    source->SetClip(engine::AudioClip::Create("theme", 44100 * 60, 1, 44100));
    source->Play();
    // The agent is handed no source, so the test makes this one the game's current music.
    AudioManager::musicSource = source;

    Agent().MovieShow(true);
    EXPECT_FALSE(source->isPlaying());
    // The canvas must also stop taking touches, or invisible buttons would still react under the
    // movie.
    EXPECT_FLOAT_EQ(ui->alpha(), 0.0f);
    EXPECT_FALSE(ui->blocksRaycasts());
    Agent().MovieShow(false);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(ui->alpha(), 1.0f);
    EXPECT_TRUE(ui->blocksRaycasts());

    EXPECT_EQ(entered, (std::vector<bool>{true, false}));
    // The banner gets the opposite of the movie flag: hidden while the movie shows, back
    // afterwards.
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
    // One entry for two calls: the native ad is not hidden a second time when the movie ends.
    EXPECT_EQ(nativeHidden, (std::vector<std::string>{std::string(MMOManager::NativeAdPlacement)}));
}

TEST_F(MMOManagerTest, OverrideDataReloadsThePlayerRecordFromTheStore) {
    UserInfo::SetKey(3);
    auto before = StorageBase<UserData>::Instance();
    // Bypasses SetKey, so the store still holds 3. A reload that kept the record in memory would
    // answer 99.
    before->Key = 99;  // changed in memory only
    Agent().OverrideData();
    EXPECT_EQ(UserInfo::Key(), 3);
    // The reload makes a new object, so a pointer taken earlier no longer refers to the current
    // record.
    EXPECT_NE(StorageBase<UserData>::Instance(), before);
}

TEST_F(MMOManagerTest, AdsGoToTheFacadeByPlacementName) {
    std::optional<ORXRVPositionName> rvAt;
    std::optional<ORXIVAdPositionName> ivAt;
    MMOManager::mPlayRewardAd = [&](ORXRVPositionName at, std::function<void(bool)> done) {
        rvAt = at;
        // Answers at once, so the result is already recorded when ShowRV returns.
        done(true);
    };
    MMOManager::mPlayInterstitialAd = [&](ORXIVAdPositionName at, IVType kind) {
        ivAt = at;
        EXPECT_EQ(kind, IVType::IV1);
    };
    std::vector<bool> results;
    Agent().ShowRV("RV_Outworld_GetSkin", [&](bool ok) { results.push_back(ok); });
    Agent().ShowIV("IV_Outworld_Bonus");
    // The text name is matched to the enum value of the same name.
    EXPECT_EQ(rvAt, ORXRVPositionName::RV_Outworld_GetSkin);
    EXPECT_EQ(ivAt, ORXIVAdPositionName::IV_Outworld_Bonus);

    engine::LogCapture log;
    // Cleared so that values left from the valid calls cannot be taken for new ones.
    rvAt.reset();
    ivAt.reset();
    Agent().ShowRV("RV_Nowhere", [&](bool ok) { results.push_back(ok); });
    Agent().ShowIV("IV_Nowhere");
    EXPECT_FALSE(rvAt.has_value());
    EXPECT_FALSE(ivAt.has_value());
    // One error for each unknown name, the video and the interstitial.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // An unknown placement still calls back, with false, so a caller waiting for the video's
    // result is not left hanging.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(MMOManagerTest, AnalyticsConfigurationAndSharingGoThroughTheSDKManager) {
    // The test keeps its own pointer to the back-end so that it can read the records and change
    // remote values after handing it over.
    auto backEnd = std::make_shared<RecordingBackEnd>();
    ORXNativeInterface::SetInstance(backEnd);

    Agent().LogEvent("User_type", "Usertype", "Organic");
    Agent().Share("code 1234");
    EXPECT_EQ(backEnd->events, (std::vector<std::string>{"User_type Usertype Organic"}));
    EXPECT_EQ(backEnd->shares, (std::vector<std::string>{"code 1234"}));

    EXPECT_EQ(Agent().GetConfig("BubbleDelta"), "3");  // the default when the SDK has no value
    backEnd->remote["BubbleDelta"] = "4";
    // The new value is seen at once, so the earlier answer was not cached.
    EXPECT_EQ(Agent().GetConfig("BubbleDelta"), "4");

    engine::LogCapture log;
    // With neither a remote value nor a default the result is an empty string, and the error names
    // the key so that a misspelt one can be found.
    EXPECT_EQ(Agent().GetConfig("NoSuchKey"), "");
    EXPECT_TRUE(log.Contains("NoSuchKey", engine::LogLevel::Error));
}

}  // namespace
