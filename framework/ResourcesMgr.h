#pragma once
// Loads resource templates and other assets by path, with an optional cache by path; the UI form manager
// makes its forms through it. One loader per scene: it lives on a scene object of its own, made on first
// use, so every scene starts with a new, empty cache.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

class ResourcesMgr : public engine::Behaviour {
    ENGINE_TYPE(ResourcesMgr, engine::Behaviour)
public:
    // Name of the loader's scene object.
    static constexpr std::string_view ObjectName = "ResourcesMgr";
    // Error texts, each written between the loader's type name and the path.
    static constexpr std::string_view ResourceMissingText = ": no resource at ";
    static constexpr std::string_view AssetMissingText = ": no template to copy at ";

    // The loader of the current scene, made when there is none.
    static ResourcesMgr* GetInstance();

    // The resource at `path` as a T, or nullptr (logged). The path is normalised first ("A\\b//c.json"
    // and "A/b/c" are one path). A cached path is answered from the cache (nullptr when the cached
    // object is not a T); otherwise the engine's resources are asked and, with `isCatch`, the result is
    // cached.
    template <typename T>
    T* LoadResource(std::string_view path, bool isCatch) {
        return dynamic_cast<T*>(LoadResource(path, isCatch, T::StaticType()));
    }
    engine::Object* LoadResource(std::string_view path, bool isCatch, const engine::TypeInfo& type);

    // A new copy (root of the active scene) of the object template at `path`, or nullptr (logged).
    engine::GameObject* LoadAsset(std::string_view path, bool isCatch);

    // Normalised path -> loaded object.
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> ht;

private:
    static inline engine::Ref<ResourcesMgr> _Instance;
};
