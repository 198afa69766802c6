#include "data/LanguageCfgMgr.h"

LanguageCfgMgr& LanguageCfgMgr::Instance() {
    // Never destroyed: rows may be looked up until the process ends.
    static auto* s_Instance = new LanguageCfgMgr();
    return *s_Instance;
}

void LanguageCfgMgr::Deserialize(DynamicPacket& packet) {
    DeserializeTable(packet, [](const LanguageCfg& row) { return row.LangKey; });
}
