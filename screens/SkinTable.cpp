/*
 * Reaches the skin table through the game controller and builds language keys from skin ids,
 * holding no state of its own.
 */
#include "screens/SkinTable.h"

#include "data/LanguageTool.h"
#include "engine/core/Log.h"
#include "framework/GameController.h"
#include "framework/Utilities.h"

// Looked up on each call and not cached; a missing controller and a missing table both log and
// give nullptr, so callers must check.
SkinInfoDataConfig* SkinTable::Get() {
    GameController* controller = GameController::Instance();
    SkinInfoDataConfig* table = controller ? controller->PlayerSkinInfoData() : nullptr;
    if (!table) engine::Log::Error(NoTableText);
    return table;
}

// Skin 7 uses the key "Skin_Name_7".
std::string SkinTable::Name(int skinID) {
    return LanguageTool::GetLanguageValue(std::string(NameKeyPrefix) + std::to_string(skinID));
}

std::string SkinTable::About(int skinID) {
    return LanguageTool::GetLanguageValue(std::string(AboutKeyPrefix) + std::to_string(skinID));
}

std::string SkinTable::LockText(int level) {
    return Utilities::FormatText(LanguageTool::GetLanguageValue(std::string(LockFormatKey)),
                                 std::to_string(level));
}
