/*
 * Each call of the SDK interface ends in a call on the back-end that Native() returns, except the
 * browser opener, which goes to the engine's platform. Callbacks for ads, user source, function
 * switches and common reports are stored in ORXSDKCallback first, and only then is the back-end
 * told to show or register. The start, focus and reward-click callbacks skip that store and move
 * straight into the back-end. Configuration reads look up the local default, pass it along with
 * the key and return what the back-end answers.
 */
#include "sdk/ORXSDKNative.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKConst.h"
#include "sdk/ORXUtils.h"

namespace {
// Joins the parts into one new string. The parts are views, but a temporary such as
// std::to_string(5) inside the braces lives until the full call expression ends, so it can be
// passed directly.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

// T is deduced from the maker's exact std::function type, so each registration gets the listener
// type its back-end call expects.
template <typename T>
std::shared_ptr<T> MakeProxy(const std::function<std::shared_ptr<T>()>& maker) {
    // An empty std::function throws when called, so an unset maker has to be tested first; it
    // yields a null listener instead.
    return maker ? maker() : nullptr;
}
}  // namespace

ORXSDKNative::ORXSDKNative() {
    // The defaults serve from the start, so a read made before the SDK starts answers them too.
    SetOnlineConfigInit();
}

// Runs from the constructor and again from InitSDK. emplace leaves a key that is already present
// alone, so the second pass adds no duplicates and changes no value.
void ORXSDKNative::SetOnlineConfigInit() {
    for (const auto& [key, value] : ORXParams::DefaultParams()) mDefaultConfig.emplace(key, value);
}

void ORXSDKNative::InitSDK(std::function<void()> _initCallback) {
    SetOnlineConfigInit();
    Native().Init(std::move(_initCallback));
}

void ORXSDKNative::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    Native().SetGameFocusListener(std::move(_gameFocusAction));
}

void ORXSDKNative::SetRewardClickListener(std::function<void()> _rewardClickAction) {
    Native().SetRewardClickListener(std::move(_rewardClickAction));
}

// Maps the back-end's channel text to an AppChannel by name. Text holding a decimal number is
// accepted too and becomes the value with that number; anything else gives None.
AppChannel ORXSDKNative::GetChannel() {
    std::string channel = Native().GetChannel();
    engine::Log::Info(Concat({ChannelPrefix, channel}));
    // The marker is replaced by the enumeration's own name for AndroidRoot, because the parse
    // below matches names exactly and case-sensitively.
    if (channel == RootChannelMarker) channel = engine::EnumName(AppChannel::AndroidRoot);
    AppChannel value = AppChannel::None;
    if (!ORXUtils::TryParseEnum(channel, value)) return AppChannel::None;
    return value;
}

void ORXSDKNative::RemoveNativeAd() { Native().RemoveNativeAd(); }
bool ORXSDKNative::IsReadyNativeAd() { return Native().IsReadyNativeAd(); }

void ORXSDKNative::ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam,
                                const std::string& pAdPos) {
    Native().ShowNativeAd(pRect, pCam, pAdPos);
}

void ORXSDKNative::ShowBanner(ORXBannerAlign _bannerAlign) { Native().showBannerAd(_bannerAlign); }
void ORXSDKNative::HideBanner() { Native().hideBannerAd(); }

// The callback is stored before the show call, so a report that arrives while the ad is still
// being opened already finds it. The back-end receives only the placement's name and the ad type,
// never the callback.
void ORXSDKNative::ShowInterstitialAd(ORXIVAdPositionName _adPos, std::function<void()> _callback,
                                      IVADType _IvType) {
    ORXSDKCallback::SetInterstitialCallback(std::move(_callback));
    Native().showInterstitialAd(engine::EnumName(_adPos), _IvType);
}

// Both outcomes are stored together in one step before the ad is requested, so the reward callback
// and the failure callback belong to the same request.
void ORXSDKNative::ShowRewardAd(ORXRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                                std::function<void()> _showFailedCallback) {
    ORXSDKCallback::SetRewardCallbacks(std::move(_rewardCallback), std::move(_showFailedCallback));
    Native().showRewardAd(engine::EnumName(_adPos), -1);
}

void ORXSDKNative::SetShowSDKToast(bool _useSDKToast) { Native().SetShowSDKToast(_useSDKToast); }
bool ORXSDKNative::IsReadyRewardAd() { return Native().isRewardAdReady(); }
bool ORXSDKNative::IsReadyInterstitialAd() { return Native().isInterstitialAdReady(); }

void ORXSDKNative::LogEvent(const std::string& _eventSort) {
    ORXDebugger::LogDebug(Concat({LogEventPrefix, _eventSort}));
    Native().onEvent(_eventSort);
}

