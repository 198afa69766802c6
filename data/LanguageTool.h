#pragma once
// Chooses the display language (the system language, or the settings asset's developer override) and
// looks texts up by key in the Language table, in that language's column.
#include <string>
#include <string_view>

#include "data/LanguageConfig.h"
#include "data/LanguageType.h"

class LanguageTool {
public:
    // Every occurrence of Marker in a looked-up text becomes Replacement (table texts write a line break
    // as the two characters backslash and n).
    static constexpr std::string_view Marker = "\\n";
    static constexpr std::string_view Replacement = "\n";
    // Written before the key when the Language table has no row for it; the key itself is shown then.
    static constexpr std::string_view MissingKeyText = "LanguageTool: no Language row for the key ";

    // The display language, asked afresh on every call: DebugLang when the settings asset's IsDebug is
    // set, else Chinese for the three Chinese system languages and English for every other. Without the
    // settings asset (logged once for the run) the system language decides.
    static LanguageType GetLanguageType();
    // The text of `key` in the display language, with the marker replaced. A key the table lacks gives
    // the key itself (logged); a language outside the four gives the key as well.
    static std::string GetLanguageValue(std::string_view key);

    // The language chosen by the latest GetLanguageValue.
    static inline LanguageType LangType = LanguageType::Chinese;

private:
    static inline engine::Ref<LanguageConfig> s_LangConfig;
};
