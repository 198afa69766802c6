/*
 * Forwards device calls to installed hooks; those for the native class first pass through
 * EnsureNativeInstance.
 */
#include "framework/NativeTool.h"

#include "common/GameConst.h"

void NativeTool::SetNativeBridge(NativeBridge bridge) {
    nativeClass = std::move(bridge);
    // The instance came from the previous bridge, so the next call must fetch again.
    nativeInstance = false;
}

void NativeTool::Shake(int pType, float pIntensity) {
    if (SdkShake) SdkShake(pType, pIntensity);
}

bool NativeTool::EnsureNativeInstance() {
    // Only success is remembered; after a failed fetch, the next call tries again.
    if (!nativeInstance && nativeClass.fetchInstance)
        nativeInstance =
            nativeClass.fetchInstance(GameConst::NativeClassName, GameConst::NativeInstanceMethod);
    return nativeInstance;
}

void NativeTool::Share(std::string_view /*pTitle*/, std::string_view pUrl,
                       std::function<void(bool)> pResultDel) {
    shareResultCallback = std::move(pResultDel);
    bool shared = EnsureNativeInstance() && nativeClass.callText &&
                  nativeClass.callText(GameConst::NativeShareMethod, pUrl);
    // Runs before Share returns, with false if any step of the chain above failed.
    if (shareResultCallback) shareResultCallback(shared);
}

void NativeTool::Vibrate(int64_t milliseconds) {
    if (EnsureNativeInstance() && nativeClass.callLong)
        nativeClass.callLong(GameConst::NativeVibrateMethod, milliseconds);
}
