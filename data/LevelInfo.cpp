#include "data/LevelInfo.h"

#include "engine/storage/StoreCodec.h"

namespace {

// False only when the field is there but holds something else.
template <typename V>
bool ReadOptionalField(const nlohmann::json& in, const char* name, V& value) {
    return !in.contains(name) || engine::ReadField(in, name, value);
}

}  // namespace

void LevelInfo::ToJson(nlohmann::json& out) const {
    engine::WriteField(out, "CurSelectLv", CurSelectLv);
    engine::WriteField(out, "MaxPlayerLv", MaxPlayerLv);
    engine::WriteField(out, "CurLevelType", CurLevelType);
}

bool LevelInfo::FromJson(const nlohmann::json& in) {
    bool ok = ReadOptionalField(in, "CurSelectLv", CurSelectLv);
    ok = ReadOptionalField(in, "MaxPlayerLv", MaxPlayerLv) && ok;
    ok = ReadOptionalField(in, "CurLevelType", CurLevelType) && ok;
    return ok;
}
