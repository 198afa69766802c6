/*
 * Keeps the player's reward state and saves it after changes. Task records sit in one list, their
 * counters in mTaskValueDic under each record's key, and completed tasks as text entries in
 * mTaskFinishList. These are updated separately: FinishTaskRecord notes a finish but leaves the
 * record in the list. CheckTask creates the standing records, adds missing counters and prunes
 * earlier days. SetTaskValue ignores a key without a counter, so AddTaskValue has to come before
 * any progress is written.
 */
#include "rewards/MMOUserData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/StoreCodec.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOUtils.h"

void MMOUserData::FinishLoading() {
    mHasFirstLoaded = true;
    Save();
}

void MMOUserData::SetHasBeenInvited(bool value) {
    mHasBeenInvited = value;
    Save();
}

void MMOUserData::FinishMovie() {
    mIsMovieFinished = true;
    Save();
}

void MMOUserData::FinishFirstSubmit() {
    mHasFirstSubmitted = true;
    Save();
}

void MMOUserData::FinishGuide() {
    mIsGuideFinished = true;
    Save();
}

// A non-empty name is also what makes HasRegistered true; storing an empty one would undo the
// registration.
void MMOUserData::SetUsername(std::string value) {
    mUsername = std::move(value);
    Save();
}

void MMOUserData::SetSex(int value) {
    mSex = value;
    Save();
}

void MMOUserData::SetLastBubbleLevel(int value) {
    mLastBubbleLevel = value;
    Save();
}

// ---- Skin pieces ----

int MMOUserData::GetSkinPieceCount(int pSkinID) { return mSkinPieceCountDic[pSkinID]; }

void MMOUserData::AddSkinPieceCount(int pSkinID, int pAddCount) {
    mSkinPieceCountDic[pSkinID] += pAddCount;
    Save();
}

bool MMOUserData::IsSkinAdAvailable(int pSkinID) {
    // operator[] adds a 0 entry for a skin not seen before, which is why this query is not const.
    if (mSkinAdCountDic[pSkinID] > 9) return false;
    const MMOTableSkin* table = MMOTableSkin::Instance();
    const MMODataSkin* row = table ? table->GetData(pSkinID) : nullptr;
    if (!row) {
        engine::Log::Error("MMOUserData: no skin row for " + std::to_string(pSkinID));
        return false;
    }
    return GetSkinPieceCount(pSkinID) < row->MaxCount;
}

void MMOUserData::AddSkinAdCount(int pSkinID) {
    mSkinAdCountDic[pSkinID] += 1;
    Save();
}

void MMOUserData::RedeemSkin(int pSkinID) {
    // Keeps the list free of duplicates and skips a needless save.
    if (IsSkinRedeemed(pSkinID)) return;
    mSkinRedeemList.push_back(pSkinID);
    Save();
}

bool MMOUserData::IsSkinRedeemed(int pSkinID) const {
    return std::find(mSkinRedeemList.begin(), mSkinRedeemList.end(), pSkinID) != mSkinRedeemList.end();
}

// ---- Tasks ----

namespace {
// Lets TaskRecordList return a reference while the list is unset, without creating it; CheckTask
// relies on telling an unset list from an empty one.
const std::vector<MMOTaskRecord> kNoRecords;
constexpr int kStandingChains[] = {202, 101, 201};

// The fields of a finish-list entry: ID, type name, day of the year, year ("" for an entry without one).
struct FinishFields {
    std::string id, type, day, year;
};
// Cuts an entry at the separators. "7|GetDiamond|45|2024" fills all four fields, "7|GetDiamond"
// leaves day and year empty, and text after a fourth separator is dropped.
FinishFields Split(const std::string& entry) {
    FinishFields f;
    std::string* parts[] = {&f.id, &f.type, &f.day, &f.year};
    size_t start = 0;
    for (std::string* part : parts) {
        const size_t end = entry.find(MMOUserData::FinishSeparator, start);
        *part = entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + MMOUserData::FinishSeparator.size();
    }
    return f;
}
// Compares text with std::to_string output, so a zero-padded day would not match, nor does an
// entry without a year.
bool IsToday(const FinishFields& f, const MMOCalendar::Date& today) {
    return f.day == std::to_string(today.dayOfYear) && f.year == std::to_string(today.year);
}
// A type name that cannot be parsed counts as not daily, so PruneOldDays keeps its entry.
bool IsDailyName(const std::string& type) {
    MMOTaskType t{};
    return engine::EnumParse(type, t) && MMOTaskRecord::IsDaily(t);
}
}  // namespace

