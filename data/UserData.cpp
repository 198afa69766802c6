#include "data/UserData.h"

#include "engine/core/Enum.h"
#include "engine/storage/StoreCodec.h"

namespace {

// False only when the field is there but holds something else.
template <typename V>
bool ReadOptionalField(const nlohmann::json& in, const char* name, V& value) {
    return !in.contains(name) || engine::ReadField(in, name, value);
}

}  // namespace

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
    bool ok = ReadOptionalField(in, "curLevelType", curLevelType);
    ok = ReadOptionalField(in, "LevelTypeInfoDic", LevelTypeInfoDic) && ok;
    ok = ReadOptionalField(in, "Key", Key) && ok;
    ok = ReadOptionalField(in, "CurSkinID", CurSkinID) && ok;
    ok = ReadOptionalField(in, "AcquiredSkinList", AcquiredSkinList) && ok;
    ok = ReadOptionalField(in, "AcquiredMagicDic", AcquiredMagicDic) && ok;
    return ok;
}
