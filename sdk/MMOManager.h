#pragma once
// The game's agent for the reward module: maps each thing the module asks of its host to the game's
// coins (the module's diamonds), its saved progress, the SDK, its UI and its music. The SDK facade makes
// it at start-up and hands it to MMOModule::Init.
//
// The SDK facade's services it reaches are wired at start-up through the hooks below (the facade assigns
// them); until then each gives a safe answer.
#include <functional>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "rewards/IMMOAgent.h"
#include "sdk/ORXSDKEnums.h"

class MMOManager : public Singleton<MMOManager>, public IMMOAgent {
public:
    // The native-ad placement named when the movie asks for the native ad to go away.
    static constexpr std::string_view NativeAdPlacement = "MMO_Native";
    static constexpr std::string_view UnknownPlacementText = "MMOManager: not a placement name: ";
    static constexpr std::string_view UnknownConfigKeyText = "MMOManager: not a remote-configuration key: ";
    static constexpr std::string_view NoRewardAdText =
        "MMOManager: rewarded videos are not wired; reported as not watched";

    // Hooks to the SDK facade (SDKUtilityTool::IsUserSource, ::ShowNative (hide), ::ShowBanner,
    // ::PlayRewardAd and ::PlayInterstitialAd):
    // - mIsUserSource(): the facade's user-source flag; unset: false.
    // - mHideNative(placement): removes the native ad; unset: nothing.
    // - mShowBanner(show, align): shows or hides the banner; unset: nothing.
    // - mPlayRewardAd(placement, result): a rewarded video with its result callback and no show-failed
    //   callback; unset: the result is false at once (logged).
    // - mPlayInterstitialAd(placement, kind): an interstitial without a callback; unset: nothing.
    static inline std::function<bool()> mIsUserSource;
    static inline std::function<void(const std::string&)> mHideNative;
    static inline std::function<void(bool, ORXBannerAlign)> mShowBanner;
    static inline std::function<void(ORXRVPositionName, std::function<void(bool)>)> mPlayRewardAd;
    static inline std::function<void(ORXIVAdPositionName, IVType)> mPlayInterstitialAd;

    // The coin balance (UserInfo::Key).
    int Diamond() override;
    void SetDiamond(int pValue) override;
    // The saved reward-economy level (UserInfo::MMOLevel, 1 when never set).
    int Level() override;
    bool IsMMOUser() override;
    // true: EnterMMO(true) on the event bus, the game's UI hidden and not touchable, music stopped, the
    // native ad removed and the banner hidden; false: EnterMMO(false), UI back, music resumed, banner shown.
    void MovieShow(bool pShow) override;
    // Reloads the player's saved record from the save store (after a cloud restore).
    void OverrideData() override;
    // Adds `pCount` coins; the position plays no part.
    void GetBonus(engine::Vector3 pPos, int pCount) override;
    // `pPos` names an ORXRVPositionName member; another text is logged and reported as not watched.
    void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) override;
    // `pPos` names an ORXIVAdPositionName member; another text is logged and ignored.
    void ShowIV(const std::string& pPos) override;
    void LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) override;
    // `pKey` names an ORXParamKey member: its remote value, or its default; another text is logged and
    // gives no text.
    std::string GetConfig(const std::string& pKey) override;
    void Share(const std::string& pContent) override;

    // Tests only: unwires every hook.
    static void ResetForTests();
};
