#pragma once
// The key-value preferences store: integers, floats and texts under text keys, in one JSON file of the
// persistent data folder. Every change is written atomically (on the writer thread when StorageFile's
// background writes are on); values are read from memory.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Where the store lives. By default: kFileName in the platform's persistent data folder.
    // Changing the place drops what is held in memory; the new file is read on next use.
    static void SetFile(std::filesystem::path file);
    static void SetDirectory(const std::filesystem::path& folder);
    static std::filesystem::path File();

    // Setters store the value and write the file; they return false (logged) when it could not be
    // written, in which case the value is still held in memory and written with the next change or Save.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);

    // Getters give the default when the key is missing or holds another kind of value (an integer does
    // read as a float).
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();

    // Writes anything a failed write left unwritten; true when the file holds every value.
    static bool Save();

    // Forgets everything held in memory (unwritten values included); the file is read again on next use,
    // as after a restart of the application.
    static void ClearCache();
};

}  // namespace engine
