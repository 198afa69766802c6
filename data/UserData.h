#pragma once
// The player's saved progress: coins, level progress per level type, the current and acquired skins and
// the unlock progress of each element. Saved whole through StorageBase; read and changed through UserInfo.
#include <map>
#include <string_view>
#include <vector>

#include "data/LevelInfo.h"
#include "data/StorageBase.h"
#include "common/GameEnums.h"

class UserData : public StorageBase<UserData> {
public:
    static constexpr std::string_view TypeName = "UserData";

    // Element numbers of the unlock progress (SkillType values) that the first-run defaults fill.
    static constexpr int FireMagic = 0;
    static constexpr int LightningMagic = 1;
    static constexpr int RockMagic = 2;
    // Progress at which an element counts as unlocked.
    static constexpr float UnlockedMagicPro = 100.0f;

    LevelType curLevelType = LevelType::Basic;
    std::map<LevelType, LevelInfo> LevelTypeInfoDic;  // empty until the first-run defaults run
    // The line-drawing mode's level to play next (the combat mode's is the Basic entry's); 0 in a record
    // of the older form, which stored one level for both modes.
    int LinesCurSelectLv = 0;
    int Key = 0;                                      // coin balance
    int CurSkinID = 0;
    std::vector<int> AcquiredSkinList;      // skin ids in order of acquisition
    std::map<int, float> AcquiredMagicDic;  // element -> progress 0 to 100

    UserData() = default;

    // The first-run values: no coins, skin 0 with skins 0 and 1 owned, level type Basic, level 1 of every
    // level type and of the line mode, Fire and Lightning unlocked and Rock at 0.
    void NewData();

    // The stored fields, listed once for the save store and designer data. Every field that parses is
    // read; a missing one keeps its current value, and one of another type keeps it too and is logged (the
    // record's store then sets the stored copy aside).
    template <typename Self, typename Field>
    static void StoreFields(Self& self, Field&& field) {
        field("curLevelType", self.curLevelType);
        field("LevelTypeInfoDic", self.LevelTypeInfoDic);
        field("Key", self.Key);
        field("CurSkinID", self.CurSkinID);
        field("AcquiredSkinList", self.AcquiredSkinList);
        field("AcquiredMagicDic", self.AcquiredMagicDic);
        field("LinesCurSelectLv", self.LinesCurSelectLv);
    }

protected:
    void InitFirstDefault() override;
};
