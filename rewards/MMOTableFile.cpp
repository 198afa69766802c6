/*
 * Turns a table asset into calls of a row callback: Load fetches the bytes and hands them to
 * Parse, which checks the document's shape before a row is delivered. True means only that the row
 * list was found, so an empty list, or one whose rows were refused, still counts as loaded.
 */
#include "rewards/MMOTableFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

bool MMOTableFile::Load(const std::string& path, const std::function<bool(const nlohmann::json&)>& row) {
    // Built-in resources live under the asset roots' resources/ folder.
    auto bytes = engine::Resources::ReadAssetFile("resources/" + path + ".json");
    if (!bytes) {
        engine::Log::Error("MMOTableFile: table asset not found: " + path);
        return false;
    }
    return Parse(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), row);
}

bool MMOTableFile::Parse(const std::string& name, std::string_view text,
                         const std::function<bool(const nlohmann::json&)>& row) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value for
    // the next check.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("MMOTableFile: table is not a JSON object: " + name);
        return false;
    }
    auto list = doc.find("mDataList");
    if (list == doc.end() || !list->is_array()) {
        engine::Log::Error("MMOTableFile: table has no row list: " + name);
        return false;
    }
    // Counts refused rows too, so the logged number is the zero-based position in the asset's
    // array.
    size_t index = 0;
    for (const auto& entry : *list) {
        if (!row(entry)) engine::Log::Error("MMOTableFile: " + name + ": row " + std::to_string(index) + " skipped");
        ++index;
    }
    return true;
}
