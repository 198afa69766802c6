#include "data/LevelCfgMgr.h"

LevelCfgMgr& LevelCfgMgr::Instance() {
    // Never destroyed: rows may be looked up until the process ends.
    static auto* s_Instance = new LevelCfgMgr();
    return *s_Instance;
}

void LevelCfgMgr::Deserialize(DynamicPacket& packet) {
    DeserializeTable(packet, [](const LevelCfg& row) { return row.LevelID; });
}
