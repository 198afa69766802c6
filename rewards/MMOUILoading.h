#pragma once
// The module's loading screen, which also carries the game's start-up: it fills its bar to a random point
// between 93 and 97 per cent (over 1 s, or 10 s on the very first launch) and then reports init over when
// the network is reachable; without network it shows a message and waits for NotifyInitOver. FinishRest
// fills the rest of the bar in 0.5 s, reports load over and closes the screen.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MMOUILoading : public MMOUIBase {
    ENGINE_TYPE(MMOUILoading, MMOUIBase)
public:
    // "{0}" is the filled percentage, rounded to a whole number.
    static constexpr std::string_view ProgressTextFormat = "{0}%";
    static constexpr std::string_view NoNetworkText =
        "No network connection. Please check your network and return.";
    static constexpr float MinTarget = 0.93f;
    static constexpr float MaxTarget = 0.97f;
    static constexpr float FillDuration = 1.0f;
    static constexpr float FirstFillDuration = 10.0f;
    static constexpr float FinishDuration = 0.5f;

    // Set by the controller: the game's init-over callback, and what runs when the bar has completed.
    std::function<void()> DelInitOver;
    std::function<void()> DelLoadOver;

    void OnInit() override;
    void OnOpen() override;

    // Completes the bar from where it is, then reports load over and closes.
    void FinishRest();
    // Ends a no-network wait: hides the message and reports init over. Nothing unless the screen is open
    // and waiting.
    void NotifyInitOver();

    bool IsWaitingNetwork() const { return mIsWaitingNetwork; }
    // The percentage text for a fill amount (0..1).
    static std::string FormatProgress(float pFill);

private:
    void UpdateText();
    void OnInitOver();
    void OnLoadOver();

    engine::Ref<engine::GameObject> mGobFirstSign;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtFirstSign;
    engine::Tween mProgressTween;
    bool mIsWaitingNetwork = false;
};
