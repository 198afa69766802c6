#include "rewards/MMOGuideTap.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(MMOGuideTap) {
    t.Field("mRctFocusArea", &MMOGuideTap::mRctFocusArea);
    t.Field("mBtnExcute", &MMOGuideTap::mBtnExcute);
    t.Field("mGobTip", &MMOGuideTap::mGobTip);
}

void MMOGuideTap::Awake() {
    if (!mBtnExcute) return;
    engine::Ref<MMOGuideTap> self(this);
    mBtnExcute->onClick.AddListener(
        [self] {
            if (self) self->OnClickExcute();
        },
        this);
}

void MMOGuideTap::OnEnable() { EnableStep(); }

void MMOGuideTap::EnableStep() {
    mIsArmed = true;
    if (mGobTip) mGobTip->SetActive(true);
}

void MMOGuideTap::OnClickExcute() {
    if (!mIsArmed || !isActiveAndEnabled()) return;
    mIsArmed = false;
    if (DelExcute) DelExcute();
}
