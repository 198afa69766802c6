#pragma once
// The reward module's saved record (key "MMOUserData" in the save store's default file): onboarding
// flags, registration, bubble bookkeeping, task records with their values and finish list, and the skin
// pieces. In use even with the module switched off: the start-up loading screen reads the first-load flag
// and the start-of-level hook sets it. Every setter saves.
//
// Finish-list entries are "TaskID|TypeName|DayOfYear|Year"; the queries compare whole fields, and entries
// of daily tasks from earlier days are pruned by CheckTask.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/MMOStorageBase.h"
#include "rewards/MMOTaskRecord.h"
#include "rewards/MMOTaskType.h"

class MMOUserData : public MMOStorageBase<MMOUserData> {
public:
    static constexpr std::string_view TypeName = "MMOUserData";

    MMOUserData() = default;

    // The module's first loading screen has gone through.
    bool HasFirstLoaded() const { return mHasFirstLoaded; }
    // Sets the first-load flag and saves.
    void FinishLoading();

    // The service accepted another player's invitation code for this player.
    bool HasBeenInvited() const { return mHasBeenInvited; }
    // Stores the value and saves.
    void SetHasBeenInvited(bool value);

    static constexpr std::string_view RecordIDPrefix = "R";
    static constexpr std::string_view FinishSeparator = "|";
    static constexpr int DefaultSex = 1;

    bool IsMovieFinished() const { return mIsMovieFinished; }
    bool HasFirstSubmitted() const { return mHasFirstSubmitted; }
    bool IsGuideFinished() const { return mIsGuideFinished; }
    void FinishMovie();
    void FinishFirstSubmit();
    void FinishGuide();
    const std::string& Username() const { return mUsername; }
    void SetUsername(std::string value);
    bool HasRegistered() const { return !mUsername.empty(); }
    int Sex() const { return mSex; }
    void SetSex(int value);
    int LastBubbleLevel() const { return mLastBubbleLevel; }
    void SetLastBubbleLevel(int value);

    // Skin pieces. An absent skin gets an entry of 0 first (saved with the next save).
    int GetSkinPieceCount(int pSkinID);
    void AddSkinPieceCount(int pSkinID, int pAddCount);
    // False from the tenth watched video on; otherwise whether the pieces are below the skin's MaxCount.
    bool IsSkinAdAvailable(int pSkinID);
    void AddSkinAdCount(int pSkinID);
    void RedeemSkin(int pSkinID);
    bool IsSkinRedeemed(int pSkinID) const;

    // Tasks.
    const std::vector<MMOTaskRecord>& TaskRecordList() const;
    // Makes sure the standing records exist, gives each its value for today and prunes earlier days.
    void CheckTask();
    void GenerateTaskRecord(int pTaskID);
    void AddTaskValue(const MMOTaskRecord& pRecord);
    int GetTaskValue(const std::string& pKey) const;
    // The record's value today (0 when none) against its target.
    bool IsTaskFinished(const MMOTaskRecord& pRecord) const;
    // Only for a key that already has a value.
    void SetTaskValue(const std::string& pKey, int pValue);
    // The record of that ID moves to another row of its chain (ID and prize stay).
    void ModifyTaskRecord(const std::string& pRecordID, int pNewTaskID);
    void RemoveTaskRecord(const std::string& pRecordID);
    void FinishTaskRecord(const MMOTaskRecord& pRecord);
    // Diamond and level tasks take the agent's current values.
    void RefreshTask();
    // Adds `pDelta` to the value of every record of that type (saved for each change).
    void AddValueOfType(MMOTaskType pType, int pDelta);
    bool HasFinishedTaskOfTypeToday(MMOTaskType pType) const;
    bool HasFinishedTaskOfType(MMOTaskType pType) const;
    bool HasFinishedTaskOfID(int pTaskID) const;
    bool HasTaskRecordOfType(MMOTaskType pType) const;
    bool HasTaskRecordOfID(int pTaskID) const;
    const std::vector<std::string>& TaskFinishList() const { return mTaskFinishList; }
    const std::map<std::string, int>& TaskValueDic() const { return mTaskValueDic; }
    // The finish-list entry of a record for a date.
    static std::string FinishEntry(const MMOTaskRecord& pRecord, const MMOCalendar::Date& pDate);

private:
    friend class MMOStorageBase<MMOUserData>;

    // The stored fields, listed once; the base writes and reads them around its data version. Private so
    // that the store goes through the base's ToJson/FromJson.
    template <typename Self, typename Field>
    static void StoreFields(Self& self, Field&& field) {
        field("mHasFirstLoaded", self.mHasFirstLoaded);
        field("mHasBeenInvited", self.mHasBeenInvited);
        field("mIsMovieFinished", self.mIsMovieFinished);
        field("mHasFirstSubmitted", self.mHasFirstSubmitted);
        field("mIsGuideFinished", self.mIsGuideFinished);
        field("mUsername", self.mUsername);
        field("mSex", self.mSex);
        field("mLastBubbleLevel", self.mLastBubbleLevel);
        field("mRecordCount", self.mRecordCount);
        field("mTaskRecordList", self.mTaskRecordList);  // left out while unset
        field("mTaskValueDic", self.mTaskValueDic);
        field("mTaskFinishList", self.mTaskFinishList);
        field("mSkinPieceCountDic", self.mSkinPieceCountDic);
        field("mSkinAdCountDic", self.mSkinAdCountDic);
        field("mSkinRedeemList", self.mSkinRedeemList);
    }

    MMOTaskRecord* FindRecord(const std::string& pRecordID);
    void PruneOldDays();

    bool mHasFirstLoaded = false;
    bool mHasBeenInvited = false;
    bool mIsMovieFinished = false;
    bool mHasFirstSubmitted = false;
    bool mIsGuideFinished = false;
    std::string mUsername;
    int mSex = DefaultSex;
    int mLastBubbleLevel = 0;
    int mRecordCount = 0;
    std::optional<std::vector<MMOTaskRecord>> mTaskRecordList;
    std::map<std::string, int> mTaskValueDic;
    std::vector<std::string> mTaskFinishList;
    std::map<int, int> mSkinPieceCountDic;
    std::map<int, int> mSkinAdCountDic;
    std::vector<int> mSkinRedeemList;
};
