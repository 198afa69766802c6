#include "data/UserData.h"

#include "engine/core/Enum.h"
#include "engine/storage/StoreCodec.h"

void UserData::NewData() {
    Key = 0;
    CurSkinID = 0;
    AcquiredSkinList.push_back(0);
    AcquiredSkinList.push_back(1);
    curLevelType = LevelType::Basic;
    LevelTypeInfoDic.clear();
    for (LevelType type : engine::EnumValues<LevelType>()) LevelTypeInfoDic[type] = LevelInfo(1, 1, type);
    AcquiredMagicDic[FireMagic] = UnlockedMagicPro;
    AcquiredMagicDic[LightningMagic] = UnlockedMagicPro;
    AcquiredMagicDic[RockMagic] = 0.0f;
}

void UserData::InitFirstDefault() {
    StorageBase::InitFirstDefault();
    NewData();
}

void UserData::ToJson(nlohmann::json& out) const {
    engine::WriteField(out, "curLevelType", curLevelType);
    engine::WriteField(out, "LevelTypeInfoDic", LevelTypeInfoDic);
    engine::WriteField(out, "Key", Key);
    engine::WriteField(out, "CurSkinID", CurSkinID);
    engine::WriteField(out, "AcquiredSkinList", AcquiredSkinList);
    engine::WriteField(out, "AcquiredMagicDic", AcquiredMagicDic);
}

bool UserData::FromJson(const nlohmann::json& in) {
    // Every field that parses is read; one that doesn't keeps its default and is logged.
    engine::ReadRecordField(in, "curLevelType", curLevelType);
    engine::ReadRecordField(in, "LevelTypeInfoDic", LevelTypeInfoDic);
    engine::ReadRecordField(in, "Key", Key);
    engine::ReadRecordField(in, "CurSkinID", CurSkinID);
    engine::ReadRecordField(in, "AcquiredSkinList", AcquiredSkinList);
    engine::ReadRecordField(in, "AcquiredMagicDic", AcquiredMagicDic);
    return true;
}
