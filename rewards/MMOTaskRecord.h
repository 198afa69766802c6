#pragma once
// A task the player holds, made from a task-table row and saved inside the module's user data. Its
// progress value lives in the user data's value map under RecordKey: daily records (daily reward, daily
// levels, daily ads) get a key per local day, year included; the others one key for good.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "rewards/MMOCalendar.h"
#include "rewards/MMOTaskType.h"

class MMOTaskRecord {
public:
    // "{0}" record ID, "{1}" task ID, "{2}" year, "{3}" day of the year.
    static constexpr std::string_view DailyKeyFormat = "{0}_{1}_{2}_{3}";

    std::string RecordID;
    int TaskID = 0;
    MMOTaskType TaskType = MMOTaskType::Unknown;
    int RewardNum = 0;
    int TargetNum = 0;

    static bool IsDaily(MMOTaskType type);
    std::string RecordKey() const;
    std::string RecordKeyOn(const MMOCalendar::Date& date) const;
    // The record's value (the user data's value under RecordKey) against the target: at most the target
    // for ServerRank, at least the target for every other type.
    bool IsFinished(int pValue) const;

    bool operator==(const MMOTaskRecord&) const = default;

    void ToJson(nlohmann::json& out) const;
    bool FromJson(const nlohmann::json& in);
};
