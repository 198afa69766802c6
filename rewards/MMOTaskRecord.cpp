/*
 * Derives the key a record's progress is stored under, judges a value against the target, and
 * converts the record to and from JSON.
 */
#include "rewards/MMOTaskRecord.h"

#include "common/TextFormat.h"
#include "engine/storage/StoreCodec.h"
#include "rewards/MMORequestBase.h"

bool MMOTaskRecord::IsDaily(MMOTaskType type) {
    return type == MMOTaskType::DailyReward || type == MMOTaskType::DailyLevel || type == MMOTaskType::DailyAds;
}

// Both forms contain TaskID, so a record moved on to its next task reads a different value.
// RecordID "a", TaskID 12, year 2024 and day 32 give "a_12_2024_32" for a daily type.
std::string MMOTaskRecord::RecordKeyOn(const MMOCalendar::Date& date) const {
    if (IsDaily(TaskType))
        return text::Fill(DailyKeyFormat, {RecordID, std::to_string(TaskID), std::to_string(date.year),
                                           std::to_string(date.dayOfYear)});
    return MMORequestBase::TwoPartKey(RecordID, std::to_string(TaskID));
}

std::string MMOTaskRecord::RecordKey() const { return RecordKeyOn(MMOCalendar::Today()); }

// With a target of 100, a value of 80 finishes a ServerRank task but no other type.
bool MMOTaskRecord::IsFinished(int pValue) const {
    return TaskType == MMOTaskType::ServerRank ? pValue <= TargetNum : pValue >= TargetNum;
}

void MMOTaskRecord::ToJson(nlohmann::json& out) const {
    engine::WriteField(out, "RecordID", RecordID);
    engine::WriteField(out, "TaskID", TaskID);
    engine::WriteField(out, "TaskType", TaskType);
    engine::WriteField(out, "RewardNum", RewardNum);
    engine::WriteField(out, "TargetNum", TargetNum);
}

// Stops at the first field that fails; the ones before it are already overwritten.
bool MMOTaskRecord::FromJson(const nlohmann::json& in) {
    return engine::ReadField(in, "RecordID", RecordID) && engine::ReadField(in, "TaskID", TaskID) &&
           engine::ReadField(in, "TaskType", TaskType) && engine::ReadField(in, "RewardNum", RewardNum) &&
           engine::ReadField(in, "TargetNum", TargetNum);
}
