/*
 * Fills a task row in two stages. ConfigTask copies the record, looks up its table row and sets
 * what stays fixed for that record; RefreshProgress then reads the current value from the user
 * data and picks the buttons. A Final record stops after the first stage, while a ServerRank
 * record may repeat the second once its rank query is answered. Clicks leave through the DelRedeem
 * and DelWatchRV callbacks, so paying out is left to whoever set them.
 */
#include "rewards/MMOTaskCell.h"

#include <algorithm>
#include <cstdlib>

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
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMORequestQueryRank.h"
#include "rewards/MMORespondQueryRank.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOTaskCell) {
    t.Field("mGobOutcoin5000", &MMOTaskCell::mGobOutcoin5000);
    t.Field("mGobOutcoin24000", &MMOTaskCell::mGobOutcoin24000);
    t.Field("mGobOutcoin48000", &MMOTaskCell::mGobOutcoin48000);
    t.Field("mGobOutcoinOther", &MMOTaskCell::mGobOutcoinOther);
    t.Field("mTxtReward", &MMOTaskCell::mTxtReward);
    t.Field("mTxtTaskDesc", &MMOTaskCell::mTxtTaskDesc);
    t.Field("mImgTaskIcon", &MMOTaskCell::mImgTaskIcon);
    t.Field("mTxtProgress", &MMOTaskCell::mTxtProgress);
    t.Field("mImgProgress", &MMOTaskCell::mImgProgress);
    t.Field("mTxtTaskFinal", &MMOTaskCell::mTxtTaskFinal);
    t.Field("mGobNormal", &MMOTaskCell::mGobNormal);
    t.Field("mGobFinal", &MMOTaskCell::mGobFinal);
    t.Field("mGobRedeemOK", &MMOTaskCell::mGobRedeemOK);
    t.Field("mGobBack", &MMOTaskCell::mGobBack);
    t.Field("mBtnWatchAd", &MMOTaskCell::mBtnWatchAd);
    t.Field("mBtnRedeem", &MMOTaskCell::mBtnRedeem);
}

engine::Button* MMOTaskCell::RedeemButton() const { return mBtnRedeem.get(); }
engine::Button* MMOTaskCell::WatchAdButton() const { return mBtnWatchAd.get(); }

void MMOTaskCell::Awake() {
    // A second Awake must not add the listeners again, or one click would redeem twice.
    if (mIsBound) return;
    mIsBound = true;
    if (mBtnRedeem)
        mBtnRedeem->onClick.AddListener(engine::BindAlive(this, [](MMOTaskCell& cell) {
            // The callback and Index are read at click time, so they may be assigned after Awake
            // and a reused cell reports its present row.
            if (cell.DelRedeem) cell.DelRedeem(cell.Index);
        }));
    if (mBtnWatchAd)
        mBtnWatchAd->onClick.AddListener(engine::BindAlive(this, [](MMOTaskCell& cell) {
            if (cell.DelWatchRV) cell.DelWatchRV();
        }));
}

bool MMOTaskCell::mIsAdTask() const {
    // Goes by the table row's type, not the record's. While a task is unfinished, these types
    // offer the video button and the others the redeem button.
    return mTaskData.TaskType == MMOTaskType::WatchRV || mTaskData.TaskType == MMOTaskType::DailyAds ||
           mTaskData.TaskType == MMOTaskType::RiseRank;
}

std::string MMOTaskCell::PrizeText(int pRewardNum) {
    const bool negative = pRewardNum < 0;
    // Widened before taking the absolute value because the smallest int has no positive
    // counterpart in an int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(pRewardNum)));
    // Three digits leave at least one in front of the separator: 5 becomes "005" and is split into
    // 0 and 05, while 24000 is split into 240 and 00.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string out = negative ? "-" : "";
    out += digits.substr(0, digits.size() - 2);
    out += MMOLangText::Get(PrizeSeparatorKey);
    out += digits.substr(digits.size() - 2);
    return out;
}

