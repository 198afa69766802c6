/*
 * Loads a property list into memory, parses it with libplist and flattens its top-level dictionary
 * into pairs. The stored types are float, int64_t, bool and std::string, exactly those that TextOf
 * in ORXLoadConfig can turn back into text. The parsed tree is released by a guard, while keys,
 * strings, XML text and the iterator are freed by hand.
 */
#include "sdk/ORXLoadPlistConfig.h"

#include <plist/plist.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/platform/Platform.h"
#include "sdk/ORXDebugger.h"

// Region "GB" and file "OrvikConfig" give "GB/OrvikConfig", which GetAllFromPlist completes to
// /sdk_config/ios/GB/OrvikConfig.plist under the data folder.
std::vector<PlayerPrefPair> ORXLoadPlistConfig::GetOrvikConfig(const std::string& _configFile,
                                                                const std::string& region) {
    return GetAllFromPlist(region + std::string(Separator) + _configFile);
}

std::vector<PlayerPrefPair> ORXLoadPlistConfig::GetAllFromPlist(const std::string& _configPath) {
    std::string path = engine::Platform::Get().DataPath().string() + std::string(FolderPiece) + _configPath +
                       std::string(Extension);
    std::vector<PlayerPrefPair> pairs;
    std::error_code ec;
    // The error_code overload reports a file system failure as false instead of throwing, so it
    // ends as a missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        ORXDebugger::LogError(path + std::string(MissingText));
        return pairs;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plist_t root = nullptr;
    // An empty file is not parsed; root stays null and the dictionary test below reports it as
    // malformed.
    if (!bytes.empty()) plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    // Frees the tree on every return path, including the one for a root that is not a dictionary.
    std::unique_ptr<void, void (*)(plist_t)> guard(root, [](plist_t p) {
        if (p) plist_free(p);
    });
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        ORXDebugger::LogError(path + std::string(MalformedText));
        return pairs;
    }
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        // The key is a copy that the caller must free, whereas the value still belongs to the tree
        // and must not be freed here. A null key marks the end.
        plist_dict_next_item(root, it, &key, &value);
        if (!key) break;
        std::string name(key);
        std::free(key);
        switch (plist_get_node_type(value)) {
            case PLIST_REAL: {
                double d = 0;
                plist_get_real_val(value, &d);
                pairs.emplace_back(name, static_cast<float>(d));
                break;
            }
            case PLIST_UINT: {
                uint64_t u = 0;
                plist_get_uint_val(value, &u);
                // The cast matters: emplacing the uint64_t itself would store a type that TextOf
                // does not recognise.
                pairs.emplace_back(name, static_cast<int64_t>(u));
                break;
            }
            case PLIST_BOOLEAN: {
                uint8_t b = 0;
                plist_get_bool_val(value, &b);
                pairs.emplace_back(name, b != 0);
                break;
            }
            case PLIST_STRING: {
                char* s = nullptr;
                plist_get_string_val(value, &s);
                pairs.emplace_back(name, std::string(s ? s : ""));
                std::free(s);
                break;
            }
            // Arrays, nested dictionaries, dates and data end up here. If no XML is produced, the
            // zero length goes with the empty literal and the pair gets empty text.
            default: {
                char* xml = nullptr;
                uint32_t length = 0;
                plist_to_xml(value, &xml, &length);
                pairs.emplace_back(name, std::string(xml ? xml : "", length));
                std::free(xml);
                break;
            }
        }
    }
    std::free(it);
    return pairs;
}
