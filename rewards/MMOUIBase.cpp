/*
 * Sets up a form when its object wakes and gives it one way to close. Awake applies the notch
 * inset before OnInit, so derived forms do their setup on an adjusted rect. Close hands over to
 * the manager's hook when one is set; otherwise it deactivates the object and runs OnClose, which
 * fires DelClose.
 */
#include "rewards/MMOUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/NotchScreen.h"

ENGINE_REGISTER_TYPE(MMOUIBase) {
    t.Field("IsStack", &MMOUIBase::IsStack);
    t.Field("AdaptIphoneX", &MMOUIBase::AdaptIphoneX);
    t.Field("mTopInset", &MMOUIBase::mTopInset);
}

void MMOUIBase::Awake() {
    if (AdaptIphoneX) {
        mRect = GetComponent<engine::RectTransform>();
        if (mRect && IsIphoneX()) {
            engine::Vector2 offset = mRect->offsetMax();
            // The top offset is replaced, not added to: with mTopInset 80, y becomes -80 whatever
            // it was, and x is kept.
            mRect->SetOffsetMax(engine::Vector2(offset.x, -mTopInset));
        }
    }
    OnInit();
}

void MMOUIBase::OnClose() {
    if (DelClose) DelClose();
}

void MMOUIBase::BindBtn(engine::Button* pBtn, std::function<void()> pDel) {
    if (!pBtn || !pDel) return;
    pBtn->onClick.AddListener(std::move(pDel), this);
}

void MMOUIBase::Close() {
    if (mDelCloseByManager) {
        // A copy: closing may run code that opens the form again and replaces the hook.
        const auto close = mDelCloseByManager;
        close(this);
        return;
    }
    engine::Ref<MMOUIBase> self(this);
    if (gameObject()) gameObject()->SetActive(false);
    // Deactivating may run code that ends this form, so OnClose runs only if the reference still
    // holds.
    if (self) OnClose();
}

bool MMOUIBase::IsOpened() const { return gameObject() && gameObject()->activeSelf(); }

bool MMOUIBase::IsIphoneX() { return NotchScreen::IsNotched(); }

bool MMOUIBase::IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight) {
    return NotchScreen::IsNotched(deviceModel, screenWidth, screenHeight);
}
