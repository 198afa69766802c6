/*
 * Resolves a key in three steps: choose the language, copy that column of the key's row, and turn
 * written line breaks into real ones. The settings asset is held in a static reference shared by
 * all calls, while the language is worked out again each time.
 */
#include "data/LanguageTool.h"

#include "common/TextFormat.h"
#include "data/LanguageCfgMgr.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

LanguageType LanguageTool::GetLanguageType() {
    // While the asset is missing this runs on each call, but after the first miss Load returns at
    // once.
    if (!s_LangConfig) s_LangConfig = LanguageConfig::Load();
    if (const LanguageConfig* config = s_LangConfig.get(); config && config->IsDebug)
        return config->DebugLang;
    if (LanguageConfig::IsChinese(engine::Platform::Get().Language())) return LanguageType::Chinese;
    return LanguageType::English;
}

std::string LanguageTool::GetLanguageValue(std::string_view key) {
    LangType = GetLanguageType();
    // Starting from the key gives the paths without a row or a known language their fallback.
    std::string text(key);
    switch (LangType) {
        case LanguageType::Chinese:
        case LanguageType::English:
        case LanguageType::Japanese:
        case LanguageType::Korean: {
            const LanguageCfg* row = LanguageCfgMgr::Instance().GetDataByID(key);
            if (!row) {
                engine::Log::Format(engine::LogLevel::Error, MissingKeyText, key);
                break;
            }
            switch (LangType) {
                case LanguageType::Chinese:
                    text = row->ChineseText;
                    break;
                case LanguageType::English:
                    text = row->EnglishText;
                    break;
                case LanguageType::Japanese:
                    text = row->JapaneseText;
                    break;
                default:
                    text = row->KoreanText;
                    break;
            }
            break;
        }
        default:
            break;
    }
    // The fallback key passes through here too, so a marker inside it is also replaced.
    return text::ReplaceAll(std::move(text), Marker, Replacement);
}
