#pragma once
// The progress of one level type: the level to play next and the highest level reached. Saved inside the
// player record (UserData).
#include "common/GameEnums.h"

class LevelInfo {
public:
    int CurSelectLv = 1;  // level number to play next (1-based)
    int MaxPlayerLv = 1;  // highest level number reached
    LevelType CurLevelType = LevelType::Basic;

    LevelInfo() = default;
    LevelInfo(int curSelectLv, int maxPlayerLv, LevelType curLevelType)
        : CurSelectLv(curSelectLv), MaxPlayerLv(maxPlayerLv), CurLevelType(curLevelType) {}

    // A new record with the same three values.
    LevelInfo Copy() const { return *this; }

    bool operator==(const LevelInfo&) const = default;

    // The stored fields, listed once for the save store and designer data. Every field that parses is
    // read; a missing one keeps its current value, and one of another type keeps it too and is logged (the
    // record's store then sets the stored copy aside).
    template <typename Self, typename Field>
    static void StoreFields(Self& self, Field&& field) {
        field("CurSelectLv", self.CurSelectLv);
        field("MaxPlayerLv", self.MaxPlayerLv);
        field("CurLevelType", self.CurLevelType);
    }
};
