#pragma once
// A row of the task table: one task of a chain (or the daily reward, the invitation task), its prize,
// its target and the next row of its chain.
#include <string>

#include "rewards/MMODataBase.h"
#include "rewards/MMOTaskType.h"

class MMODataTask : public MMODataBase {
public:
    int TaskID = 0;
    int GroupID = 0;
    // Given by name in the asset; Unknown for a name that is not a task type.
    MMOTaskType TaskType = MMOTaskType::Unknown;
    std::string TaskName;
    std::string TaskDesc;
    int RewardNum = 0;
    int TargetNum = 0;
    int InitialMin = 0;
    int InitialMax = 0;
    // A number without a row ends the chain.
    int NextTaskID = 0;
    std::string ActionValue;

    int Key() const { return TaskID; }
    bool Read(const nlohmann::json& row) override;
};
