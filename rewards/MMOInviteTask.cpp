/*
 * Shows how many invitees qualify against the remote need and switches between the invite, redeem
 * and done states. Enabling the component runs Refresh, which reads the needs, counts the cached
 * invitees, reports and draws the numbers, then hands over to RefreshRecord for the state. The
 * qualified count is shared: RefreshRecord stores it as the task's value and OpenProgress passes
 * it to the pop-up, so it has to be computed first. Redeeming changes the user data and runs only
 * RefreshRecord again.
 */
#include "rewards/MMOInviteTask.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOUIInviteCode.h"
#include "rewards/MMOUIInviteHelp.h"
#include "rewards/MMOUIInviteProgress.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUIRedeemDone.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOInviteTask) {
    t.Field("mTxtReward", &MMOInviteTask::mTxtReward);
    t.Field("mTxtProgress", &MMOInviteTask::mTxtProgress);
    t.Field("mTxtDesc1", &MMOInviteTask::mTxtDesc1);
    t.Field("mTxtDesc2", &MMOInviteTask::mTxtDesc2);
    t.Field("mImgProgress", &MMOInviteTask::mImgProgress);
    t.Field("mGobInvite", &MMOInviteTask::mGobInvite);
    t.Field("mGobRedeem", &MMOInviteTask::mGobRedeem);
    t.Field("mGobDone", &MMOInviteTask::mGobDone);
    t.Field("mBtnProgress", &MMOInviteTask::mBtnProgress);
    t.Field("mBtnProgress2", &MMOInviteTask::mBtnProgress2);
    t.Field("mBtnHelp", &MMOInviteTask::mBtnHelp);
    t.Field("mBtnShare", &MMOInviteTask::mBtnShare);
    t.Field("mBtnRedeem", &MMOInviteTask::mBtnRedeem);
}

int MMOInviteTask::NeedCount() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    return config ? MMOInnerSDKManager::Instance()->GetConfigInt(config->InviteCountParam) : 0;
}

int MMOInviteTask::NeedLevel() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    return config ? MMOInnerSDKManager::Instance()->GetConfigInt(config->InviteLevelParam) : 0;
}

// 3 of 5 gives 0.6. The result is not capped here, so 7 of 5 gives 1.4.
float MMOInviteTask::Ratio(int pValue, int pNeed) {
    return pNeed >= 1 ? static_cast<float>(pValue) / static_cast<float>(pNeed) : 0.0f;
}

// Listeners are added once here, while the numbers they use are refreshed on each enable. A button
// missing from the scene is skipped.
void MMOInviteTask::Awake() {
    engine::Ref<MMOInviteTask> self(this);
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> fn) {
        if (button) button->onClick.AddListener(std::move(fn));
    };
    bind(mBtnProgress, engine::BindAlive(this, &MMOInviteTask::OpenProgress));
    bind(mBtnProgress2, engine::BindAlive(this, &MMOInviteTask::OpenProgress));
    bind(mBtnHelp, engine::BindAlive(this, [](MMOInviteTask& task) {
        if (MMOUIManager* m = MMOUIManager::Of(&task)) m->OpenUI<MMOUIInviteHelp>();
    }));
    bind(mBtnShare, [self] {
        if (MMOUIManager* m = MMOUIManager::Of(self.get())) m->OpenUI<MMOUIInviteCode>();
        MMOInnerSDKManager::Instance()->LogInviteAction(std::string(ShareOpenedValue));
    });
    bind(mBtnRedeem, engine::BindAlive(this, [](MMOInviteTask& task) {
        // Once a redeem has removed the record and RefreshRecord finds no other, a further click
        // ends here.
        if (!task.mTaskRecord) return;
        if (MMOUIManager* m = MMOUIManager::Of(&task)) m->OpenUI<MMOUIRedeemDone>();
        auto data = MMOUserData::Instance();
        // The record is finished before it is removed, and both calls need the held copy;
        // RefreshRecord comes last because it resets that copy.
        data->FinishTaskRecord(*task.mTaskRecord);
        data->RemoveTaskRecord(task.mTaskRecord->RecordID);
        task.RefreshRecord();
    }));
}

void MMOInviteTask::OnEnable() { Refresh(); }