// With event shop, key item and value 3 the debug line reads "LogEvent: shop key: item value: 3".
void ORXSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key,
                            const std::string& _value) {
    ORXDebugger::LogDebug(Concat({LogEventPrefix, _eventSort, KeySeparator, _key, ValueSeparator, _value}));
    Native().onEvent(_eventSort, _key, _value);
}

void ORXSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key01,
                            const std::string& _value01, const std::string& _key02,
                            const std::string& _value02) {
    ORXDebugger::LogDebug(Concat({LogEventPrefix, _eventSort, KeySeparator, _key01, ValueSeparator, _value01,
                                  KeySeparator, _key02, ValueSeparator, _value02}));
    Native().onEvent(_eventSort, _key01, _value01, _key02, _value02);
}

// The debug line gives only the number of entries, not their contents; the whole map still goes to
// the back-end.
void ORXSDKNative::LogEvent(const std::string& _eventSort, const ORXEventMap& _eventDic) {
    ORXDebugger::LogDebug(
        Concat({LogEventPrefix, _eventSort, CountSeparator, std::to_string(_eventDic.size())}));
    Native().onEvent(_eventSort, _eventDic);
}

// The number crosses as decimal text, so level 12 and the text "12" reach the back-end as the same
// call.
void ORXSDKNative::LevelStart(int _level) {
    std::string level = std::to_string(_level);
    ORXDebugger::LogDebug(Concat({LevelStartPrefix, level}));
    Native().LevelStart(level);
}

void ORXSDKNative::LevelStart(const std::string& _level) {
    ORXDebugger::LogDebug(Concat({LevelStartPrefix, _level}));
    Native().LevelStart(_level);
}

// The back-end call gives nothing back here, so the result is a fixed true and says nothing about
// how the report went.
bool ORXSDKNative::LevelEnd(int _level, StageResult _stageResult) {
    std::string level = std::to_string(_level);
    ORXDebugger::LogDebug(Concat({LevelEndPrefix, level, ResultSeparator, engine::EnumName(_stageResult)}));
    Native().LevelEnd(level, _stageResult);
    return true;
}

bool ORXSDKNative::LevelEnd(const std::string& _level, StageResult _stageResult) {
    ORXDebugger::LogDebug(Concat({LevelEndPrefix, _level, ResultSeparator, engine::EnumName(_stageResult)}));
    Native().LevelEnd(_level, _stageResult);
    return true;
}

// Sent as an ordinary one-pair event, with the placement as its value. The name and key constants
// are string views, which do not convert to std::string implicitly, hence the explicit
// construction.
void ORXSDKNative::LogRewardAdBtnShow(const std::string& _pos) {
    ORXDebugger::LogDebug(Concat({RewardBtnShowPrefix, _pos}));
    Native().onEvent(std::string(RewardBtnShowEventName), std::string(RewardBtnShowPosKey), _pos);
}

// Returns the default as text whatever its stored type, so the three typed reads can share it.
// Each lookup also writes an info line, separate from the debug line with the final answer.
std::string ORXSDKNative::GetConfigDefaultValue(const std::string& _key) const {
    std::string value(ORXSDKConst::NoValue);
    if (auto it = mDefaultConfig.find(_key); it != mDefaultConfig.end())
        value = ORXParams::ToText(it->second);
    engine::Log::Info(Concat({ConfigDefaultPrefix, _key, ConfigSeparator, value}));
    return value;
}

// The default is looked up before the back-end is asked, because it travels as an argument of the
// read.
std::string ORXSDKNative::GetConfigStr(const std::string& _key) {
    std::string answer = Native().GetConfigString(_key, GetConfigDefaultValue(_key));
    ORXDebugger::LogDebug(Concat({ConfigPrefix, _key, ConfigSeparator, answer}));
    return answer;
}

// A failed parse leaves the fallback at its starting 0, so the parse result needs no check: a
// default of "25" is passed as 25, while a default that is not an integer is passed as 0.
int ORXSDKNative::GetConfigInt(const std::string& _key) {
    int fallback = 0;
    ORXUtils::TryParseInt32(GetConfigDefaultValue(_key), fallback);
    int answer = Native().GetConfigInt(_key, fallback);
    ORXDebugger::LogDebug(Concat({ConfigPrefix, _key, ConfigSeparator, std::to_string(answer)}));
    return answer;
}

