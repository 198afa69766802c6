/*
 * Fills a new player's record with its first-run values, after the base class has done its own
 * first-run step.
 */
#include "data/UserData.h"

#include "engine/core/Enum.h"

void UserData::NewData() {
    Key = 0;
    CurSkinID = 0;
    AcquiredSkinList.push_back(0);
    AcquiredSkinList.push_back(1);
    curLevelType = LevelType::Basic;
    LevelTypeInfoDic.clear();
    // Each enum value gets an entry, so a later lookup by level type finds one.
    for (LevelType type : engine::EnumValues<LevelType>()) LevelTypeInfoDic[type] = LevelInfo(1, 1, type);
    LinesCurSelectLv = 1;
    AcquiredMagicDic[FireMagic] = UnlockedMagicPro;
    AcquiredMagicDic[LightningMagic] = UnlockedMagicPro;
    AcquiredMagicDic[RockMagic] = 0.0f;
}

void UserData::InitFirstDefault() {
    StorageBase::InitFirstDefault();
    NewData();
}
