/*
 * Fills a task row from JSON, turning the type's name into an MMOTaskType on the way; a name that
 * does not parse leaves the row valid.
 */
#include "rewards/MMODataTask.h"

#include <nlohmann/json.hpp>

bool MMODataTask::Read(const nlohmann::json& row) {
    if (!row.is_object()) return false;
    std::string type;
    if (!ReadText(row, "TaskType", type)) return false;
    // Reset first, so an empty name cannot leave the type of an earlier read.
    TaskType = MMOTaskType::Unknown;
    if (!type.empty() && !engine::EnumParse(type, TaskType)) TaskType = MMOTaskType::Unknown;
    return ReadInt(row, "TaskID", TaskID) && ReadInt(row, "GroupID", GroupID) && ReadText(row, "TaskName", TaskName) &&
           ReadText(row, "TaskDesc", TaskDesc) && ReadInt(row, "RewardNum", RewardNum) &&
           ReadInt(row, "TargetNum", TargetNum) && ReadInt(row, "InitialMin", InitialMin) &&
           ReadInt(row, "InitialMax", InitialMax) && ReadInt(row, "NextTaskID", NextTaskID) &&
           ReadText(row, "ActionValue", ActionValue);
}
