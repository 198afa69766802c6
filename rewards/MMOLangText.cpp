/*
 * Puts looked-up texts on labels and formats values for them; GetFormat is Get followed by Format,
 * so placeholders are filled after translation.
 */
#include "rewards/MMOLangText.h"

#include <cmath>
#include <cstdio>

#include "common/TextFormat.h"
#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(MMOLangText) { t.Field("mKey", &MMOLangText::mKey); }

void MMOLangText::OnEnable() {
    // Without a key the Text keeps what it already shows.
    if (mKey.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(Get(mKey));
}

std::string MMOLangText::Get(std::string_view pKey) { return LanguageTool::GetLanguageValue(pKey); }

std::string MMOLangText::Format(std::string_view pFormat, std::initializer_list<std::string_view> pArgs) {
    return text::Fill(pFormat, pArgs);
}

std::string MMOLangText::GetFormat(std::string_view pKey, std::initializer_list<std::string_view> pArgs) {
    return Format(Get(pKey), pArgs);
}

std::string MMOLangText::FloatText(float pValue) {
    if (!std::isfinite(pValue)) return "0";
    // Works in truncated tenths: 2.57 becomes 25 and prints "2.5", while 3.04 becomes 30 and
    // prints "3". The largest float has 39 digits, which the buffer holds.
    const double tenths = std::trunc(static_cast<double>(pValue) * 10.0);
    char buffer[48];
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}
