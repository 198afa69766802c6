#pragma once
// The module's toast: rises in, holds, sinks out and closes 1.6 s after each opening.
#include <string>

#include "engine/core/Object.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class MMOUITip : public MMOUIBase {
    ENGINE_TYPE(MMOUITip, MMOUIBase)
public:
    void OnOpen() override;
    void SetTip(const std::string& pTipStr);
    std::string Tip() const;

private:
    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::Text> mTxtTip;
};
