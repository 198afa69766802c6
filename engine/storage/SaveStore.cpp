#include "engine/storage/SaveStore.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/Platform.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StoreDocument.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFormat = "savestore";

// The parsed values of one file. Readers take a share of the object and decode outside the lock; a
// writer changes it in place only when nobody else holds it.
using Values = std::shared_ptr<nlohmann::json>;

struct SaveStoreState {
    std::mutex mutex;
    fs::path configuredRoot;  // empty: the default place
    fs::path cachedRoot;
    std::map<std::string, Values, std::less<>> files;
};

SaveStoreState& State() {
    static SaveStoreState state;
    return state;
}

// The root in force; a change of root empties the cache. Caller holds the lock.
fs::path CurrentRoot(SaveStoreState& state) {
    fs::path root =
        state.configuredRoot.empty() ? Platform::Get().PersistentDataPath() : state.configuredRoot;
    if (root != state.cachedRoot) {
        state.files.clear();
        state.cachedRoot = root;
    }
    return root;
}

bool CheckFileName(std::string_view file) {
    if (SaveStore::IsValidFileName(file)) return true;
    Log::Format(LogLevel::Error, "SaveStore: refused file name \"", file,
                "\": it must be a relative path inside the save folder");
    return false;
}

// The path of a file inside the root; false (logged) when there is no root to put it in, so nothing is
// ever written to the working folder by accident. Caller holds the lock.
bool PathOf(SaveStoreState& state, std::string_view file, fs::path& path) {
    const fs::path root = CurrentRoot(state);
    if (root.empty()) {
        Log::Error("SaveStore: no save folder is set (the platform has no persistent data path)");
        return false;
    }
    path = root / file;
    return true;
}

// The cached values of a file, read from disk on first use. Caller holds the lock.
Values& Cached(SaveStoreState& state, const fs::path& path, std::string_view file) {
    auto it = state.files.find(file);
    if (it == state.files.end()) it = state.files.emplace(std::string(file), nullptr).first;
    if (!it->second) it->second = std::make_shared<nlohmann::json>(StoreDocument::Load(path, kFormat));
    return it->second;
}

// Applies `change` to a file's values and writes the file; on failure the cache entry is dropped so the
// next read sees what the disk holds. Caller holds the lock.
template <typename Change>
bool Modify(SaveStoreState& state, std::string_view file, Change change) {
    fs::path path;
    if (!PathOf(state, file, path)) return false;
    Values& values = Cached(state, path, file);
    if (values.use_count() > 1) values = std::make_shared<nlohmann::json>(*values);
    if (!change(*values)) return true;  // nothing changed, nothing to write
    // The writer keeps this share until the text is made; the next change then works on a copy.
    if (StoreDocument::SaveLater(path, kFormat, values)) return true;
    values.reset();
    return false;
}

}  // namespace

void SaveStore::SetRoot(fs::path folder) {
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    state.configuredRoot = std::move(folder);
    state.files.clear();
}

fs::path SaveStore::Root() {
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    return CurrentRoot(state);
}

bool SaveStore::IsValidFileName(std::string_view file) {
    // Each file has one spelling (no "a//b"), so its cache entry is never duplicated.
    if (file.empty() || file.find('\0') != std::string_view::npos ||
        file.find('\\') != std::string_view::npos || file.find("//") != std::string_view::npos)
        return false;
    if (!StoreDocument::IsValidUtf8(file)) return false;
    const fs::path path(file);
    if (path.is_absolute() || path.has_root_path()) return false;
    for (const fs::path& part : path) {
        const std::string& text = part.native();
        if (text.empty() || text == "." || text == "..") return false;
    }
    return true;
}

bool SaveStore::SaveJson(std::string_view key, nlohmann::json value, std::string_view file) {
    if (!CheckFileName(file)) return false;
    if (!StoreDocument::IsValidUtf8(key)) {
        Log::Error("SaveStore: refused a key that is not UTF-8 text");
        return false;
    }
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    return Modify(state, file, [&](nlohmann::json& values) {
        values[std::string(key)] = std::move(value);
        return true;
    });
}

bool SaveStore::UseJson(std::string_view key, std::string_view file,
                        const std::function<void(const nlohmann::json&)>& use) {
    if (!CheckFileName(file)) return false;
    std::shared_ptr<const nlohmann::json> values;
    {
        SaveStoreState& state = State();
        std::lock_guard lock(state.mutex);
        fs::path path;
        if (!PathOf(state, file, path)) return false;
        values = Cached(state, path, file);
    }
    auto it = values->find(key);
    if (it == values->end()) return false;
    use(*it);
    return true;
}

bool SaveStore::Exists(std::string_view file) {
    if (!CheckFileName(file)) return false;
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    fs::path path;
    std::error_code ec;
    return PathOf(state, file, path) && fs::is_regular_file(path, ec);
}

bool SaveStore::HasKey(std::string_view key, std::string_view file) {
    return UseJson(key, file, [](const nlohmann::json&) {});
}

bool SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    if (!CheckFileName(file)) return false;
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    return Modify(state, file, [&](nlohmann::json& values) { return values.erase(std::string(key)) > 0; });
}

bool SaveStore::DeleteFile(std::string_view file) {
    if (!CheckFileName(file)) return false;
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    fs::path path;
    if (!PathOf(state, file, path)) return false;
    state.files.erase(std::string(file));
    StorageFile::Flush();  // a queued write would bring the file back
    std::error_code ec;
    fs::remove(StorageFile::TempPathFor(path), ec);
    fs::remove(path, ec);
    if (ec) {
        Log::Format(LogLevel::Error, "SaveStore: cannot delete ", path.string(), ": ", ec.message());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> SaveStore::ReadBytes(std::string_view file) {
    if (!CheckFileName(file)) return {};
    fs::path path;
    {
        SaveStoreState& state = State();
        std::lock_guard lock(state.mutex);
        if (!PathOf(state, file, path)) return {};
    }
    std::string bytes;
    if (StorageFile::Read(path, bytes) != StorageFile::ReadResult::Ok) return {};
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool SaveStore::WriteBytes(std::string_view file, std::span<const std::uint8_t> bytes) {
    if (!CheckFileName(file)) return false;
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    fs::path path;
    if (!PathOf(state, file, path)) return false;
    state.files.erase(std::string(file));
    // In line with any queued write of the same file, and complete before this returns.
    bool replaced = false;
    StorageFile::ReplaceLater(
        path, [text = std::string(bytes.begin(), bytes.end())] { return std::optional<std::string>(text); },
        [&replaced](bool ok) { replaced = ok; });
    StorageFile::Flush();
    return replaced;
}

void SaveStore::ClearCache() {
    SaveStoreState& state = State();
    std::lock_guard lock(state.mutex);
    state.files.clear();
}

std::string SaveStore::SetAside(std::string_view key, std::string_view suffix, std::string_view file) {
    nlohmann::json copy;
    if (!UseJson(key, file, [&](const nlohmann::json& value) { copy = value; })) return {};
    const std::string base = std::string(key) + std::string(suffix);
    std::string aside = base;
    for (int n = 2; HasKey(aside, file); ++n) aside = base + "_" + std::to_string(n);
    if (!SaveJson(aside, std::move(copy), file)) return {};
    return aside;
}

}  // namespace engine
