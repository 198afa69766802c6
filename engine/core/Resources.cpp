/*
 * Turns resource paths and bundle entries into asset objects and keeps them. Load normalises a
 * path, looks in the cache, then tries candidate files under each asset root; the first one found
 * goes to a file loader or, as bytes, to BuildAsset, which picks a text asset, a registered loader
 * or the JSON builder. Data assets call back into Load for the assets they refer to. Bundles use
 * the same BuildAsset on bytes in memory but keep their own list of loaded assets. Loaders must be
 * registered before the first Load that needs them.
 */
#include "engine/core/Resources.h"
#include "engine/core/ResourceFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

// Empty Reflect bodies: these types add no fields or operations, but registering gives them the
// names and base links that TypeRegistry::Find and the IsA tests below work with.
ENGINE_REGISTER_TYPE(Asset) {}
ENGINE_REGISTER_TYPE(TextAsset) {}
ENGINE_REGISTER_TYPE(ScriptableObject) {}
ENGINE_REGISTER_TYPE(AssetBundle) {}

namespace {

struct LoaderEntry {
    const TypeInfo* type;
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

// Registration order matters: Load tries extensions in this order, and BuildAsset takes the first
// entry that fits. The function-local static is ready even for registrations made during static
// initialisation.
std::vector<LoaderEntry>& Loaders() {
    static std::vector<LoaderEntry> loaders;
    return loaders;
}

struct FileLoaderEntry {
    const TypeInfo* type;
    std::vector<std::string> extensions;
    FileLoader loader;
};

std::vector<FileLoaderEntry>& FileLoaders() {
    static std::vector<FileLoaderEntry> loaders;
    return loaders;
}

struct Cache {
    // Owns the assets made by Load, keyed by normalised path, '|' and requested type name, e.g.
    // "Map/Map_7|TextAsset". One path asked for as two types gives two objects.
    std::map<std::string, std::unique_ptr<Object>, std::less<>> byKey;
    // Objects handed over through Adopt, such as bundles; they have no key and stay until Clear.
    std::vector<std::unique_ptr<Object>> adopted;
};
Cache& TheCache() {
    // Never deleted, so process exit doesn't run the destructors of cached assets, which call
    // World::Get() at a time when other statics may be gone already.
    static Cache* cache = new Cache();
    return *cache;
}

const char* const kTextExtensions[] = {"", ".txt", ".json", ".bytes", ".csv", ".tsv", ".xml"};

// The file's bytes in a few large reads (sized from fstat; a file that grows meanwhile is read to its end).
std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // open with O_RDONLY also succeeds on a directory, so the file type is checked before reading.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // The spare byte lets end of file show without growing the buffer: a 100-byte file gets 101
    // bytes, the first read typically fills 100, and the next asks for 1 and gets 0. An empty file
    // gives an empty vector, not nullopt.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        // A full buffer must grow first: read with a length of 0 returns 0, which would be taken
        // for the end of the file.
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        // A signal interrupted the read before any data came; nothing is lost, so it is tried
        // again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Changes ASCII letters only; other bytes, including those of UTF-8 sequences, stay as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Data assets and templates both are JSON; a data asset names its type at the top.
Object* BuildJsonAsset(const std::string& path, const std::vector<uint8_t>& bytes, const TypeInfo& type) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    json j = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Format(LogLevel::Error, "resource '", path, "' is not valid JSON");
        return nullptr;
    }
    if (type.IsA(&GameObject::StaticType())) {
        // The parsed JSON is shared because SetSource is given it along with the object built from
        // it.
        auto shared = std::make_shared<const json>(std::move(j));
        auto go = TemplateIO::Build(*shared, path);
        if (!go) return nullptr;
        TemplateIO::SetSource(*go, shared, path);
        return go.release();
    }
    auto typeIt = j.find("type");
    std::string typeName = typeIt != j.end() && typeIt->is_string() ? typeIt->get<std::string>() : std::string();
    // The type named in the file decides what is created. It must be registered, have a create
    // function (abstract types have none) and be the requested type or derived from it.
    const TypeInfo* actual = TypeRegistry::Find(typeName);
    if (!actual || !actual->create || !actual->IsA(&type)) {
        Log::Format(LogLevel::Error, "resource '", path, "': '", typeName, "' is not a ", type.name);
        return nullptr;
    }
    Object* asset = actual->create();
    if (auto* a = dynamic_cast<Asset*>(asset)) a->SetResourcePath(path);
    // Data assets refer only to other assets; a one-object tree gives them a reader.
    struct AssetReader : ReadContext {
        std::string where;
        std::vector<std::pair<json, std::pair<const TypeInfo*, std::function<void(Object*)>>>> pending;
        // Only queues the reference, with a copy of its JSON; the loop after ReadTypeFields loads
        // the targets once all fields have been read.
        void ResolveObject(const json& r, const TypeInfo* wanted, std::function<void(Object*)> assign) override {
            pending.push_back({r, {wanted, std::move(assign)}});
        }
        std::string Where() const override { return where; }
    } ctx;
    ctx.where = path;
    ReadTypeFields(*actual, asset, j, ctx);
    // A reference is either a plain path string or an object such as {"asset": "Data/Foo"}. The
    // assign function is called even when nothing was found, with null, after the error is logged.
    for (auto& [r, target] : ctx.pending) {
        std::string assetPath;
        if (r.is_string()) assetPath = r.get<std::string>();
        else if (r.is_object() && r.contains("asset") && r["asset"].is_string()) assetPath = r["asset"].get<std::string>();
        Object* found = nullptr;
        if (!assetPath.empty()) found = Resources::Load(assetPath, target.first ? *target.first : Object::StaticType());
        if (!found) Log::Format(LogLevel::Error, path, ": reference ", r.dump(), " not found");
        target.second(found);
    }
    return asset;
}

}  // namespace

