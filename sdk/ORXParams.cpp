/*
 * Supplies the default for each remote-configuration key. The first call of DefaultParams settles
 * the debug-console question, from the installed switch or else from the settings asset, and
 * builds the table from it; FindDefault then searches that one table.
 */
#include "sdk/ORXParams.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "sdk/ORXSDKConst.h"

bool ORXParams::DebugConsoleSettingEnabled() {
    const auto bytes = engine::Resources::ReadAssetFile("resources/config/DebugConsoleSettings.json");
    if (!bytes) return false;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends as disabled.
    const auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    const auto it = json.is_object() ? json.find("enabled") : json.end();
    // Only a real JSON boolean counts: {"enabled": 1} gives false.
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

ORXParamTable ORXParams::BuildDefaultParams(bool debugConsoleEnabled) {
    auto name = [](ORXParamKey key) { return engine::EnumName(key); };
    return {
        {name(ORXParamKey::LevelList), std::string(DefaultLevelList)},
        {name(ORXParamKey::HasBlock), 0},
        {name(ORXParamKey::SpecialLevel), 4},
        {name(ORXParamKey::OnlineBasicLevels), std::string(ORXSDKConst::NoValue)},
        {name(ORXParamKey::ABTest_Group), 0},
        {name(ORXParamKey::Level_InterSwitch), 2},
        {name(ORXParamKey::SkinHideSwitch), 1},
        {name(ORXParamKey::LineIsTrigger), 0},
        {name(ORXParamKey::ShowReviewLevel), 6},
        {name(ORXParamKey::Invitable), 0},
        {name(ORXParamKey::ShareContent), std::string(DefaultShareContent)},
        {name(ORXParamKey::BonusLevel), std::string(DefaultBonusLevel)},
        {name(ORXParamKey::BonusDiamond), 5000},
        {name(ORXParamKey::InviteCount), 20},
        {name(ORXParamKey::InviteLevel), 20},
        {name(ORXParamKey::BubbleDelta), 3},
        {name(ORXParamKey::MMOMovieSwitch), debugConsoleEnabled ? 1 : 0},
    };
}

const ORXParamTable& ORXParams::DefaultParams() {
    // Built once, so IsDebugConsoleEnabled must be set before the first read of any default; a
    // later change has no effect.
    static const ORXParamTable table = [] {
        bool debugConsole = false;
        if (!IsDebugConsoleEnabled) {
            debugConsole = DebugConsoleSettingEnabled();
        } else {
            try {
                // A switch that throws a standard exception leaves the value false; the asset is
                // not asked instead.
                debugConsole = IsDebugConsoleEnabled();
            } catch (const std::exception& e) {
                engine::Log::Format(engine::LogLevel::Error,
                                    "ORXParams: debug console switch failed: ", e.what());
            }
        }
        return BuildDefaultParams(debugConsole);
    }();
    return table;
}

const ORXParamValue* ORXParams::FindDefault(std::string_view key) {
    // The pointer returned leads into the static table, which is not changed after it is built, so
    // callers may keep it.
    for (const auto& [name, value] : DefaultParams())
        if (name == key) return &value;
    return nullptr;
}

std::string ORXParams::ToText(const ORXParamValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}
