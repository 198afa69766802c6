/*
 * Turns the reward module's requests into calls on the game's coin record, event bus, UI, audio
 * and SDK. Ads and the user-source flag go through static hooks, each tested before it is called,
 * while events, settings and sharing go straight to ORXSDKManager. Placement and setting names
 * arrive as text and must parse to an enum member before they travel further.
 */
#include "sdk/MMOManager.h"

#include <any>

#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/UIManager.h"
#include "sdk/ORXParams.h"
#include "sdk/ORXSDKManager.h"

int MMOManager::Diamond() { return UserInfo::Key(); }

void MMOManager::SetDiamond(int pValue) { UserInfo::SetKey(pValue); }

int MMOManager::Level() { return UserInfo::MMOLevel(); }

bool MMOManager::IsMMOUser() { return mIsUserSource && mIsUserSource(); }

// The two branches are not mirror images: closing the movie brings back the music and the banner
// but does not ask for the native ad again.
void MMOManager::MovieShow(bool pShow) {
    EventUtil::SendMessage(GameEventID::EnterMMO, std::any(pShow));
    UIManager::GetInstance()->SetUIActive(!pShow);
    if (pShow) {
        AudioManager::StopBackground();
        if (mHideNative) mHideNative(std::string(NativeAdPlacement));
        if (mShowBanner) mShowBanner(false, ORXBannerAlign::BannerCenterBottomAlign);
    } else {
        AudioManager::ResumePlayBackground();
        if (mShowBanner) mShowBanner(true, ORXBannerAlign::BannerCenterBottomAlign);
    }
}

void MMOManager::OverrideData() { StorageBase<UserData>::Load(); }

// A balance of 30 with a count of 5 becomes 35; a negative count lowers it, as nothing here clamps
// the sum.
void MMOManager::GetBonus(engine::Vector3 /*pPos*/, int pCount) {
    UserInfo::SetKey(UserInfo::Key() + pCount);
}

// Both early exits call the result callback with false before returning, so the caller always gets
// an answer when no hook is reached. Otherwise the callback is moved into the hook, which alone is
// then responsible for reporting.
void MMOManager::ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) {
    ORXRVPositionName position{};
    if (!engine::EnumParse(pPos, position)) {
        engine::Log::Error(std::string(UnknownPlacementText) + pPos);
        if (pDelResult) pDelResult(false);
        return;
    }
    if (!mPlayRewardAd) {
        engine::Log::Warning(NoRewardAdText);
        if (pDelResult) pDelResult(false);
        return;
    }
    mPlayRewardAd(position, std::move(pDelResult));
}

// There is no callback, so the caller cannot tell an unknown name or an unset hook from an ad that
// was requested.
void MMOManager::ShowIV(const std::string& pPos) {
    ORXIVAdPositionName position{};
    if (!engine::EnumParse(pPos, position)) {
        engine::Log::Error(std::string(UnknownPlacementText) + pPos);
        return;
    }
    if (mPlayInterstitialAd) mPlayInterstitialAd(position, IVType::IV1);
}

void MMOManager::LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) {
    ORXSDKManager::Instance()->LogEvent(pEvent, pKey, pValue);
}

std::string MMOManager::GetConfig(const std::string& pKey) {
    ORXParamKey key{};
    if (!engine::EnumParse(pKey, key)) {
        engine::Log::Error(std::string(UnknownConfigKeyText) + pKey);
        return {};
    }
    return ORXSDKManager::Instance()->GetConfigStr(key);
}

void MMOManager::Share(const std::string& pContent) { ORXSDKManager::Instance()->Share(pContent); }

// The hooks are static and outlive any single instance, so one test's wiring would otherwise carry
// over into the next.
void MMOManager::ResetForTests() {
    mIsUserSource = nullptr;
    mHideNative = nullptr;
    mShowBanner = nullptr;
    mPlayRewardAd = nullptr;
    mPlayInterstitialAd = nullptr;
}
