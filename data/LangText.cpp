/*
 * Resolves the key in Start, trimmed first and then looked up, so a later change of language
 * leaves the label as it is.
 */
#include "data/LangText.h"

#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(LangText) { t.Field("Key", &LangText::Key); }

std::string LangText::TrimKey(std::string_view key) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const size_t first = key.find_first_not_of(blanks);
    // A key of blanks alone ends here; substr would throw with npos as its start.
    if (first == std::string_view::npos) return {};
    // For " a b " first is 1 and the last non-blank is 3, so three characters are kept, the inner
    // blank among them.
    return std::string(key.substr(first, key.find_last_not_of(blanks) - first + 1));
}

void LangText::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Format(engine::LogLevel::Error, "LangText: no text on ", name(), " for the key ", Key);
        return;
    }
    label->SetText(LanguageTool::GetLanguageValue(TrimKey(Key)));
}
