/*
 * Opens the bundle and answers asset requests from a cache in front of it. Initialize calls
 * LoadADAsset, which sets `assetBundle` and `mOpenFailed` together. LoadRes looks in the cache
 * first, then uses those two to tell a bundle not yet opened from one that failed to open.
 */
#include "framework/ABResourceManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/Encypt.h"

using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(ABResourceManager) {
    t.Operation("Initialize", &ABResourceManager::Initialize);
    t.Operation("LoadADAsset", &ABResourceManager::LoadADAsset);
}

void ABResourceManager::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    LoadADAsset();
}

void ABResourceManager::LoadADAsset() {
    auto* file = engine::Resources::Load<engine::TextAsset>(BundleResourceName);
    if (!file) {
        Log::Format(LogLevel::Error, BundleMissingText, BundleResourceName);
        assetBundle.Reset();
        mOpenFailed = true;
        return;
    }
    // The cached file stays masked; the bundle opens from an unmasked copy.
    std::vector<uint8_t> bytes = file->bytes();
    Encypt::DealData(bytes);
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes);
    if (!bundle) Log::Format(LogLevel::Error, BundleBrokenText, BundleResourceName);
    assetBundle = engine::Ref<engine::AssetBundle>(bundle);
    // A successful open clears an earlier failure, so LoadRes can serve new paths again.
    mOpenFailed = bundle == nullptr;
}

engine::Object* ABResourceManager::LoadRes(std::string_view pPath, const engine::TypeInfo& type) {
    auto it = assetCache.find(pPath);
    if (it == assetCache.end()) {
        if (!assetBundle && !mOpenFailed) LoadADAsset();
        // No bundle: the failed open was logged. Not cached, so a bundle reloaded later serves the path.
        engine::AssetBundle* bundle = assetBundle.get();
        if (!bundle) return nullptr;
        engine::Object* asset = bundle->LoadAsset(pPath, type);
        if (!asset) Log::Format(LogLevel::Error, AssetMissingText, pPath);
        // A missing asset is cached as an empty reference, so its error is logged once and later
        // requests return nullptr without another search.
        it = assetCache.emplace(std::string(pPath), engine::Ref<engine::Object>(asset)).first;
    }
    engine::Object* cached = it->second.get();
    if (!cached) return nullptr;
    // The cache is keyed by path alone, so an asset cached for one type may be requested as
    // another; that request gets nullptr and the entry stays.
    const engine::TypeInfo* actual = cached->GetTypeInfo();
    return actual && actual->IsA(&type) ? cached : nullptr;
}
