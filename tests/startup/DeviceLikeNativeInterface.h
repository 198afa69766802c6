#pragma once
// A native back-end for the start-up tests that behaves like a device in the two ways the start-up
// depends on: the SDK's init report does not come at once but when the test delivers it (success or
// failure, from any thread), and the application's focus changes reach the game through the SDK's focus
// listener, as the Android SDK reports them. It also records banner requests. Every other call answers
// as the no-device back-end does.
#include <functional>
#include <vector>

#include "sdk/ORXNativeInterfaceDefault.h"

class DeviceLikeNativeInterface : public ORXNativeInterfaceDefault {
public:
    // Parks the init callback until DeliverInitSuccess or DeliverInitFail.
    void Init(std::function<void()> _initCallback) override;
    // Parks the listener and forwards the engine's focus changes to it as pause and resume reports.
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;

    // Records the banner requests.
    void showBannerAd(ORXBannerAlign _pos) override { banners.push_back(_pos); }

    static void DeliverInitSuccess();
    static void DeliverInitFail();
    // Runs `report` on a new thread and waits for it.
    static void FromThread(const std::function<void()>& report);

    int initCalls = 0;
    std::vector<ORXBannerAlign> banners;
};
