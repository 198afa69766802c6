/*
 * Loads a key/value table into the map shared by all instances. The constructor installs an empty
 * map, then InitAndAnalysisJson loads the asset, has ParseTable check its layout and moves the
 * entries over, throwing on unreadable text or a repeated key.
 */
#include "framework/ConfigManagerByJson.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Resources.h"
#include "framework/JsonAnlysisException.h"

namespace {
constexpr std::string_view kTypeName = "ConfigManagerByJson";
}

ConfigManagerByJson::ConfigManagerByJson(std::string_view jsonPath) {
    // A new map is allocated instead of clearing the old one, so whoever still holds a pointer
    // from AppString keeps the earlier table intact.
    _AppString = std::make_shared<StringMap>();
    InitAndAnalysisJson(jsonPath);
}

int ConfigManagerByJson::GetAppSettingMaxNumber() const {
    return _AppString ? static_cast<int>(_AppString->size()) : 0;
}

bool ConfigManagerByJson::ParseTable(std::string_view text, KetValuesInfo& info) {
    // With exceptions switched off, malformed text yields a discarded value, which the next line
    // turns into false.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    auto list = root.find("ConfigInfo");
    if (list == root.end() || !list->is_array()) return false;
    // Entries gather in a local table, so one bad entry leaves the caller's `info` untouched.
    KetValuesInfo parsed;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) return false;
        auto key = entry.find("Key");
        auto value = entry.find("Value");
        if (key == entry.end() || !key->is_string() || value == entry.end() || !value->is_string())
            return false;
        parsed.ConfigInfo.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    info = std::move(parsed);
    return true;
}

void ConfigManagerByJson::InitAndAnalysisJson(std::string_view jsonPath) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(jsonPath);
    KetValuesInfo info;
    if (!asset || !ParseTable(asset->text(), info))
        throw JsonAnlysisException(std::string(kTypeName) + std::string(ParseFailedText) +
                                   std::string(jsonPath));
    for (KeyValuesNode& node : info.ConfigInfo) {
        // Tested explicitly because emplace would silently keep the first value of a repeated key.
        if (_AppString->contains(node.Key))
            throw JsonAnlysisException(std::string(kTypeName) + std::string(DuplicateKeyText) + node.Key);
        _AppString->emplace(std::move(node.Key), std::move(node.Value));
    }
}
