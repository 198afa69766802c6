#pragma once
// Base of the reward module's settings assets: Instance() loads the data asset of type T from the
// built-in resources at ConfigFolder followed by T's type name ("mmo/config/MMOConstConfig") and keeps
// it. While the asset cannot be loaded every call tries again and gives nullptr.
//   class MMOConstConfig : public MMOConfigBase<MMOConstConfig> {
//       ENGINE_TYPE(MMOConstConfig, engine::ScriptableObject) ... };
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

template <typename T>
class MMOConfigBase : public engine::ScriptableObject {
public:
    static constexpr std::string_view ConfigFolder = "mmo/config/";
    static constexpr std::string_view MissingText = "MMOConfigBase: settings asset not found: ";

    static T* Instance() {
        if (!sInstance) {
            const std::string path = std::string(ConfigFolder) + T::StaticType().name;
            sInstance = engine::Resources::Load<T>(path);
            if (!sInstance) engine::Log::Error(std::string(MissingText) + path);
        }
        return sInstance.get();
    }

private:
    // A weak handle: the resource cache owns the asset, and an engine reset drops it.
    static inline engine::Ref<T> sInstance;
};
