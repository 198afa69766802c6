#pragma once
// The combat mode's fail screen: the failed level, a native ad, a rewarded skip to the next level, and
// after 2 s a retry button that shows an interstitial and plays the same level again.
#include <string_view>

#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class UIDie : public BaseUIForm {
    ENGINE_TYPE(UIDie, BaseUIForm)
public:
    static constexpr std::string_view LevelFormatKey = "LevelWord";
    static constexpr std::string_view LevelSeparator = " ";
    static constexpr std::string_view NativePlacement = "Native_Fail";
    static constexpr float NativeDelay = 0.1f;
    static constexpr float RetryDelay = 2.0f;

    // Native ads shown by this screen's delayed step (what the SDK was asked to show).
    int nativeRequests = 0;

    engine::Ref<engine::Text> mTxtLevel;
    engine::Ref<engine::Button> mBtnSkip, mBtnRetry;
    engine::Ref<engine::RectTransform> mNativeArea;

    void Binding() override;
    void ListenerRemove() override;
    void ListenerAdd() override;
    void SetData() override;

    void OnSkipLvClick();
    void OnNextClick();

private:
    // Bumped whenever the screen closes, so a delayed step of an earlier opening does nothing.
    int mOpening = 0;
};
