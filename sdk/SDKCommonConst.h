/*
 * Supplies compile-time strings and holds no state; SDKUtilityTool copies some of them into
 * std::string arguments for the SDK manager's LogEvent.
 */
#pragma once
// The analytics vocabulary of the game: event names, parameter keys and the values that go with them.
#include <string_view>

// The text itself is what gets reported, so editing a value starts a new series under the new
// spelling. Casing varies, as in Level_Success and game_fail, so use the constant instead of
// retyping it.
class SDKCommonConst {
public:
    static constexpr std::string_view LevelEnter = "Level_Enter";
    static constexpr std::string_view LevelBack = "Level_Back";
    static constexpr std::string_view LevelRetry = "Level_Retry";
    static constexpr std::string_view StageTime = "stage_time";
    static constexpr std::string_view DeleteImage = "delete_image";
    static constexpr std::string_view LevelSuccess = "Level_Success";
    static constexpr std::string_view IvShow = "Iv_Show";
    static constexpr std::string_view RvShow = "Rv_Show";
    static constexpr std::string_view RvAdButtonShow = "rv_ad_button_show";
    static constexpr std::string_view RvAdButtonClick = "rv_ad_button_click";
    // A parameter key: a replay of level 12 is sent as Level_Retry with Level = "12".
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view TimeLong = "time_long";
    static constexpr std::string_view AdPosition = "ad_position";
    static constexpr std::string_view GetTips = "Get_Tips";
    static constexpr std::string_view RvGetTips = "Get_Tips";
    static constexpr std::string_view GameSuccess = "Game_Success";
    static constexpr std::string_view GameAutoiv = "Game_Autoiv";
    static constexpr std::string_view GameFail = "game_fail";
    static constexpr std::string_view IVRetry = "IV_Retry";
    static constexpr std::string_view IVBack = "IV_Back";
};
