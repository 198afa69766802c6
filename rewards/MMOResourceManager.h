#pragma once
// The module's cache of loaded resources by path. A path is loaded once; one that failed stays failed
// for the life of the cache.
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "rewards/MMOComponentSingleton.h"

class MMOResourceManager : public MMOComponentSingleton<MMOResourceManager> {
    ENGINE_TYPE(MMOResourceManager, engine::Behaviour)
public:
    // The resource of type T at `pPath`, or nullptr when it is missing or of another type.
    template <typename T>
    T* LoadRes(const std::string& pPath) {
        auto it = mResCache.find(pPath);
        if (it == mResCache.end()) {
            engine::Object* loaded = engine::Resources::Load<T>(pPath);
            it = mResCache.emplace(pPath, engine::Ref<engine::Object>(loaded)).first;
        }
        return dynamic_cast<T*>(it->second.get());
    }

private:
    std::map<std::string, engine::Ref<engine::Object>> mResCache;
};
