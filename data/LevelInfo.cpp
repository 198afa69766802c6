#include "data/LevelInfo.h"

#include "engine/storage/StoreCodec.h"

void LevelInfo::ToJson(nlohmann::json& out) const {
    engine::WriteField(out, "CurSelectLv", CurSelectLv);
    engine::WriteField(out, "MaxPlayerLv", MaxPlayerLv);
    engine::WriteField(out, "CurLevelType", CurLevelType);
}

bool LevelInfo::FromJson(const nlohmann::json& in) {
    // Every field that parses is read; one that doesn't keeps its default and is logged.
    engine::ReadRecordField(in, "CurSelectLv", CurSelectLv);
    engine::ReadRecordField(in, "MaxPlayerLv", MaxPlayerLv);
    engine::ReadRecordField(in, "CurLevelType", CurLevelType);
    return true;
}
