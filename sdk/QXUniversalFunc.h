#pragma once
// Listener slots for the SDK's ad and user-source events (banner, interstitial, native, rewarded, splash
// and native-banner ads, each loaded, load failed, shown, show failed, clicked and closed; and a
// user-source success with its text). Kept for the publisher's integration; the game neither sets nor
// reads them.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class QXUniversalFunc : public engine::Behaviour {
    ENGINE_TYPE(QXUniversalFunc, engine::Behaviour)
public:
    using Slot = std::function<void()>;

    static inline Slot BannerLoaded, BannerLoadFailed, BannerShown, BannerShowFailed, BannerClicked,
        BannerClosed;
    static inline Slot InterstitialLoaded, InterstitialLoadFailed, InterstitialShown, InterstitialShowFailed,
        InterstitialClicked, InterstitialClosed;
    static inline Slot NativeLoaded, NativeLoadFailed, NativeShown, NativeShowFailed, NativeClicked,
        NativeClosed;
    static inline Slot RewardedLoaded, RewardedLoadFailed, RewardedShown, RewardedShowFailed, RewardedClicked,
        RewardedClosed;
    static inline Slot SplashLoaded, SplashLoadFailed, SplashShown, SplashShowFailed, SplashClicked,
        SplashClosed;
    static inline Slot NativeBannerLoaded, NativeBannerLoadFailed, NativeBannerShown, NativeBannerShowFailed,
        NativeBannerClicked, NativeBannerClosed;
    static inline std::function<void(const std::string&)> UserSourceSuccess;
};