// Brings the spellings of a path to one form, so that they share a cache key.
// "/Assets//Resources/Map\Map_7.json" loses its first and doubled slashes, has its backslash
// turned, then drops the folder prefix and the extension, giving "Map/Map_7". An empty result
// means the path is unusable.
std::string Resources::NormalizePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '/') out.pop_back();
    for (const char* prefix : {"Assets/Resources/", "assets/resources/", "resources/", "Resources/"})
        if (out.rfind(prefix, 0) == 0) out.erase(0, std::strlen(prefix));
    // At most one extension goes, because of the break: "a.json.txt" becomes "a.json".
    for (const char* ext : {".json", ".prefab", ".asset", ".txt", ".bytes", ".png", ".wav", ".ogg", ".mat"})
        if (EndsWith(out, ext)) {
            out.erase(out.size() - std::strlen(ext));
            break;
        }
    // Refuse anything that climbs out of the resource folders.
    std::string_view rest = out;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // Only a whole part equal to ".." is refused here; the empty result makes Load log an
        // error and return null.
        if (part == "..") return {};
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return out;
}

void Resources::RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader) {
    Loaders().push_back({&type, std::move(extensions), std::move(loader)});
}

void RegisterFileLoader(const TypeInfo& type, std::vector<std::string> extensions, FileLoader loader) {
    FileLoaders().push_back({&type, std::move(extensions), std::move(loader)});
}

// Returns the full path from the first asset root that has the file, so earlier roots override
// later ones; empty when no root has it.
std::string Resources::FindAssetFile(std::string_view relativePath) {
    std::string rel(relativePath);
    // An absolute path must be refused because fs::path's operator/ would drop the root and use
    // that path alone.
    if (rel.empty() || rel.find("..") != std::string::npos || rel.front() == '/') return {};
    for (const auto& root : World::Get().AssetRoots()) {
        fs::path full = fs::path(root) / rel;
        // With an error_code, a missing or unreadable path counts as not found and doesn't throw.
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full.string();
    }
    return {};
}

std::optional<std::vector<uint8_t>> Resources::ReadAssetFile(std::string_view relativePath) {
    std::string full = FindAssetFile(relativePath);
    if (full.empty()) return std::nullopt;
    return ReadWholeFile(full);
}

// Makes a new asset on every call and caches nothing; the caller takes the pointer. The name's
// extension steers the choice, so it must still be there. TextAsset requests get the raw bytes,
// even from a .json name.
Object* Resources::BuildAsset(const std::string& name, const std::vector<uint8_t>& bytes, const TypeInfo& type) {
    if (type.IsA(&TextAsset::StaticType()) || &type == &Object::StaticType()) {
        bool isJson = EndsWith(name, ".json");
        if (type.IsA(&TextAsset::StaticType()) || !isJson) {
            auto* t = new TextAsset(bytes);
            t->SetResourcePath(NormalizePath(name));
            return t;
        }
    }
    for (const auto& l : Loaders()) {
        // A loader fits when what it makes is the requested type or derived from it; asking for
        // Object accepts all of them.
        if (!(l.type->IsA(&type) || &type == &Object::StaticType())) continue;
        // Only the name is lowered, so extensions have to be registered in lower case: "Icon.PNG"
        // matches ".png".
        for (const auto& ext : l.extensions)
            if (EndsWith(Lower(name), ext)) return l.loader(NormalizePath(name), bytes);
    }
    // A .json name requested as plain Object is built as a game object template; any other type is
    // passed on as it is.
    if (EndsWith(name, ".json")) return BuildJsonAsset(NormalizePath(name), bytes, &type == &Object::StaticType() ? GameObject::StaticType() : type);
    Log::Format(LogLevel::Error, "no loader makes a ", type.name, " from '", name, "'");
    return nullptr;
}

