#pragma once
// The save-game store: typed values and whole records under text keys, kept as JSON in named files under
// one root folder (a default file plus any others). Every change is written atomically, at once or, with
// StorageFile's background writes on, on the writer thread (a later change of the same file still waiting
// replaces the earlier one); each file is parsed once and then served from memory.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/StoreCodec.h"

namespace engine {

class SaveStore {
public:
    static constexpr const char* kDefaultFile = "save.json";

    // The folder that holds the files. By default: the platform's persistent data folder.
    // Changing it drops what is held in memory.
    static void SetRoot(std::filesystem::path folder);
    static std::filesystem::path Root();

    // File names are relative paths inside the root; an empty name, an absolute path or one with "."
    // or ".." parts is refused (logged) by every operation.
    static bool IsValidFileName(std::string_view file);

    // Stores `value` under `key`, replacing what was there, and writes the file. False (logged) when the
    // value cannot be stored or the file cannot be written; the file then keeps its previous content. With
    // background writes a failed write is logged (and counted) by the writer thread instead.
    template <typename T>
    static bool Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
        nlohmann::json encoded;
        try {
            StoreCodec<T>::Write(encoded, value);
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, "SaveStore: cannot store key ", key, ": ", e.what());
            return false;
        }
        return SaveJson(key, std::move(encoded), file);
    }

    // The value under `key`; `defaultValue` when the key or file is missing, or (logged) when the stored
    // value is not a T. A record is read into a default-constructed T, so fields the file lacks keep
    // their constructor values.
    template <typename T>
    static T Load(std::string_view key, const T& defaultValue = T{}, std::string_view file = kDefaultFile) {
        T result = defaultValue;
        TryLoad(key, result, file);
        return result;
    }

    // Reads the value under `key` into `out`; false (and `out` unchanged) when it is missing or not a T.
    template <typename T>
    static bool TryLoad(std::string_view key, T& out, std::string_view file = kDefaultFile) {
        bool ok = false;
        UseJson(key, file, [&](const nlohmann::json& stored) {
            std::string why;
            try {
                if constexpr (std::is_default_constructible_v<T>) {
                    T decoded{};
                    ok = StoreCodec<T>::Read(stored, decoded);
                    if (ok) out = std::move(decoded);
                } else {
                    T decoded = out;
                    ok = StoreCodec<T>::Read(stored, decoded);
                    if (ok) out = std::move(decoded);
                }
            } catch (const std::exception& e) {
                why = std::string(" (") + e.what() + ")";
                ok = false;
            }
            if (!ok)
                Log::Format(LogLevel::Error, "SaveStore: key ", key, " in ", file,
                            " does not hold a value of the asked type", why, "; using the default");
        });
        return ok;
    }

    // Copies the value under `key` to a new key `key + suffix` (then `key + suffix + "_2"`, "_3", ...: an
    // earlier copy is never overwritten) and gives that key; empty when `key` holds nothing.
    static std::string SetAside(std::string_view key, std::string_view suffix, std::string_view file = kDefaultFile);

    static bool Exists(std::string_view file = kDefaultFile);
    static bool HasKey(std::string_view key, std::string_view file = kDefaultFile);
    static bool DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
    // Removes the file (set-aside copies stay). True when the file is gone afterwards.
    static bool DeleteFile(std::string_view file = kDefaultFile);

    // The raw bytes of a whole file (empty when it is missing or unreadable), and their replacement, as
    // used to copy a save file elsewhere and restore it. Written bytes are not checked: a file that is
    // not a store document is set aside when next read.
    static std::vector<std::uint8_t> ReadBytes(std::string_view file = kDefaultFile);
    static bool WriteBytes(std::string_view file, std::span<const std::uint8_t> bytes);

    // Forgets every parsed file; files are read again on next use, as after a restart.
    static void ClearCache();

    // Untyped access, used by the typed operations above.
    static bool SaveJson(std::string_view key, nlohmann::json value, std::string_view file = kDefaultFile);
    // Calls `use` with the stored value when the key exists; false when it does not.
    static bool UseJson(std::string_view key, std::string_view file,
                        const std::function<void(const nlohmann::json&)>& use);
};

}  // namespace engine
