/*
 * Finds or makes the loader, then answers loads by normalised path, from ht when possible and from
 * the engine otherwise. LoadAsset builds on LoadResource and hands out a copy, so the cached
 * template itself stays out of the scene. The cache lives in the component and goes with it.
 */
#include "framework/ResourcesMgr.h"

#include "engine/core/Template.h"

using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(ResourcesMgr) {}

ResourcesMgr* ResourcesMgr::GetInstance() {
    ResourcesMgr* loader = _Instance.get();
    // A loader or host already being destroyed counts as none, so nothing new is cached on a dying
    // object.
    if (!loader || loader->IsDestroying() || !loader->gameObject() || loader->gameObject()->IsDestroying()) {
        engine::GameObject* host = engine::GameObject::Create(std::string(ObjectName));
        loader = host->AddComponent<ResourcesMgr>();
        _Instance = engine::Ref<ResourcesMgr>(loader);
    }
    return loader;
}

engine::Object* ResourcesMgr::LoadResource(std::string_view path, bool isCatch,
                                           const engine::TypeInfo& type) {
    std::string key = engine::Resources::NormalizePath(path);
    // The lookup ignores isCatch: a path cached by an earlier call is answered from here even when
    // this call passes false.
    if (auto it = ht.find(key); it != ht.end()) {
        engine::Object* cached = it->second.get();
        const engine::TypeInfo* actual = cached ? cached->GetTypeInfo() : nullptr;
        if (actual && actual->IsA(&type)) return cached;
        // An object cached under another type ends the call; the path is not loaded again as the
        // wanted type.
        if (cached) return nullptr;
        ht.erase(it);  // the cached object is gone (its cache was dropped): load again
    }
    engine::Object* found = key.empty() ? nullptr : engine::Resources::Load(key, type);
    if (!found) {
        Log::Format(LogLevel::Error, StaticType().name, ResourceMissingText, path);
        return nullptr;
    }
    if (isCatch) ht.emplace(key, engine::Ref<engine::Object>(found));
    return found;
}

engine::GameObject* ResourcesMgr::LoadAsset(std::string_view path, bool isCatch) {
    auto* original = LoadResource<engine::GameObject>(path, isCatch);
    engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
    // A missing path logs twice, once in LoadResource and once here.
    if (!copy) Log::Format(LogLevel::Error, StaticType().name, AssetMissingText, path);
    return copy;
}
