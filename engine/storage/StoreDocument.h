#pragma once
// The JSON document that Prefs and SaveStore keep on disk, one per file:
//   {"format": "<store>", "version": 1, "values": {"<key>": <value>, ...}}
// Loading sets a corrupt, empty or foreign file aside (logged) and starts from no values at all.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StorageFile.h"

namespace engine {

class StoreDocument {
public:
    static constexpr int kVersion = 1;
    // Deepest nesting of arrays and objects a document may have; deeper ones are not ours (and could not
    // be written back or freed without exhausting the stack).
    static constexpr int kMaxDepth = 256;

    // The values of a store file: an empty object when the file is missing or had to be set aside.
    static nlohmann::json Load(const std::filesystem::path& path, std::string_view format);

    // Replaces the file with the values, atomically. Failures (text that is not UTF-8 included) are logged.
    static bool Save(const std::filesystem::path& path, std::string_view format,
                     const nlohmann::json& values);
    // The same from a snapshot that nobody changes any more: with background writes on, the text is made
    // and written on the writer thread, and `done` hears the outcome there (see StorageFile).
    static bool SaveLater(const std::filesystem::path& path, std::string_view format,
                          std::shared_ptr<const nlohmann::json> values, StorageFile::Done done = {});

    // The values of a document held in `bytes`, or nothing (and the reason) when it is not one of ours.
    static std::optional<nlohmann::json> Parse(std::string_view bytes, std::string_view format,
                                               std::string& why);

    // The document text for the values; throws nlohmann::json::exception on text that is not UTF-8.
    static std::string Serialize(const nlohmann::json& values, std::string_view format);

    static bool IsValidUtf8(std::string_view text);

    // The deepest nesting of arrays and objects in JSON text (brackets inside strings not counted),
    // stopping as soon as it passes `limit`.
    static int NestingDepth(std::string_view text, int limit);
};

}  // namespace engine
