#pragma once
// The hints of the line-drawing levels (a data asset), looked up by level name through a map filled from
// the list on first use; changes at run time stay in the loaded asset.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "lines/LvTipCfg.h"

class LevelTipConfig : public engine::ScriptableObject {
    ENGINE_TYPE(LevelTipConfig, engine::ScriptableObject)
public:
    bool isDebug = false;
    std::vector<LvTipCfg> lvTipCfgs;
    std::map<std::string, LvTipCfg> lvTipCfgDic;

    bool GetLvCfg(std::string_view key, LvTipCfg& cfg);
    void SetlvTipCfgs(const std::string& key, const LvTipCfg& value);
    void CheckCfgDic();
    void TestDic() const;
};
