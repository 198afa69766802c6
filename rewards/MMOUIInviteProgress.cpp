/*
 * Fills the pop-up from two counts passed in by its caller: the bar gets their ratio, the label
 * gets both numbers through the task cell's count format, and the list loads its own data.
 */
#include "rewards/MMOUIInviteProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOInviteTask.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOTaskCell.h"

ENGINE_REGISTER_TYPE(MMOUIInviteProgress) {
    t.Field("mImgProgress", &MMOUIInviteProgress::mImgProgress);
    t.Field("mTxtProgress", &MMOUIInviteProgress::mTxtProgress);
    t.Field("mInviteList", &MMOUIInviteProgress::mInviteList);
}

// Each part is optional, so a form without a bar or label still loads its list.
void MMOUIInviteProgress::Init(int pFinishedCount, int pNeedCount) {
    if (mImgProgress) mImgProgress->SetFillAmount(MMOInviteTask::Ratio(pFinishedCount, pNeedCount));
    if (mTxtProgress)
        mTxtProgress->SetText(MMOLangText::GetFormat(MMOTaskCell::CountFormatKey,
                                                     {std::to_string(pFinishedCount), std::to_string(pNeedCount)}));
    if (mInviteList) mInviteList->LoadData();
}
