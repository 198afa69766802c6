/*
 * Builds what a request sends. The constructor fills the two shared identifiers, Members lists
 * them ahead of what the derived class adds, and RequestJson turns that list into text. RequestURL
 * works apart from the members.
 */
#include "rewards/MMORequestBase.h"

#include <nlohmann/json.hpp>

#include "common/TextFormat.h"
#include "data/UUIDTool.h"
#include "engine/platform/Platform.h"
#include "rewards/MMOConstConfig.h"

MMORequestBase::MMORequestBase() {
    // gameID has to be set first, because the next line builds uid from it.
    gameID = engine::Platform::Get().ApplicationIdentifier();
    uid = TwoPartKey(UUIDTool::DeviceID(), gameID);
}

// For example, "a" and "b" give "a_b".
std::string MMORequestBase::TwoPartKey(std::string_view first, std::string_view second) {
    return text::Fill(TwoPartKeyFormat, {first, second});
}

std::vector<std::pair<std::string_view, MMORequestBase::Value>> MMORequestBase::Members() const {
    std::vector<std::pair<std::string_view, Value>> out;
    out.emplace_back("uid", uid);
    out.emplace_back("gameID", gameID);
    AddMembers(out);
    return out;
}

std::string MMORequestBase::RequestJson() const {
    // The ordered type keeps insertion order; nlohmann's plain json would sort the keys by name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, value] : Members()) {
        if (const auto* text = std::get_if<std::string>(&value))
            json[std::string(name)] = *text;
        else
            json[std::string(name)] = std::get<int64_t>(value);
    }
    // Texts from outside (names, codes) may hold broken UTF-8; they are sent with replacement characters.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string MMORequestBase::RequestURL() const {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    // Without a settings instance the built-in default address is used.
    const std::string server = config ? config->ServerUrl : std::string(MMOConstConfig::DefaultServerUrl);
    return text::Fill(URLFormat, {server, APIName()});
}