void MMOTaskCell::ConfigTask(const MMOTaskRecord& pTaskRecord) {
    mTaskRecord = pTaskRecord;
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(pTaskRecord.TaskID) : nullptr;
    // Without a table or row the cell falls back to a default row, so nothing of the task it
    // showed before is left in mTaskData.
    mTaskData = row ? *row : MMODataTask{};
    const int prize = pTaskRecord.RewardNum;
    if (mGobOutcoin5000) mGobOutcoin5000->SetActive(prize == 5000);
    if (mGobOutcoin24000) mGobOutcoin24000->SetActive(prize == 24000);
    if (mGobOutcoin48000) mGobOutcoin48000->SetActive(prize == 48000);
    if (mGobOutcoinOther) mGobOutcoinOther->SetActive(prize != 5000 && prize != 24000 && prize != 48000);
    if (mTxtReward) mTxtReward->SetText(PrizeText(prize));
    // A reused cell may still be running the endless pulse of a finished task. It is killed before
    // the scale is reset, since a live tween would overwrite the scale.
    if (mBtnRedeem) {
        auto* rect = mBtnRedeem->GetComponent<engine::RectTransform>();
        engine::Tween::Kill(rect);
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // A chain's closing row shows just its description; returning here skips the icon, the
    // progress and the rank query.
    if (pTaskRecord.TaskType == MMOTaskType::Final) {
        if (mGobNormal) mGobNormal->SetActive(false);
        if (mGobFinal) mGobFinal->SetActive(true);
        if (mTxtTaskFinal) mTxtTaskFinal->SetText(mTaskData.TaskDesc);
        return;
    }
    if (mGobNormal) mGobNormal->SetActive(true);
    if (mGobFinal) mGobFinal->SetActive(false);
    if (mTxtTaskDesc) mTxtTaskDesc->SetText(mTaskData.TaskName);
    if (mImgTaskIcon) {
        if (engine::Sprite* icon = MMOUtils::LoadTaskIcon(pTaskRecord.TaskType)) {
            mImgTaskIcon->SetSprite(icon);
            mImgTaskIcon->SetNativeSize();
        }
    }
    // Shows the stored value at once; a ServerRank row need not wait for the answer requested
    // below.
    RefreshProgress();
    if (pTaskRecord.TaskType == MMOTaskType::ServerRank) {
        // The callback keeps its own copy of the ID because the cell may show another record when
        // the answer arrives; the comparison then drops that answer.
        const std::string recordID = pTaskRecord.RecordID;
        MMOAPIRequestManager::Instance()->SendRequest<MMORequestQueryRank, MMORespondQueryRank>(
            MMORequestQueryRank(),
            engine::BindAlive(this, [recordID](MMOTaskCell& cell, MMORespondQueryRank answer) {
                if (cell.mTaskRecord.RecordID != recordID) return;
                auto data = MMOUserData::Instance();
                const std::string key = cell.mTaskRecord.RecordKey();
                // Updates the value only where the map already holds this key, so a late answer
                // adds no new entry.
                if (data->TaskValueDic().count(key)) data->SetTaskValue(key, answer.MyRank());
                cell.RefreshProgress();
            }));
    }
}

void MMOTaskCell::RefreshProgress() {
    auto data = MMOUserData::Instance();
    // For daily types the key contains today's date, so the same record reads a different value
    // after the local day changes.
    const int v = data->GetTaskValue(mTaskRecord.RecordKey());
    const int target = mTaskData.TargetNum;
    const MMOTaskType type = mTaskRecord.TaskType;
    // ServerRank is exempt because its fill is measured against RankScale, not against the target.
    if (target == 0 && type != MMOTaskType::ServerRank)
        engine::Log::Error(std::string(ZeroTargetText) + std::to_string(mTaskRecord.TaskID));
    // A zero target gives 0 instead of a division by zero. A value of 5 against a target of 4
    // gives 1.25, which the RiseRank text caps at 100 percent.
    const float ratio = target != 0 ? static_cast<float>(v) / static_cast<float>(target) : 0.0f;
    if (mTxtProgress) {
        if (type == MMOTaskType::RiseRank)
            mTxtProgress->SetText(MMOLangText::GetFormat(PercentFormatKey, {MMOLangText::FloatText(std::min(ratio * 100.0f, 100.0f))}));
        else if (type == MMOTaskType::ServerRank)
            mTxtProgress->SetText(MMOLangText::GetFormat(RankFormatKey, {std::to_string(std::max(v, 0))}));
        else
            mTxtProgress->SetText(MMOLangText::GetFormat(CountFormatKey, {std::to_string(v), std::to_string(target)}));
    }
    // A lower rank is better, so the ServerRank bar runs the other way: rank 500 fills (2000 -
    // 500) / 2000 = 0.75 and rank 2000 fills nothing.
    if (mImgProgress)
        mImgProgress->SetFillAmount(type == MMOTaskType::ServerRank
                                        ? static_cast<float>(RankScale - v) / static_cast<float>(RankScale)
                                        : ratio);
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    auto showButton = [](const engine::Ref<engine::Button>& b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    // A finished task takes precedence over the daily and video rules below: even a video task now
    // shows the redeem button.
    if (mTaskRecord.IsFinished(v)) {
        show(mGobBack, false);
        showButton(mBtnRedeem, true);
        showButton(mBtnWatchAd, false);
        show(mGobRedeemOK, true);
        if (mBtnRedeem) {
            auto* rect = mBtnRedeem->GetComponent<engine::RectTransform>();
            // The pulse is endless: any earlier one is killed before it starts again.
            engine::Tween::Kill(rect);
            rect->SetLocalScale(engine::Vector3(1, 1, 1));
            engine::Tweens::Scale(rect, 1.1f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
        }
        return;
    }
    // Asked by task type, not by record, and used just for DailyLevel and DailyAds. When it
    // applies, both buttons give way to mGobBack; otherwise exactly one of the two is switched on.
    const bool doneToday = data->HasFinishedTaskOfTypeToday(mTaskData.TaskType);
    const bool daily = type == MMOTaskType::DailyLevel || type == MMOTaskType::DailyAds;
    const bool back = daily && doneToday;
    show(mGobBack, back);
    showButton(mBtnRedeem, !back && !mIsAdTask());
    showButton(mBtnWatchAd, !back && mIsAdTask());
    show(mGobRedeemOK, false);
    // Tests the whole hierarchy, so a button switched on under an inactive parent is not logged as
    // shown.
    if (mBtnWatchAd && mBtnWatchAd->gameObject()->activeInHierarchy())
        MMOInnerSDKManager::Instance()->LogRVBtnShow(std::string(MMOTaskList::RVPlacement));
}
