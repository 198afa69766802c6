/*
 * Lists the player's task records and pays out finished ones. BeforeLoad takes a copy of the
 * records, ConfigCell gives each cell its record and callbacks, and a click comes back to Redeem
 * as an index into that copy. Redeem checks the task, charges diamonds where needed, moves the
 * record along its chain or removes it, and reloads the list. The invitation ticker runs apart
 * from this: RefreshTicker draws whatever answer the request manager holds, and Init calls it
 * before and after asking for a new one.
 */
#include "rewards/MMOTaskList.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORequestInviteProgress.h"
#include "rewards/MMORespondInviteProgress.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINewTask.h"
#include "rewards/MMOUIRedeemDone.h"
#include "rewards/MMOUITop.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"
#include "rewards/ResBar.h"

ENGINE_REGISTER_TYPE(MMOTaskList) {
    t.Field("mTplCell", &MMOTaskList::mTplCell);
    t.Field("mCtnCells", &MMOTaskList::mCtnCells);
    t.Field("mDailyTask", &MMOTaskList::mDailyTask);
    t.Field("mGobInviteTask", &MMOTaskList::mGobInviteTask);
    t.Field("mGobInviteProgress", &MMOTaskList::mGobInviteProgress);
    t.Field("mGobEmptyTip", &MMOTaskList::mGobEmptyTip);
    t.Field("mScbProgress", &MMOTaskList::mScbProgress);
    t.Field("mTxtProgress", &MMOTaskList::mTxtProgress);
}

engine::Text* MMOTaskList::TickerText() const { return mTxtProgress.get(); }
engine::Scrollbar* MMOTaskList::TickerBar() const { return mScbProgress.get(); }
bool MMOTaskList::IsTickerScrolling() const { return mTicker.IsActive(); }

void MMOTaskList::Init() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    // A missing config counts as invitations switched off: both invitation objects are hidden and
    // no request is sent.
    const bool invitable = config && MMOInnerSDKManager::Instance()->GetConfigBool(config->InvitableParam);
    if (mGobInviteTask) mGobInviteTask->SetActive(invitable);
    if (mGobInviteProgress) mGobInviteProgress->SetActive(invitable);
    if (!invitable) return;
    // Draws the answer stored earlier, if there is one. This is also the final state when the
    // login or invite code needed for the request is absent.
    RefreshTicker();
    auto login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
    if (!login || login->MyInviteCode().empty()) return;
    engine::Ref<MMOTaskList> self(this);
    MMOAPIRequestManager::Instance()->SendRequest<MMORequestInviteProgress, MMORespondInviteProgress>(
        MMORequestInviteProgress(login->MyInviteCode()), [self](MMORespondInviteProgress answer) {
            // Stored before self is tested: RefreshTicker reads the answer from the manager, and
            // the data is kept even if the list is gone by now.
            MMOAPIRequestManager::Instance()->SetData(std::move(answer));
            if (self) self->RefreshTicker();
        });
}

