#pragma once
// The skin table held by the game controller, and the text keys the skin screens build from a skin id.
#include <string>
#include <string_view>

class SkinInfoDataConfig;

class SkinTable {
public:
    static constexpr std::string_view NameKeyPrefix = "Skin_Name_";
    static constexpr std::string_view AboutKeyPrefix = "Skin_About_";
    static constexpr std::string_view LockFormatKey = "Skin_LockFormat";
    static constexpr std::string_view UnlockedTipKey = "Tip_SkinUnlocked";
    static constexpr std::string_view NoTableText = "SkinTable: the game controller holds no skin table";

    // The game controller's skin table; nullptr (logged) when there is none.
    static SkinInfoDataConfig* Get();
    // The localized name and description of a skin, and the lock text for a level.
    static std::string Name(int skinID);
    static std::string About(int skinID);
    static std::string LockText(int level);
};
