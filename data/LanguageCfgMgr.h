#pragma once
// The Language table: every LanguageCfg row by its `LangKey`. One manager for the run, created on first
// access.
#include <cstdint>
#include <string>

#include "data/CfgMgrBase.h"
#include "data/LanguageCfg.h"

class LanguageCfgMgr : public CfgMgrBase<std::string, LanguageCfg> {
public:
    LanguageCfgMgr() = default;

    static LanguageCfgMgr& Instance();
    // Reads one table (an int32 row count, then the rows) into the map.
    void Deserialize(DynamicPacket& packet);
};
