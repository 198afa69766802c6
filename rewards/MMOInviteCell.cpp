/*
 * Fills one row from an invited user's record, borrowing the need level, ratio and qualification
 * rule from MMOInviteTask so that the row and the task's count agree.
 */
#include "rewards/MMOInviteCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOInviteTask.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOInviteCell) {
    t.Field("mTxtUsername", &MMOInviteCell::mTxtUsername);
    t.Field("mImgProgress", &MMOInviteCell::mImgProgress);
    t.Field("mTxtProgress", &MMOInviteCell::mTxtProgress);
    t.Field("mGobFinished", &MMOInviteCell::mGobFinished);
}

// With level 7 and need level 10 the fill is 0.7 and the finished mark stays off; it comes on from
// level 10. A need level below 1 gives an empty fill and no mark.
void MMOInviteCell::ConfigInvite(const MMORespondInvitedUser& pUserData) {
    const int needLevel = MMOInviteTask::NeedLevel();
    const int level = pUserData.Level();
    if (mTxtUsername) mTxtUsername->SetText(MMOUtils::GetMaskedID(pUserData.PlayerID()));
    if (mImgProgress) mImgProgress->SetFillAmount(MMOInviteTask::Ratio(level, needLevel));
    if (mTxtProgress)
        mTxtProgress->SetText(MMOLangText::GetFormat(MMOTaskCell::CountFormatKey, {std::to_string(level), std::to_string(needLevel)}));
    if (mGobFinished) mGobFinished->SetActive(MMOInviteTask::IsQualified(level, needLevel));
}