void MMOTaskList::RefreshTicker() {
    auto answer = MMOAPIRequestManager::Instance()->GetData<MMORespondInviteProgress>();
    // No stored answer is treated like an empty user list, which shows the empty tip and leaves
    // the scrollbar at its start.
    const size_t n = answer ? answer->UserList().size() : 0;
    if (mTxtProgress) {
        std::string text(TickerPlaceholder);
        for (size_t i = 0; i < n; ++i) {
            const auto& user = answer->UserList()[i];
            const std::string masked = MMOUtils::GetMaskedID(user.PlayerID());
            // Level 0 selects the line without a level.
            text += user.Level() != 0
                        ? MMOLangText::GetFormat(TickerLevelFormatKey, {masked, std::to_string(user.Level())})
                        : MMOLangText::GetFormat(TickerPlainFormatKey, {masked});
            // No separator follows the last user, as it would add a line that the height below
            // does not count: 3 users get 3 * 41 = 123.
            if (i + 1 < n) text += TickerSeparator;
        }
        mTxtProgress->SetText(std::move(text));
        if (auto* rect = mTxtProgress->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(engine::Vector2(rect->sizeDelta().x, static_cast<float>(n) * TickerLineHeight));
    }
    if (mGobEmptyTip) mGobEmptyTip->SetActive(n == 0);
    // The ticker repeats forever: the one of an earlier refresh is killed before a new one starts.
    if (mTicker) mTicker.Kill();
    if (!mScbProgress) return;
    // 1 is where the scroll starts; a list too short to scroll simply stays there.
    mScbProgress->SetValueWithoutNotify(1.0f);
    // Besides skipping lists that fit, this keeps the unsigned subtraction below from wrapping
    // around when n is smaller than TickerVisibleLines.
    if (n <= static_cast<size_t>(TickerVisibleLines)) return;
    engine::Ref<engine::Scrollbar> bar(mScbProgress.get());
    // Takes 1.5 seconds for each line beyond the visible six: 10 users scroll for (10 - 6) * 1.5 =
    // 6 seconds, then rest for 3 before the next round.
    const float seconds = static_cast<float>(n - TickerVisibleLines) * 1.5f;
    mTicker = engine::Sequence::Create()
                  .Append(engine::Tween::Float(1.0f, 0.0f, seconds,
                                               [bar](float v) {
                                                   if (bar) bar->SetValueWithoutNotify(v);
                                               })
                              .SetEase(engine::Ease::Linear))
                  .AppendInterval(3.0f)
                  .SetLoops(-1);
}

void MMOTaskList::BeforeLoad() {
    mRecords.clear();
    // Only positive types get a row, which leaves out DailyReward (-1), InviteUsers (-2) and
    // Unknown (0). Positions here can therefore differ from those in the user data's list.
    for (const MMOTaskRecord& record : MMOUserData::Instance()->TaskRecordList())
        if (static_cast<int>(record.TaskType) > 0) mRecords.push_back(record);
}

// The cell's Index must already lie within mRecords, as it is used here without a check.
void MMOTaskList::ConfigCell(MMOTaskCell* pCell) {
    pCell->DelRedeem = engine::BindAlive(this, &MMOTaskList::Redeem);
    pCell->DelWatchRV = engine::BindAlive(this, &MMOTaskList::WatchRV);
    pCell->ConfigTask(mRecords[static_cast<size_t>(pCell->Index)]);
}

void MMOTaskList::OpenDaily() {
    if (mDailyTask) mDailyTask->OpenDaily();
}

void MMOTaskList::WatchRV() { MMOAgentManager::Instance()->ShowRV(std::string(RVPlacement), {}); }

void MMOTaskList::Redeem(int pIndex) {
    if (pIndex < 0 || pIndex >= Count()) return;
    // A copy, because the record is still needed after the user data has moved on to the next
    // task, and LoadData refills mRecords.
    const MMOTaskRecord record = mRecords[static_cast<size_t>(pIndex)];
    if (!MMOUserData::Instance()->IsTaskFinished(record)) {
        MMOModule::Instance()->ShowTip(MMOLangText::Get(NotFinishedTipKey));
        return;
    }
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(record.TaskID) : nullptr;
    if (!row) return;
    auto* agent = MMOAgentManager::Instance();
    if (record.TaskType == MMOTaskType::GetDiamond) {
        // The record's value may lag the balance (diamonds spent since): redeeming never takes the
        // balance below zero.
        const int diamonds = agent->Diamond();
        if (diamonds < record.TargetNum) {
            MMOModule::Instance()->ShowTip(MMOLangText::Get(NotEnoughDiamondTipKey));
            return;
        }
    }
    // The checks above return before anything is logged, charged or saved; from here on the
    // redeeming runs to its end.
    if (!row->ActionValue.empty()) MMOInnerSDKManager::Instance()->LogOutcoinAction(row->ActionValue);
    if (record.TaskType == MMOTaskType::GetDiamond) {
        // With 130 diamonds and a target of 100, the balance becomes 30 and the bar is told -100
        // and 30. Without a manager or bar only the display step is skipped.
        const int left = agent->Diamond() - record.TargetNum;
        agent->SetDiamond(left);
        if (MMOUIManager* manager = MMOUIManager::Of(this))
            if (MMOUITop* top = manager->GetUI<MMOUITop>(); top && top->DiamondBar())
                top->DiamondBar()->PopRes(-record.TargetNum, left);
    }
    auto data = MMOUserData::Instance();
    // The finish is booked with the old task's record, before the same RecordID is moved on to the
    // next task or removed.
    data->FinishTaskRecord(record);
    const int groupID = row->GroupID;
    const int nextID = row->NextTaskID;
    // A next ID without a table row ends the chain, and the record is then removed.
    const MMODataTask* next = table->GetData(nextID);
    if (next) {
        const MMODataTask nextRow = *next;
        data->ModifyTaskRecord(record.RecordID, nextID);
        // A step inside one group passes silently. Moving from group 3 to 4 opens a screen, and so
        // does any step out of group -1, even into another -1.
        if (groupID == -1 || groupID != nextRow.GroupID) {
            MMOUIManager* manager = MMOUIManager::Of(this);
            if (nextRow.TaskType == MMOTaskType::Final) {
                if (manager) manager->OpenUI<MMOUIRedeemDone>();
            } else if (manager) {
                std::string desc = nextRow.TaskDesc;
                if (nextRow.TaskType == MMOTaskType::RiseRank) {
                    int value = 0;
                    // The record is looked up again because the local copy still has the old
                    // TaskID and would yield the old key. With a target of 50 and a value of 20,
                    // the text gets 30.
                    for (const MMOTaskRecord& r : data->TaskRecordList())
                        if (r.RecordID == record.RecordID) value = data->GetTaskValue(r.RecordKey());
                    desc = MMOLangText::Format(desc, {std::to_string(nextRow.TargetNum - value)});
                }
                if (auto* form = manager->OpenUI<MMOUINewTask>()) form->ConfigInfo(desc, nextRow.TaskType);
            }
        }
        // Stands outside the group test, so reaching a Final task logs its action whether or not a
        // screen was opened.
        if (nextRow.TaskType == MMOTaskType::Final && !nextRow.ActionValue.empty())
            MMOInnerSDKManager::Instance()->LogOutcoinAction(nextRow.ActionValue);
    } else {
        data->RemoveTaskRecord(record.RecordID);
    }
    // Needed after both branches: until the reload, mRecords and the cells still describe the
    // redeemed task.
    LoadData();
}
