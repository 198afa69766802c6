#pragma once
// Assets loaded by resource path from the asset roots' resources/ folders (and from asset bundles):
// object templates (JSON object trees), text assets (text and bytes), data assets (JSON records of a
// reflected ScriptableObject type) and, through registered loaders, sprites, sounds and materials.
// Loaded assets are cached by path and owned by the cache.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class GameObject;

// Base of every loadable asset; knows the path it was loaded from.
class Asset : public Object {
    ENGINE_TYPE(Asset, Object)
public:
    const std::string& resourcePath() const { return mResourcePath; }
    void SetResourcePath(std::string path) { mResourcePath = std::move(path); }

private:
    std::string mResourcePath;
};

class TextAsset : public Asset {
    ENGINE_TYPE(TextAsset, Asset)
public:
    TextAsset() = default;
    explicit TextAsset(std::vector<uint8_t> bytes) : mBytes(std::move(bytes)) {}
    std::string text() const { return std::string(mBytes.begin(), mBytes.end()); }
    const std::vector<uint8_t>& bytes() const { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
};

// A data asset: designer data of a reflected type, stored as {"type": "Name", fields...}.
class ScriptableObject : public Asset {
    ENGINE_TYPE(ScriptableObject, Asset)
};

class Resources {
public:
    // Builds an asset of `type` (or a subtype) from the bytes of a file found for `path`.
    using Loader = std::function<Object*(const std::string& path, const std::vector<uint8_t>& bytes)>;

    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, T::StaticType()));
    }
    static Object* Load(std::string_view path, const TypeInfo& type);
    // Every cached asset of `type` whose path starts with `folder`.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAll(folder, T::StaticType()))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);

    // "A\\B//c.json" -> "A/B/c": separators made forward, doubled ones folded, leading "/" and a known
    // extension dropped. Paths that climb out ("..") are refused (empty result).
    static std::string NormalizePath(std::string_view path);

    // Registers how files with one of `extensions` (".png") become assets of `type`.
    static void RegisterLoader(const TypeInfo& type, std::vector<std::string> extensions, Loader loader);

    // Reads a file below the asset roots ("scenes/main.json"); empty when absent.
    static std::optional<std::vector<uint8_t>> ReadAssetFile(std::string_view relativePath);
    // The full path of a file below the asset roots, or empty.
    static std::string FindAssetFile(std::string_view relativePath);

    // Builds an asset of `type` from in-memory bytes whose file name is `name` (asset bundles).
    static Object* BuildAsset(const std::string& name, const std::vector<uint8_t>& bytes, const TypeInfo& type);
    static void Adopt(std::unique_ptr<Object> asset);

    // Drops the cache (used by Engine::Reset).
    static void Clear();
};

// A set of named assets opened from in-memory bytes. Container: "EBN1", uint32 count, then per entry
// uint32 name length, name, uint32 data length, data (little-endian).
class AssetBundle : public Asset {
    ENGINE_TYPE(AssetBundle, Asset)
public:
    // Opens a bundle from bytes; nullptr (and a logged error) when the bytes are not a bundle.
    static AssetBundle* LoadFromMemory(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Pack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

    template <typename T>
    T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadAsset(name, T::StaticType()));
    }
    // Finds an entry by its whole path as packed, with or without its file's extension; case counts. A
    // near miss (another case, or the same file name in another folder) is named in the error line.
    Object* LoadAsset(std::string_view name, const TypeInfo& type);
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view name) const;
    void Unload(bool unloadAllLoadedObjects);

private:
    const std::pair<std::string, std::vector<uint8_t>>* FindEntry(std::string_view name) const;
    // The entry a mistyped name most likely meant, or empty.
    std::string NearestName(std::string_view name) const;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> mEntries;
    std::vector<std::unique_ptr<Object>> mLoaded;
    std::vector<std::pair<std::string, Object*>> mLoadedByName;
};

}  // namespace engine
