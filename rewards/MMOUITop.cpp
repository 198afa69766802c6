/*
 * Opens the help form by name through the manager this form belongs to, and does nothing if there
 * is none. The diamond bar is filled at each opening, while the coin bar is just handed out to
 * callers.
 */
#include "rewards/MMOUITop.h"

#include "engine/ui/Button.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"
#include "rewards/ResBar.h"

ENGINE_REGISTER_TYPE(MMOUITop) {
    t.Field("mBtnHelp", &MMOUITop::mBtnHelp);
    t.Field("mDimondBar", &MMOUITop::mDimondBar);
    t.Field("mCoinBar", &MMOUITop::mCoinBar);
}

void MMOUITop::OnInit() {
    MMOUIBase::OnInit();
    BindBtn(mBtnHelp.get(), [this] {
        if (MMOUIManager* manager = MMOUIManager::Of(this)) manager->OpenUIByName(MMOUINames::UIHelp);
    });
}

void MMOUITop::OnOpen() {
    MMOUIBase::OnOpen();
    if (mDimondBar) mDimondBar->InitBar(MMOAgentManager::Instance()->Diamond(), true, nullptr, nullptr);
}
