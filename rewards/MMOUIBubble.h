#pragma once
// The bonus bubble: floats up the screen for 10 s from a random place below it to a random place above
// it and closes; a tap runs DelClickBubble (the bubble bonus) and closes it at once.
#include <functional>

#include "engine/core/Object.h"
#include "rewards/MMOUIBase.h"

class MMOUIBubble : public MMOUIBase {
    ENGINE_TYPE(MMOUIBubble, MMOUIBase)
public:
    static constexpr float FlightSeconds = 10.0f;
    static constexpr float EdgeY = 1320.0f;

    std::function<void()> DelClickBubble;

    void OnInit() override;
    void OnOpen() override;
    engine::RectTransform* Bubble() const;
    engine::Button* BubbleButton() const;

private:
    void OnClickBubble();

    engine::Ref<engine::RectTransform> mRctBubble;
    engine::Ref<engine::Button> mBtnBubble;
};
