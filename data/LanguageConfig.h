#pragma once
// The language settings asset (resources/config/LanguageConfig.json): a developer override of the
// display language and a small key-to-texts list of its own. Loaded once on first use and kept.
#include <string>
#include <string_view>
#include <vector>

#include "data/LanguageItem.h"
#include "data/LanguageType.h"
#include "engine/core/Resources.h"
#include "engine/platform/IPlatform.h"

class LanguageConfig : public engine::ScriptableObject {
    ENGINE_TYPE(LanguageConfig, engine::ScriptableObject)
public:
    // Resource path of the asset.
    static constexpr std::string_view AssetPath = "config/LanguageConfig";
    static constexpr std::string_view MissingAssetText = "LanguageConfig: no language settings asset at ";

    // Use DebugLang instead of the system language.
    bool IsDebug = false;
    LanguageType DebugLang = LanguageType::English;
    std::vector<LanguageItem> Items;

    // The asset, loaded on first use (again after it was unloaded); nullptr (logged) when it is missing.
    static LanguageConfig* Instance();
    // Loads the asset at AssetPath; nullptr when there is none. A missing asset is logged once and
    // remembered for the run (until the engine resets), so later calls neither look nor log again.
    static LanguageConfig* Load();

    // DebugLang when IsDebug; otherwise 0 for the Chinese system languages, 2 for Japanese, 3 for Korean
    // and 1 for any other.
    int LangIndex() const;
    // The text at LangIndex of the first item whose Key is `pKey`; `pKey` itself when no item has it (or
    // the item has no text at that index).
    std::string GetLang(std::string_view pKey) const;

    static bool IsChinese(engine::SystemLanguage language);

private:
    static inline engine::Ref<LanguageConfig> s_Instance;
};