const std::vector<MMOTaskRecord>& MMOUserData::TaskRecordList() const {
    return mTaskRecordList ? *mTaskRecordList : kNoRecords;
}

// The pointer leads into the vector and is good until records are added or removed.
MMOTaskRecord* MMOUserData::FindRecord(const std::string& pRecordID) {
    if (!mTaskRecordList) return nullptr;
    for (MMOTaskRecord& r : *mTaskRecordList)
        if (r.RecordID == pRecordID) return &r;
    return nullptr;
}

std::string MMOUserData::FinishEntry(const MMOTaskRecord& pRecord, const MMOCalendar::Date& pDate) {
    const std::string sep(FinishSeparator);
    // The type is stored by name, so changing a type's name would stop saved entries from matching
    // in the finish queries and in IsDailyName.
    return std::to_string(pRecord.TaskID) + sep + engine::EnumName(pRecord.TaskType) + sep +
           std::to_string(pDate.dayOfYear) + sep + std::to_string(pDate.year);
}

void MMOUserData::AddTaskValue(const MMOTaskRecord& pRecord) {
    const std::string key = pRecord.RecordKey();
    // An existing counter is kept, so CheckTask can call this again for every record without
    // resetting progress.
    if (mTaskValueDic.contains(key)) return;
    int value = 0;
    switch (pRecord.TaskType) {
        case MMOTaskType::RiseRank: {
            const MMOTableTask* table = MMOTableTask::Instance();
            const MMODataTask* row = table ? table->GetData(pRecord.TaskID) : nullptr;
            if (row) {
                value = row->InitialMin;
                // Picks a start from InitialMin up to but not including InitialMax. For 100 and
                // 200, a roll of 0.5 gives 150, and a roll of 1.0 would give 200, which std::min
                // pulls back to 199. A range that is empty or reversed gives InitialMin, and a
                // missing row leaves 0.
                if (row->InitialMax > row->InitialMin) {
                    const float span = static_cast<float>(row->InitialMax - row->InitialMin);
                    const int offset = static_cast<int>(MMOUtils::RandomRange(0.0f, 1.0f) * span);
                    value = std::min(row->InitialMin + offset, row->InitialMax - 1);
                }
            }
            break;
        }
        // Level and diamond tasks start from the agent's current figures, the same ones
        // RefreshTask writes later.
        case MMOTaskType::PassLevel:
            value = MMOAgentManager::Instance()->Level();
            break;
        case MMOTaskType::GetDiamond:
            value = MMOAgentManager::Instance()->Diamond();
            break;
        case MMOTaskType::ServerRank:
            value = 9999;
            break;
        default:
            break;
    }
    mTaskValueDic[key] = value;
    Save();
}

void MMOUserData::GenerateTaskRecord(int pTaskID) {
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(pTaskID) : nullptr;
    if (!row) {
        engine::Log::Error("MMOUserData: no task row for " + std::to_string(pTaskID) + "; no record made");
        return;
    }
    // Raised after the row is found, so a failed lookup uses up no ID. It is not lowered when a
    // record is removed, so the ID is not handed out again; the first record is "R1".
    mRecordCount += 1;
    MMOTaskRecord record;
    record.RecordID = std::string(RecordIDPrefix) + std::to_string(mRecordCount);
    record.TaskID = pTaskID;
    record.RewardNum = row->RewardNum;
    record.TaskType = row->TaskType;
    record.TargetNum = row->TargetNum;
    // The remote setting may replace the table's target. Anything below 1, including the 0 used
    // when there is no config, keeps the row's TargetNum.
    if (pTaskID == -2) {
        const MMOConstConfig* config = MMOConstConfig::Instance();
        const int remote = config ? MMOInnerSDKManager::Instance()->GetConfigInt(config->InviteCountParam) : 0;
        if (remote >= 1) record.TargetNum = remote;
    }
    // Has to come before the move below, after which the record's contents can no longer be relied
    // on.
    AddTaskValue(record);
    if (!mTaskRecordList) mTaskRecordList.emplace();
    mTaskRecordList->push_back(std::move(record));
    Save();
}

