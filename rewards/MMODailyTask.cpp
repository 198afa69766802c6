#include "rewards/MMODailyTask.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/MMOUIDailyClaim.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMODailyTask) {
    t.Field("mGobClaimed", &MMODailyTask::mGobClaimed);
    t.Field("mBtnOpen", &MMODailyTask::mBtnOpen);
}

engine::Button* MMODailyTask::OpenButton() const { return mBtnOpen.get(); }

void MMODailyTask::Awake() {
    if (mBtnOpen)
        mBtnOpen->onClick.AddListener(engine::BindAlive(this, &MMODailyTask::OpenDaily));
}

void MMODailyTask::OnEnable() {
    mTaskRecord.reset();
    for (const MMOTaskRecord& record : MMOUserData::Instance()->TaskRecordList())
        if (record.TaskType == MMOTaskType::DailyReward) {
            mTaskRecord = record;
            break;
        }
    if (mBtnOpen) mBtnOpen->gameObject()->SetActive(mTaskRecord.has_value());
    if (mGobClaimed) mGobClaimed->SetActive(!mTaskRecord.has_value());
    if (mBtnOpen) {
        auto* rect = mBtnOpen->GetComponent<engine::RectTransform>();
        // The pulse is endless: the one of an earlier activation is killed before a new one starts.
        engine::Tween::Kill(rect);
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::Tweens::Scale(rect, 1.2f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void MMODailyTask::OpenDaily() {
    MMOUIManager* manager = MMOUIManager::Of(this);
    MMOUIDailyClaim* form = manager ? manager->OpenUI<MMOUIDailyClaim>() : nullptr;
    if (!form) return;
    form->DelClaimed = engine::BindAlive(this, &MMODailyTask::OnClaimed);
}

void MMODailyTask::OnClaimed() {
    mTaskRecord.reset();
    if (mBtnOpen) mBtnOpen->gameObject()->SetActive(false);
    if (mGobClaimed) mGobClaimed->SetActive(true);
}
