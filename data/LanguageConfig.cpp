/*
 * Loads the language settings asset and answers key lookups from its own list of items. Instance
 * keeps the asset in a static reference and goes through Load, which remembers a miss in
 * gAssetMissing. GetLang finds the item first and then asks LangIndex which of its texts to take.
 * An engine system registered during static initialisation clears the remembered miss on reset.
 */
#include "data/LanguageConfig.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

ENGINE_REGISTER_TYPE(LanguageConfig) {
    t.Field("IsDebug", &LanguageConfig::IsDebug);
    t.Field("DebugLang", &LanguageConfig::DebugLang);
    t.Field("Items", &LanguageConfig::Items);
}

namespace {

// The asset was looked for and is missing: not looked for (nor logged) again until the engine resets.
bool gAssetMissing = false;

// Without this reset, an asset that appears after a miss would stay unseen until the process ends.
class LanguageConfigReset : public engine::EngineSystem {
public:
    void OnReset() override { gAssetMissing = false; }
};

// Initialising this constant registers the system as a side effect; its value carries no meaning.
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<LanguageConfigReset>());
    return true;
}();

}  // namespace

LanguageConfig* LanguageConfig::Load() {
    if (gAssetMissing) return nullptr;
    auto* config = engine::Resources::Load<LanguageConfig>(AssetPath);
    if (!config) {
        gAssetMissing = true;
        engine::Log::Format(engine::LogLevel::Error, MissingAssetText, AssetPath);
    }
    return config;
}

LanguageConfig* LanguageConfig::Instance() {
    if (!s_Instance) s_Instance = Load();
    return s_Instance.get();
}

bool LanguageConfig::IsChinese(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Chinese ||
           language == engine::SystemLanguage::ChineseSimplified ||
           language == engine::SystemLanguage::ChineseTraditional;
}

int LanguageConfig::LangIndex() const {
    if (IsDebug) return static_cast<int>(DebugLang);
    const engine::SystemLanguage language = engine::Platform::Get().Language();
    if (IsChinese(language)) return 0;
    if (language == engine::SystemLanguage::Japanese) return 2;
    if (language == engine::SystemLanguage::Korean) return 3;
    return 1;
}

std::string LanguageConfig::GetLang(std::string_view pKey) const {
    for (const LanguageItem& item : Items) {
        if (item.Key != pKey) continue;
        const int index = LangIndex();
        // An item with two texts has none for Korean (3), so the key is returned instead.
        if (index >= 0 && static_cast<size_t>(index) < item.LangStr.size()) return item.LangStr[index];
        // The first match decides: a later item with the same Key is not tried, even when this one
        // lacks the text.
        break;
    }
    return std::string(pKey);
}