void MMOUserData::CheckTask() {
    // An unset list means no record was ever made, so the whole starting set is generated without
    // asking the finish list. A list that is set but empty takes the other branch, where finished
    // tasks can stay away.
    if (!mTaskRecordList) {
        for (int id : {-1, -2, 202, 101, 201}) GenerateTaskRecord(id);
    } else {
        // A finish from an earlier day does not hold back the daily reward, but a record still in
        // the list does. The invitation check below accepts a finish of any day instead.
        if (!HasFinishedTaskOfTypeToday(MMOTaskType::DailyReward) && !HasTaskRecordOfType(MMOTaskType::DailyReward))
            GenerateTaskRecord(-1);
        if (!HasFinishedTaskOfType(MMOTaskType::InviteUsers) && !HasTaskRecordOfType(MMOTaskType::InviteUsers))
            GenerateTaskRecord(-2);
        // Looks for exactly these IDs. Once ModifyTaskRecord has moved a record on to another ID,
        // a finish entry for the old one is what keeps this loop from making a second record, so
        // the finish must be noted before the next CheckTask.
        for (int id : kStandingChains)
            if (!HasFinishedTaskOfID(id) && !HasTaskRecordOfID(id)) GenerateTaskRecord(id);
    }
    // Records made above already have a counter; one kept from an earlier day may lack an entry
    // under today's key.
    for (const MMOTaskRecord& record : std::vector<MMOTaskRecord>(TaskRecordList())) AddTaskValue(record);
    PruneOldDays();
}

void MMOUserData::PruneOldDays() {
    const MMOCalendar::Date today = MMOCalendar::Today();
    const size_t entries = mTaskFinishList.size();
    // Entries of other types stay, because HasFinishedTaskOfID and HasFinishedTaskOfType need them
    // however old they are.
    std::erase_if(mTaskFinishList, [&today](const std::string& entry) {
        const FinishFields f = Split(entry);
        return IsDailyName(f.type) && !IsToday(f, today);
    });
    size_t values = 0;
    for (const MMOTaskRecord& record : TaskRecordList()) {
        if (!MMOTaskRecord::IsDaily(record.TaskType)) continue;
        // The closing underscore keeps task 20 of a record from matching its task 201: "R1_20_" is
        // no prefix of "R1_201_". Of the keys that do match, the one for today is kept.
        const std::string prefix = record.RecordID + "_" + std::to_string(record.TaskID) + "_";
        const std::string current = record.RecordKeyOn(today);
        values += std::erase_if(mTaskValueDic, [&](const auto& kv) {
            return kv.first.starts_with(prefix) && kv.first != current;
        });
    }
    // Writes only when something was removed, so repeated checks on the same day cost no save
    // here.
    if (entries != mTaskFinishList.size() || values) Save();
}

int MMOUserData::GetTaskValue(const std::string& pKey) const {
    auto it = mTaskValueDic.find(pKey);
    return it == mTaskValueDic.end() ? 0 : it->second;
}

bool MMOUserData::IsTaskFinished(const MMOTaskRecord& pRecord) const {
    return pRecord.IsFinished(GetTaskValue(pRecord.RecordKey()));
}

void MMOUserData::SetTaskValue(const std::string& pKey, int pValue) {
    auto it = mTaskValueDic.find(pKey);
    if (it == mTaskValueDic.end()) return;
    it->second = pValue;
    Save();
}

