/*
 * Keeps preferences as one JSON object in memory and hands the whole object over for writing after
 * a change. Calls that read or change keys take one mutex and go through Values(), which loads the
 * file when none is loaded or when the file in force has changed. Write records in `unwritten`
 * whether the file may lag behind memory; a failure the writer reports later arrives through
 * gWriteFailed and is picked up by the next Values call. While that mark is set, even storing an
 * unchanged value or deleting a missing key tries the write again.
 */
#include "engine/storage/Prefs.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/StoreCodec.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StoreDocument.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFormat = "prefs";

struct PrefsState {
    // Guards the other members. It is not recursive, so nothing that runs under it may call Prefs
    // again.
    std::mutex mutex;
    fs::path configuredFile;  // empty: the default place
    fs::path loadedFile;
    bool loaded = false;
    bool unwritten = false;  // memory holds changes the file lacks
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string, std::less<>> loggedKeys;  // wrongly typed keys already logged for this file
};

// Set by the writer thread when a background write failed; the next change or Save writes again.
std::atomic<bool> gWriteFailed{false};

PrefsState& State() {
    // Built on the first call, so other code can use Prefs during its own static initialisation.
    static PrefsState state;
    return state;
}

// The file in force; empty when neither a file nor a persistent data folder is known.
fs::path CurrentFile(const PrefsState& state) {
    if (!state.configuredFile.empty()) return state.configuredFile;
    fs::path folder = Platform::Get().PersistentDataPath();
    return folder.empty() ? fs::path() : folder / Prefs::kFileName;
}

// Makes sure the values of the current file are in memory. Caller holds the lock.
nlohmann::json& Values(PrefsState& state) {
    fs::path file = CurrentFile(state);
    if (!state.loaded || file != state.loadedFile) {
        state.values = file.empty() ? nlohmann::json::object() : StoreDocument::Load(file, kFormat);
        state.loadedFile = std::move(file);
        state.loaded = true;
        state.unwritten = false;
        state.loggedKeys.clear();
    }
    // exchange reads and clears the flag in one step, so a failure reported in between is not
    // lost.
    if (gWriteFailed.exchange(false)) state.unwritten = true;
    return state.values;
}

bool Write(PrefsState& state) {
    if (state.loadedFile.empty()) {
        Log::Error("Prefs: no file is set (the platform has no persistent data path); kept in memory only");
        state.unwritten = true;
        return false;
    }
    // The writer gets its own copy, so later changes cannot alter what is being written. The
    // callback touches only the atomic flag and needs no lock.
    bool ok = StoreDocument::SaveLater(state.loadedFile, kFormat,
                                       std::make_shared<const nlohmann::json>(state.values), [](bool written) {
                                           if (!written) gWriteFailed = true;
                                       });
    state.unwritten = !ok;
    return ok;
}

bool CheckText(std::string_view what, std::string_view text) {
    if (StoreDocument::IsValidUtf8(text)) return true;
    Log::Format(LogLevel::Error, "Prefs: refused a ", what, " that is not UTF-8 text");
    return false;
}

// Returns true without writing when the stored value is the same and nothing is pending. The JSON
// library compares 1 and 1.0 as equal, so the float check tells them apart: replacing an integer 1
// by a float 1.0 still writes.
bool Store(std::string_view key, nlohmann::json value) {
    if (!CheckText("key", key)) return false;
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    nlohmann::json& values = Values(state);
    auto it = values.find(key);
    // An unchanged value needs no write (an integer and a float of equal value are not the same).
    if (it != values.end() && *it == value && it->is_number_float() == value.is_number_float() &&
        !state.unwritten)
        return true;
    values[std::string(key)] = std::move(value);
    return Write(state);
}

// Runs `use` under the lock with a pointer to the stored value, or null when the key is missing.
// The pointer must not be kept, since a later change or reload can free the value.
template <typename Use>
auto Find(std::string_view key, Use use) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    const nlohmann::json& values = Values(state);
    auto it = values.find(key);
    return use(it == values.end() ? nullptr : &*it);
}

// A stored value of another kind than asked reads as the default: one line per key and file says so.
template <typename T>
T Typed(std::string_view key, const char* kind, T defaultValue,
        bool (*read)(const nlohmann::json&, T&)) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    const nlohmann::json& values = Values(state);
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    T result = defaultValue;
    if (read(*it, result)) return result;
    // emplace reports true only on the first insertion, so a getter called every frame logs once
    // until the file is loaded again.
    if (state.loggedKeys.emplace(key).second)
        Log::Format(LogLevel::Error, "Prefs: key ", key, " in ", state.loadedFile.string(), " does not hold ",
                    kind, "; using the default");
    return defaultValue;
}

}  // namespace

void Prefs::SetFile(fs::path file) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.configuredFile = std::move(file);
    // The file is only marked here; Values reads it on next use, even when the path is the same as
    // before.
    state.loaded = false;
}

void Prefs::SetDirectory(const fs::path& folder) {
    SetFile(folder.empty() ? fs::path() : folder / kFileName);
}

fs::path Prefs::File() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentFile(state);
}

bool Prefs::SetInt(std::string_view key, int value) { return Store(key, value); }

bool Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no number form for NaN or infinity.
    if (!std::isfinite(value)) {
        Log::Format(LogLevel::Error, "Prefs: refused a value that is not a finite number for key ", key);
        return false;
    }
    nlohmann::json encoded;
    StoreCodec<float>::Write(encoded, value);
    return Store(key, std::move(encoded));
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    if (!CheckText("text value", value)) return false;
    return Store(key, std::string(value));
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Typed<int>(key, "an integer", defaultValue, &StoreCodec<int>::Read);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Typed<float>(key, "a finite number", defaultValue, &StoreCodec<float>::Read);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Typed<std::string>(key, "a text", std::string(defaultValue), &StoreCodec<std::string>::Read);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key, [](const nlohmann::json* value) { return value != nullptr; });
}

bool Prefs::DeleteKey(std::string_view key) {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    nlohmann::json& values = Values(state);
    auto it = values.find(key);
    // A missing key counts as success, but a write left over from an earlier failure is tried
    // again here.
    if (it == values.end()) return !state.unwritten || Write(state);
    values.erase(it);
    return Write(state);
}

bool Prefs::DeleteAll() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    // Values is called even though its content is replaced, because it brings loadedFile up to
    // date for Write.
    Values(state) = nlohmann::json::object();
    return Write(state);
}

bool Prefs::Save() {
    StorageFile::Flush();  // a queued write that fails marks the values unwritten
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    // Called for its side effects: it loads the file if needed and turns a reported write failure
    // into `unwritten`, which the next line tests. The flush must come before it so that such a
    // failure is already known.
    Values(state);
    return !state.unwritten || Write(state);
}

void Prefs::ClearCache() {
    PrefsState& state = State();
    std::lock_guard lock(state.mutex);
    state.loaded = false;
    state.unwritten = false;
    state.values = nlohmann::json::object();
}

}  // namespace engine
