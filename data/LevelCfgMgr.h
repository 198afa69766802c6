#pragma once
// The Level table: every LevelCfg row by its `LevelID`. One manager for the run, created on first access.
#include <cstdint>
#include <string>

#include "data/CfgMgrBase.h"
#include "data/LevelCfg.h"

class LevelCfgMgr : public CfgMgrBase<int32_t, LevelCfg> {
public:
    LevelCfgMgr() = default;

    static LevelCfgMgr& Instance();
    // Reads one table (an int32 row count, then the rows) into the map.
    void Deserialize(DynamicPacket& packet);
};