void MMOUserData::AddValueOfType(MMOTaskType pType, int pDelta) {
    // A missing counter reads as 0, but SetTaskValue then drops the write, so the key needs its
    // AddTaskValue first.
    for (const MMOTaskRecord& record : TaskRecordList())
        if (record.TaskType == pType) SetTaskValue(record.RecordKey(), GetTaskValue(record.RecordKey()) + pDelta);
}

void MMOUserData::ModifyTaskRecord(const std::string& pRecordID, int pNewTaskID) {
    MMOTaskRecord* record = FindRecord(pRecordID);
    if (!record) return;
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(pNewTaskID) : nullptr;
    if (!row) {
        engine::Log::Error("MMOUserData: no task row for " + std::to_string(pNewTaskID) + "; record kept");
        return;
    }
    // All of these change before AddTaskValue, which takes the key from the record and picks the
    // starting value by its new type. If the new key already has a counter, that one is kept.
    record->TaskID = pNewTaskID;
    record->TaskType = row->TaskType;
    record->TargetNum = row->TargetNum;
    AddTaskValue(*record);
    Save();
}

void MMOUserData::RemoveTaskRecord(const std::string& pRecordID) {
    if (!mTaskRecordList) return;
    if (std::erase_if(*mTaskRecordList, [&](const MMOTaskRecord& r) { return r.RecordID == pRecordID; })) Save();
}

void MMOUserData::FinishTaskRecord(const MMOTaskRecord& pRecord) {
    const std::string entry = FinishEntry(pRecord, MMOCalendar::Today());
    // The same task finished twice on one day gives an identical entry and is stored once; another
    // day gives a new entry.
    if (std::find(mTaskFinishList.begin(), mTaskFinishList.end(), entry) != mTaskFinishList.end()) return;
    mTaskFinishList.push_back(entry);
    Save();
}

void MMOUserData::RefreshTask() {
    const int diamonds = MMOAgentManager::Instance()->Diamond();
    // SetTaskValue changes the counter map and not the record list, so the loop's iterators stay
    // valid.
    for (const MMOTaskRecord& record : TaskRecordList())
        if (record.TaskType == MMOTaskType::GetDiamond) SetTaskValue(record.RecordKey(), diamonds);
    const int level = MMOAgentManager::Instance()->Level();
    for (const MMOTaskRecord& record : TaskRecordList())
        if (record.TaskType == MMOTaskType::PassLevel) SetTaskValue(record.RecordKey(), level);
}

bool MMOUserData::HasFinishedTaskOfTypeToday(MMOTaskType pType) const {
    const std::string name = engine::EnumName(pType);
    const MMOCalendar::Date today = MMOCalendar::Today();
    return std::any_of(mTaskFinishList.begin(), mTaskFinishList.end(), [&](const std::string& entry) {
        const FinishFields f = Split(entry);
        return f.type == name && IsToday(f, today);
    });
}

bool MMOUserData::HasFinishedTaskOfType(MMOTaskType pType) const {
    const std::string name = engine::EnumName(pType);
    return std::any_of(mTaskFinishList.begin(), mTaskFinishList.end(),
                       [&](const std::string& entry) { return Split(entry).type == name; });
}

bool MMOUserData::HasFinishedTaskOfID(int pTaskID) const {
    const std::string id = std::to_string(pTaskID);
    return std::any_of(mTaskFinishList.begin(), mTaskFinishList.end(),
                       [&](const std::string& entry) { return Split(entry).id == id; });
}

bool MMOUserData::HasTaskRecordOfType(MMOTaskType pType) const {
    const auto& list = TaskRecordList();
    return std::any_of(list.begin(), list.end(), [pType](const MMOTaskRecord& r) { return r.TaskType == pType; });
}

// Matches the TaskID a record has now, so a record moved on by ModifyTaskRecord is no longer found
// under its former ID.
bool MMOUserData::HasTaskRecordOfID(int pTaskID) const {
    const auto& list = TaskRecordList();
    return std::any_of(list.begin(), list.end(), [pTaskID](const MMOTaskRecord& r) { return r.TaskID == pTaskID; });
}
