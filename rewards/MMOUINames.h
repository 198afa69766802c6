#pragma once
// Type names of the reward module's forms that are opened by name (MMOUIManager::OpenUIByName): the
// module and its forms open one another's screens through these without including each other.
#include <string_view>

namespace MMOUINames {

inline constexpr std::string_view UIBonusGeneral = "MMOUIBonusGeneral";
inline constexpr std::string_view UIBonusInstall = "MMOUIBonusInstall";
inline constexpr std::string_view UISkinPiece = "MMOUISkinPiece";
inline constexpr std::string_view UIBubble = "MMOUIBubble";
inline constexpr std::string_view UINoConnection = "MMOUINoConnection";
inline constexpr std::string_view UITop = "MMOUITop";
inline constexpr std::string_view UIMain = "MMOUIMain";
inline constexpr std::string_view UITip = "MMOUITip";
inline constexpr std::string_view UIInviteVerify = "MMOUIInviteVerify";
inline constexpr std::string_view UIDaily = "MMOUIDailyClaim";
inline constexpr std::string_view UIHelp = "MMOUIHelp";
inline constexpr std::string_view UIFill = "MMOUIFill";

}  // namespace MMOUINames
