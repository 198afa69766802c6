#include "data/GameDataCfgMgr.h"

GameDataCfgMgr& GameDataCfgMgr::Instance() {
    // Never destroyed: rows may be looked up until the process ends.
    static auto* s_Instance = new GameDataCfgMgr();
    return *s_Instance;
}

void GameDataCfgMgr::Deserialize(DynamicPacket& packet) {
    DeserializeTable(packet, [](const GameDataCfg& row) { return row.DataKey; });
}