namespace {
// Matches by the same type and extension rules as the loader loop in BuildAsset; null sends Load
// to the byte path.
const FileLoaderEntry* FileLoaderFor(const std::string& name, const TypeInfo& type) {
    const std::string lower = Lower(name);
    for (const auto& l : FileLoaders()) {
        if (!(l.type->IsA(&type) || &type == &Object::StaticType())) continue;
        for (const auto& ext : l.extensions)
            if (EndsWith(lower, ext)) return &l;
    }
    return nullptr;
}
}  // namespace

// The cache keeps ownership of the returned object. Null means a bad path, no matching file, or a
// loader that failed; failures aren't cached, so the next call searches again.
Object* Resources::Load(std::string_view rawPath, const TypeInfo& type) {
    std::string path = NormalizePath(rawPath);
    if (path.empty()) {
        Log::Format(LogLevel::Error, "bad resource path '", rawPath, "'");
        return nullptr;
    }
    Cache& cache = TheCache();
    std::string key = path + "|" + type.name;
    if (auto it = cache.byKey.find(key); it != cache.byKey.end()) return it->second.get();

    // Candidate files, in order: registered loaders' extensions, JSON, then text forms.
    std::vector<std::string> candidates;
    // Extensions of file loaders aren't added here: a file loader is reached only when a byte
    // loader, the JSON step or the text list yields a candidate with its extension.
    for (const auto& l : Loaders())
        if (l.type->IsA(&type) || &type == &Object::StaticType())
            for (const auto& ext : l.extensions) candidates.push_back(path + ext);
    if (!type.IsA(&TextAsset::StaticType())) candidates.push_back(path + ".json");
    if (type.IsA(&TextAsset::StaticType()) || &type == &Object::StaticType())
        for (const char* ext : kTextExtensions) candidates.push_back(path + ext);

    for (const auto& candidate : candidates) {
        Object* asset = nullptr;
        if (const FileLoaderEntry* fileLoader = FileLoaderFor(candidate, type)) {
            const std::string file = FindAssetFile("resources/" + candidate);
            if (file.empty()) continue;
            asset = fileLoader->loader(NormalizePath(candidate), file);
        } else {
            auto bytes = ReadAssetFile("resources/" + candidate);
            if (!bytes) continue;
            asset = BuildAsset(candidate, *bytes, type);
        }
        // The first candidate that exists decides: when it can't be built, later ones aren't
        // tried.
        if (!asset) return nullptr;
        cache.byKey.emplace(key, std::unique_ptr<Object>(asset));
        return asset;
    }
    return nullptr;
}

// Loads the regular files directly in the folder, without going into subfolders, and leaves out
// those that don't load as the requested type.
std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Object*> out;
    std::string base = NormalizePath(folder);
    std::vector<std::string> names;
    for (const auto& root : World::Get().AssetRoots()) {
        fs::path dir = fs::path(root) / "resources" / base;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file()) names.push_back(base + "/" + entry.path().filename().string());
    }
    // Sorting makes the result independent of directory order and puts equal names side by side
    // for unique, so a file present in two roots is listed once; Load then picks the root.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& n : names)
        if (Object* o = Load(n, type)) out.push_back(o);
    return out;
}

void Resources::Adopt(std::unique_ptr<Object> asset) { TheCache().adopted.push_back(std::move(asset)); }

// Destroys cached assets and adopted bundles. Raw pointers from Load or LoadFromMemory dangle
// afterwards, while Refs to those objects turn empty.
void Resources::Clear() {
    Cache& cache = TheCache();
    cache.byKey.clear();
    cache.adopted.clear();
}

// ---- asset bundles ----

namespace {
// Writes the lowest byte first whatever the machine's byte order: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
bool GetU32(const std::vector<uint8_t>& in, size_t& at, uint32_t& v) {
    // The second test covers a position past the end, where the unsigned subtraction wraps to a
    // huge number. On failure neither at nor v changes.
    if (in.size() - at < 4 || at > in.size()) return false;
    v = static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8 | static_cast<uint32_t>(in[at + 2]) << 16 |
        static_cast<uint32_t>(in[at + 3]) << 24;
    at += 4;
    return true;
}
}  // namespace

