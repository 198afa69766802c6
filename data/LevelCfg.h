#pragma once
// One row of the Level table: a line-drawing level's template name, title key and countdown.
#include <cstdint>
#include <string>

class DynamicPacket;

class LevelCfg {
public:
    int32_t LevelID = 0;
    std::string AssetName;      // name of the level's template resource
    std::string ExtraText;      // carried in the file, used by nothing
    std::string TitleKey;       // Language key of the level title
    int32_t CountdownTime = 0;  // seconds of the countdown that starts when drawing ends

    // Reads the fields in file order.
    void Deserialize(DynamicPacket& packet);
};