void MMOInviteTask::Refresh() {
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(-2) : nullptr;
    // Both needs are read before the count below, since IsQualified depends on the level; with a
    // need level of 0 the count stays 0.
    mNeedCount = NeedCount();
    mNeedLevel = NeedLevel();
    if (mNeedCount < 1 || mNeedLevel < 1)
        engine::Log::Error(std::string(BadNeedText) + std::to_string(mNeedCount) + ", " + std::to_string(mNeedLevel));
    if (mTxtDesc1) mTxtDesc1->SetText(MMOLangText::GetFormat(NeedCountFormatKey, {std::to_string(mNeedCount)}));
    if (mTxtDesc2) mTxtDesc2->SetText(MMOLangText::GetFormat(NeedLevelFormatKey, {std::to_string(mNeedLevel)}));
    auto answer = MMOAPIRequestManager::Instance()->GetData<MMORespondInviteProgress>();
    const int total = answer ? static_cast<int>(answer->UserList().size()) : 0;
    // Restarted on each refresh, then raised by one per qualified invitee: levels 4, 10 and 12
    // against a need of 10 give 2.
    mQualifiedCount = 0;
    if (answer)
        for (const auto& user : answer->UserList()) mQualifiedCount += IsQualified(user.Level(), mNeedLevel);
    auto* sdk = MMOInnerSDKManager::Instance();
    // Counts of 0 are not reported; positive ones are reported on every refresh, so each enable
    // sends them again.
    if (total > 0) sdk->LogInviteNum(std::string(AllInviteesKey), total);
    if (mQualifiedCount > 0) sdk->LogInviteNum(std::string(QualifiedInviteesKey), mQualifiedCount);
    if (mTxtReward) mTxtReward->SetText(std::to_string(row ? row->RewardNum : 0));
    if (mImgProgress) mImgProgress->SetFillAmount(Ratio(mQualifiedCount, mNeedCount));
    if (mTxtProgress)
        mTxtProgress->SetText(MMOLangText::GetFormat(MMOTaskCell::CountFormatKey,
                                                     {std::to_string(mQualifiedCount), std::to_string(mNeedCount)}));
    // Depends on all invitees, not the qualified ones, so the list can be opened while nobody has
    // reached the level yet.
    if (mBtnProgress) mBtnProgress->SetInteractable(total > 0);
    if (mBtnProgress2) mBtnProgress2->SetInteractable(total > 0);
    // Must follow the count, which it writes into the user data.
    RefreshRecord();
}

void MMOInviteTask::RefreshRecord() {
    auto data = MMOUserData::Instance();
    // Cleared first so that a record removed since the last call does not linger; the first record
    // with ID -2 is then copied.
    mTaskRecord.reset();
    for (const MMOTaskRecord& record : data->TaskRecordList())
        if (record.TaskID == -2) {
            mTaskRecord = record;
            break;
        }
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    if (mTaskRecord) {
        // The value is stored before the finished check, so that the check can take the new count
        // into account.
        data->SetTaskValue(mTaskRecord->RecordKey(), mQualifiedCount);
        const bool finished = data->IsTaskFinished(*mTaskRecord);
        show(mGobInvite, !finished);
        show(mGobRedeem, finished);
        show(mGobDone, false);
        if (finished && mBtnRedeem) {
            auto* rect = mBtnRedeem->GetComponent<engine::RectTransform>();
            // A refresh may come while the button is already pulsing. Ending that tween and
            // resetting the scale makes the endless pulse start from 1 again instead of running
            // beside the old one.
            engine::Tween::Kill(rect);
            rect->SetLocalScale(engine::Vector3(1, 1, 1));
            engine::Tweens::Scale(rect, 1.2f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        }
    } else if (data->HasFinishedTaskOfType(MMOTaskType::InviteUsers)) {
        show(mGobInvite, false);
        show(mGobRedeem, false);
        show(mGobDone, true);
    }
}

// Passes on the numbers of the last Refresh, so the pop-up matches what the task shows.
void MMOInviteTask::OpenProgress() {
    if (MMOUIManager* m = MMOUIManager::Of(this))
        if (auto* form = m->OpenUI<MMOUIInviteProgress>()) form->Init(mQualifiedCount, mNeedCount);
}
