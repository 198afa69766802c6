#pragma once
// A stored hint: the level's name and the polyline of a winning line, in world space.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Serialize.h"

struct LvTipCfg {
    std::string LvName;
    std::vector<engine::Vector3> linePoints;
    static void Reflect(engine::RecordBuilder<LvTipCfg>& r) {
        r.Field("LvName", &LvTipCfg::LvName);
        r.Field("linePoints", &LvTipCfg::linePoints);
    }
};
