/*
 * Fills a pop-up with text and an icon for a task, choosing between next-task and end-of-chain
 * wording by whether the type is Final. The animation comes from MMOUIPop, and the OK button runs
 * the same PopOut as the base's close button.
 */
#include "rewards/MMOUINewTask.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUINewTask) {
    t.Field("mTxtHead", &MMOUINewTask::mTxtHead);
    t.Field("mTxtTitle", &MMOUINewTask::mTxtTitle);
    t.Field("mTxtContent", &MMOUINewTask::mTxtContent);
    t.Field("mImgTaskIcon", &MMOUINewTask::mImgTaskIcon);
    t.Field("mBtnOK", &MMOUINewTask::mBtnOK);
}

void MMOUINewTask::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnOK.get(), engine::BindAlive(this, &MMOUINewTask::PopOut));
}

void MMOUINewTask::ConfigInfo(const std::string& pContent, MMOTaskType pType) {
    const bool final = pType == MMOTaskType::Final;
    if (mImgTaskIcon) {
        mImgTaskIcon->gameObject()->SetActive(!final);
        // When no icon loads, the image keeps the sprite it had, which may belong to the task
        // shown before.
        if (!final)
            if (engine::Sprite* icon = MMOUtils::LoadTaskIcon(pType)) mImgTaskIcon->SetSprite(icon);
    }
    if (mTxtHead) mTxtHead->SetText(MMOLangText::Get(final ? FinalHeadKey : NewHeadKey));
    if (mTxtTitle) mTxtTitle->SetText(MMOLangText::Get(final ? FinalTitleKey : NewTitleKey));
    if (mTxtContent) mTxtContent->SetText(pContent);
}