// Layout: the four-byte mark, the entry count, then for each entry the name length, name, data
// length and data. One entry "a" holding two bytes takes 4 + 4 + 4 + 1 + 4 + 2 = 19 bytes.
// LoadFromMemory must be changed together with this.
std::vector<uint8_t> AssetBundle::Pack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    std::vector<uint8_t> out = {'E', 'B', 'N', '1'};
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& [name, data] : entries) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutU32(out, static_cast<uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

// Copies the entries out, so bytes may be freed afterwards. A truncated entry drops the whole
// bundle and returns null. The result belongs to the resource cache; callers must not delete it.
AssetBundle* AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes) {
    // Eight bytes hold the mark and the count, which is why the result of the first GetU32 needs
    // no check.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "EBN1", 4) != 0) {
        Log::Error("asset bundle: not a bundle (bad header)");
        return nullptr;
    }
    size_t at = 4;
    uint32_t count = 0;
    GetU32(bytes, at, count);
    auto bundle = std::make_unique<AssetBundle>();
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameLen = 0, dataLen = 0;
        // Compared as bytes left against bytes needed: a successful GetU32 leaves at within the
        // buffer, so the subtraction can't wrap, and a huge length isn't added to anything before
        // it is tested.
        if (!GetU32(bytes, at, nameLen) || bytes.size() - at < nameLen) {
            Log::Error("asset bundle: truncated entry name");
            return nullptr;
        }
        std::string name(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + nameLen));
        at += nameLen;
        if (!GetU32(bytes, at, dataLen) || bytes.size() - at < dataLen) {
            Log::Error("asset bundle: truncated entry data");
            return nullptr;
        }
        bundle->mEntries.emplace_back(std::move(name), std::vector<uint8_t>(bytes.begin() + static_cast<long>(at),
                                                                            bytes.begin() + static_cast<long>(at + dataLen)));
        at += dataLen;
    }
    AssetBundle* raw = bundle.get();
    Resources::Adopt(std::move(bundle));
    return raw;
}

namespace {
// An entry's name without the extension of its file part: "Map/Map_7.json" -> "Map/Map_7".
std::string_view WithoutExtension(std::string_view name) {
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/Map" is returned whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return name;
    return name.substr(0, dot);
}
std::string_view FilePart(std::string_view name) {
    const size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
}  // namespace

// The first match in packing order wins, so "a" finds whichever of "a.json" and "a.png" was packed
// first. The pointer is valid only until Unload clears the entries.
const std::pair<std::string, std::vector<uint8_t>>* AssetBundle::FindEntry(std::string_view name) const {
    // The whole path, with or without the file's extension, exactly as packed: a name without its folder
    // would otherwise pick whichever asset of another folder shares its file name.
    for (const auto& e : mEntries)
        if (e.first == name || WithoutExtension(e.first) == name) return &e;
    return nullptr;
}

// Only feeds the error message in LoadAsset; its result is never loaded. The first pass ignores
// case in the whole path, the second compares bare file names: "ui/map_7.png" leads to
// "Map/Map_7.json".
std::string AssetBundle::NearestName(std::string_view name) const {
    const std::string wanted = Lower(name);
    const std::string wantedFile = Lower(FilePart(name));
    for (const auto& e : mEntries)
        if (Lower(e.first) == wanted || Lower(WithoutExtension(e.first)) == wanted) return e.first;
    for (const auto& e : mEntries)
        if (Lower(WithoutExtension(FilePart(e.first))) == Lower(WithoutExtension(wantedFile))) return e.first;
    return {};
}

Object* AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    const auto* entry = FindEntry(name);
    if (!entry) {
        const std::string nearest = NearestName(name);
        if (nearest.empty())
            Log::Format(LogLevel::Error, "asset bundle has no asset '", name, "'");
        else
            Log::Format(LogLevel::Error, "asset bundle has no asset '", name, "' (paths match exactly; did you mean '",
                        nearest, "'?)");
        return nullptr;
    }
    // Uses the packed name, not the one asked for, so "Map/Map_7" and "Map/Map_7.json" share one
    // object per requested type. This list is separate from the cache behind Resources::Load.
    std::string key = entry->first + "|" + type.name;
    for (const auto& [k, o] : mLoadedByName)
        if (k == key) return o;
    Object* asset = Resources::BuildAsset(entry->first, entry->second, type);
    if (!asset) return nullptr;
    mLoaded.emplace_back(asset);
    mLoadedByName.emplace_back(key, asset);
    return asset;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : mEntries) out.push_back(e.first);
    return out;
}

bool AssetBundle::Contains(std::string_view name) const { return FindEntry(name) != nullptr; }

// Drops the packed bytes in either case. With false, assets already loaded stay in the bundle's
// lists, but LoadAsset no longer returns them, since it looks for the entry first. The bundle
// object itself remains.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    mEntries.clear();
    if (unloadAllLoadedObjects) {
        mLoaded.clear();
        mLoadedByName.clear();
    }
}

}  // namespace engine
