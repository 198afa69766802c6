/*
 * The list is the registered data and the map is its index by level name. Lookups and changes
 * first make sure the map is filled, and changes are written to both.
 */
#include "lines/LevelTipConfig.h"

#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(LevelTipConfig) {
    t.Field("isDebug", &LevelTipConfig::isDebug);
    t.Field("lvTipCfgs", &LevelTipConfig::lvTipCfgs);
}

void LevelTipConfig::CheckCfgDic() {
    if (!lvTipCfgDic.empty()) return;
    // If a name occurs twice in the list, the later entry wins.
    for (const LvTipCfg& cfg : lvTipCfgs) lvTipCfgDic[cfg.LvName] = cfg;
}

bool LevelTipConfig::GetLvCfg(std::string_view key, LvTipCfg& cfg) {
    CheckCfgDic();
    auto it = lvTipCfgDic.find(std::string(key));
    if (it == lvTipCfgDic.end()) return false;
    cfg = it->second;
    return true;
}

void LevelTipConfig::SetlvTipCfgs(const std::string& key, const LvTipCfg& value) {
    // Must come before the insertion below: a map holding just the new entry would no longer be
    // empty, and the rest of the list would never be indexed.
    CheckCfgDic();
    if (lvTipCfgDic.count(key)) {
        for (LvTipCfg& cfg : lvTipCfgs)
            if (cfg.LvName == key) cfg = value;
    } else {
        lvTipCfgs.push_back(value);
    }
    lvTipCfgDic[key] = value;
}

void LevelTipConfig::TestDic() const {
    engine::Log::Format(engine::LogLevel::Error, "LevelTipConfig: hints in the map: ", lvTipCfgDic.size());
}
