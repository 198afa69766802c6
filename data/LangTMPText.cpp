/*
 * Fills its label in Start by trimming Key with LangText::TrimKey and asking LanguageTool for the
 * text, so a key without a table row shows up as the label.
 */
#include "data/LangTMPText.h"

#include "data/LangText.h"
#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(LangTMPText) { t.Field("Key", &LangTMPText::Key); }

void LangTMPText::Start() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Format(engine::LogLevel::Error, "LangTMPText: no text label on ", name(),
                            " for the key ", Key);
        return;
    }
    label->SetText(LanguageTool::GetLanguageValue(LangText::TrimKey(Key)));
}
