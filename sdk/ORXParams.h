#pragma once
// The remote-configuration keys and their defaults. A key travels to the SDK as its value's name; its
// default goes with every read, so the SDK answers the default when the remote side has no value.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

ENGINE_ENUM(ORXParamKey, int, LevelList = 0, HasBlock = 1, SpecialLevel = 2, OnlineBasicLevels = 5,
            ABTest_Group = 6, Level_InterSwitch = 9, SkinHideSwitch = 10, LineIsTrigger = 11,
            ShowReviewLevel = 12, Invitable = 13, ShareContent = 14, BonusLevel = 15, BonusDiamond = 16,
            InviteCount = 17, InviteLevel = 18, BubbleDelta = 19, MMOMovieSwitch = 20)

// A default: an integer or a text.
using ORXParamValue = std::variant<int, std::string>;
// Key name and default, in table order.
using ORXParamTable = std::vector<std::pair<std::string, ORXParamValue>>;

class ORXParams {
public:
    static constexpr std::string_view DefaultLevelList = "1,2,3,4,5";
    static constexpr std::string_view DefaultShareContent =
        "Come and fight the elements with me! My invitation code: {0}";
    static constexpr std::string_view DefaultBonusLevel = "5,10,15,20";

    // Whether the debug console is enabled in this build; read once, when the table is built, to give
    // MMOMovieSwitch its default. Unset: the debug-console settings asset
    // (resources/config/DebugConsoleSettings.json) decides.
    static inline std::function<bool()> IsDebugConsoleEnabled;
    // The debug-console package's settings (resources/config/DebugConsoleSettings.json, {"enabled": bool});
    // disabled when the file is missing or unreadable.
    static bool DebugConsoleSettingEnabled();

    // The defaults by key name, built on first use (thread-safe) in table order.
    static const ORXParamTable& DefaultParams();
    // The table for a build with or without the debug console.
    static ORXParamTable BuildDefaultParams(bool debugConsoleEnabled);
    // The default of `key`, or null when the table has none.
    static const ORXParamValue* FindDefault(std::string_view key);
    // The text form of a default: an integer as plain decimal text, a text as itself.
    static std::string ToText(const ORXParamValue& value);
};