// The default is read as an integer and compared with zero: "1" is passed as true and "0" as
// false. A default text that does not parse as an integer keeps the 0 and is passed as false.
bool ORXSDKNative::GetConfigBool(const std::string& _key) {
    int fallback = 0;
    ORXUtils::TryParseInt32(GetConfigDefaultValue(_key), fallback);
    bool answer = Native().GetConfigBool(_key, fallback != 0);
    ORXDebugger::LogDebug(Concat({ConfigPrefix, _key, ConfigSeparator, answer ? "true" : "false"}));
    return answer;
}

void ORXSDKNative::Review() {
    ORXDebugger::LogDebug(ReviewLine);
    Native().Review();
}

void ORXSDKNative::OpenPrivacyURL() {
    ORXDebugger::LogDebug(OpenPrivacyURLLine);
    Native().OpenPrivacyURL();
}

void ORXSDKNative::OpenUserTermURL() {
    ORXDebugger::LogDebug(OpenUserTermURLLine);
    Native().OpenUserTermURL();
}

void ORXSDKNative::OpenMoreGame() {
    ORXDebugger::LogDebug(OpenMoreGameLine);
    Native().OpenMoreGame();
}

// The debug line carries only the fixed operation name, so the address itself does not appear in
// it.
void ORXSDKNative::OpenUrlByBrowser(const std::string& _url) {
    ORXDebugger::LogDebug(OpenUrlByBrowserLine);
    // The platform opens only web and mail links.
    engine::Platform::Get().OpenURL(_url);
}

void ORXSDKNative::OpenPolicyPop() {
    ORXDebugger::LogDebug(OpenPolicyPopLine);
    Native().OpenPolicyPop();
}

void ORXSDKNative::Toast(const std::string& _text) { Native().toast(_text); }
void ORXSDKNative::Shake(int _shakeType, float _intensity) { Native().shake(_shakeType, _intensity); }

// Stores the callback, then registers with the back-end. The registration is made even when no
// maker is set; it then carries a null listener.
void ORXSDKNative::SetUserSourceListener(ORXSDKCallback::UserSourceCallback _userSourceAction) {
    ORXSDKCallback::SetORXUserSourceCallback(std::move(_userSourceAction));
    Native().SetUserSourceCallback(MakeProxy(NewUserSourceProxy));
}

// Same order as the overload above, but with the listener type that also reports a campaign name.
// The callback's type alone decides which overload runs.
void ORXSDKNative::SetUserSourceListener(
    ORXSDKCallback::UserSourceCampaignCallback _userSourceActionWithCampaignName) {
    ORXSDKCallback::SetORXUserSourceCallback(std::move(_userSourceActionWithCampaignName));
    Native().SetUserSourceCallback(MakeProxy(NewUserSourceCampaignProxy));
}

// The keys go only to the back-end and the callback only to ORXSDKCallback, so the stored callback
// has to tell the switches apart by its FunctionType argument.
void ORXSDKNative::SetFunctionSwitchListener(
    const std::vector<FunctionType>& _functionKeys,
    std::function<void(FunctionType, bool)> _functionSwitchCallback) {
    ORXSDKCallback::SetFunctionSwitchCalllback(std::move(_functionSwitchCallback));
    Native().SetFunctionSwitchCalllback(_functionKeys, MakeProxy(NewFunctionSwitchProxy));
}

void ORXSDKNative::SetORXCommonCallback(ORXSDKCallback::CommonCallback _commonCallback) {
    ORXSDKCallback::SetORXCommonCallback(std::move(_commonCallback));
    Native().SetSDKCommonCallback(MakeProxy(NewCommonProxy));
}

void ORXSDKNative::SetLogEnable(bool _enable) { Native().SetLogEnable(_enable); }
void ORXSDKNative::ShareTxt(const std::string& _shareTxt) { Native().ShareTxt(_shareTxt); }
void ORXSDKNative::RegistAPNS() { Native().RegistAPNS(); }

// The fire date passes through as plain text; its form is not checked or converted here.
void ORXSDKNative::RegistNotification(const std::string& notiId, const std::string& body,
                                      const std::string& fireDate, int badge, const std::string& title,
                                      const std::string& subTitle) {
    Native().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}

void ORXSDKNative::RemoveAllNotifications() { Native().RemoveAllNotifications(); }
void ORXSDKNative::RemoveNotification(const std::string& notiId) { Native().RemoveNotification(notiId); }

void ORXSDKNative::SetPluginSDKVersion(const std::string& sdkVersion) {
    Native().SetPluginSDKVersion(sdkVersion);
}

// The enumeration value itself goes to the back-end; its name is used only for the debug line,
// unlike ad placements, which cross as names.
void ORXSDKNative::LogTrackingEvent(TrackingEventType _eventType) {
    ORXDebugger::LogDebug(Concat({TrackingPrefix, engine::EnumName(_eventType)}));
    Native().LogTrackingEvent(_eventType);
}
