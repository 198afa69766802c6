#pragma once
// The GameData table: every GameDataCfg row by its `DataKey`. One manager for the run, created on first
// access.
#include <cstdint>
#include <string>

#include "data/CfgMgrBase.h"
#include "data/GameDataCfg.h"

class GameDataCfgMgr : public CfgMgrBase<std::string, GameDataCfg> {
public:
    GameDataCfgMgr() = default;

    static GameDataCfgMgr& Instance();
    // Reads one table (an int32 row count, then the rows) into the map.
    void Deserialize(DynamicPacket& packet);
};
