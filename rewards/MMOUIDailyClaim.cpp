/*
 * Pays the daily reward against the player's daily task record. OnOpen looks up the amount and
 * copies the record; Claim uses up that copy, settles the stored record, adds the diamonds, starts
 * the fly effect and schedules the pop-out. Holding the copy is what permits a payment, so the
 * form must be opened again before another claim can pay.
 */
#include "rewards/MMOUIDailyClaim.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUITop.h"
#include "rewards/MMOUserData.h"
#include "rewards/ResBar.h"
#include "rewards/ResShower.h"

ENGINE_REGISTER_TYPE(MMOUIDailyClaim) {
    t.Field("mRotateSpeed", &MMOUIDailyClaim::mRotateSpeed);
    t.Field("mTsfGlow", &MMOUIDailyClaim::mTsfGlow);
    t.Field("mTxtDiamond", &MMOUIDailyClaim::mTxtDiamond);
    t.Field("mBtnClaim", &MMOUIDailyClaim::mBtnClaim);
}

void MMOUIDailyClaim::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnClaim.get(), engine::BindAlive(this, &MMOUIDailyClaim::Claim));
}

void MMOUIDailyClaim::OnOpen() {
    MMOUIPop::OnOpen();
    const MMOTableTask* table = MMOTableTask::Instance();
    // The daily reward is looked up under -1; without the table or the row the reward is 0.
    const MMODataTask* row = table ? table->GetData(-1) : nullptr;
    mReward = row ? row->RewardNum : 0;
    mTaskRecord.reset();
    for (const MMOTaskRecord& record : MMOUserData::Instance()->TaskRecordList())
        if (record.TaskType == MMOTaskType::DailyReward) {
            mTaskRecord = record;
            break;
        }
    if (mTxtDiamond) mTxtDiamond->SetText(MMOLangText::Get(ResShower::GainPrefixKey) + std::to_string(mReward));
    if (mBtnClaim) mBtnClaim->gameObject()->SetActive(true);
}

void MMOUIDailyClaim::Update() {
    // Unscaled time keeps the glow turning even when the game's time scale is 0.
    if (mTsfGlow) mTsfGlow->Rotate(engine::Vector3(0, 0, mRotateSpeed * engine::Time::unscaledDeltaTime()));
}

void MMOUIDailyClaim::Claim() {
    if (!mTaskRecord) {
        engine::Log::Warning("MMOUIDailyClaim: no daily record to claim; nothing paid");
        return;
    }
    const MMOTaskRecord record = *mTaskRecord;
    // Emptied before any payment, so a repeated call in the 1.5 s before the pop-out stops at the
    // check above.
    mTaskRecord.reset();
    auto data = MMOUserData::Instance();
    data->FinishTaskRecord(record);
    data->RemoveTaskRecord(record.RecordID);
    auto* agent = MMOAgentManager::Instance();
    // With 200 diamonds and a reward of 50, 250 is stored first; the bar is then given both the 50
    // that fly and the total of 250. A missing bar skips only the effect.
    const int total = agent->Diamond() + mReward;
    agent->SetDiamond(total);
    if (MMOUIManager* manager = MMOUIManager::Of(this))
        if (MMOUITop* top = manager->GetUI<MMOUITop>(); top && top->DiamondBar())
            top->DiamondBar()->FlyRes(mTsfGlow ? mTsfGlow->position() : engine::Vector3(), mReward, total);
    if (mBtnClaim) mBtnClaim->gameObject()->SetActive(false);
    MMOInnerSDKManager::Instance()->LogOutcoinAction(std::string(ClaimActionValue));
    if (DelClaimed) DelClaimed();
    engine::Tween::DelayedCall(AfterClaimDelay, engine::BindAlive(this, [](MMOUIDailyClaim& claim) {
                                   claim.RunOperation(AfterClaimOperation);
                               }));
}

void MMOUIDailyClaim::RunOperation(std::string_view pName) {
    // The pop-up may have been closed during the delay, so PopOut runs only while it is open.
    if (pName == "PopOut" && IsOpened()) PopOut();
}
