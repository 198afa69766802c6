#pragma once
// Named texts and numbers of the line-drawing levels shared by several of their components.
#include <string_view>

class LinesConst {
public:
    // The engine tag of a finished line (the name of TagType::Line) and the layer it moves to.
    static constexpr std::string_view LineTag = "Line";
    static constexpr std::string_view LineLayerName = "Line";
    static constexpr int LineLayer = 8;
    // Resource path of a level template: {0} the level type's name, {1} the level table's asset name.
    static constexpr std::string_view LevelPathFormat = "levels/{0}/{1}";
    // Form name of the line-drawing win screen (the combat mode's win screen has its own name).
    static constexpr std::string_view WinFormName = "UIWin_Native";
    static constexpr std::string_view GameFormName = "UIGame";
    static constexpr std::string_view LevelListFormName = "UIBasicLevelList";
    // Hierarchy path separator of LevelTrigger::GetPath.
    static constexpr std::string_view PathSeparator = "/";
    static constexpr int BasicLevelCount = 5;
    static constexpr int BasicMaxLevelCap = 6;
};
