#include "rewards/MMOLangText.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "data/LanguageTool.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(MMOLangText) { t.Field("mKey", &MMOLangText::mKey); }

void MMOLangText::OnEnable() {
    if (mKey.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(Get(mKey));
}

std::string MMOLangText::Get(std::string_view pKey) { return LanguageTool::GetLanguageValue(pKey); }

std::string MMOLangText::Format(std::string_view pFormat, std::initializer_list<std::string_view> pArgs) {
    const std::vector<std::string_view> args(pArgs);
    std::string out;
    size_t i = 0;
    while (i < pFormat.size()) {
        if (pFormat[i] == '{') {
            const size_t close = pFormat.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                bool digits = true;
                size_t index = 0;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pFormat[k] < '0' || pFormat[k] > '9') digits = false;
                    index = index * 10 + static_cast<size_t>(pFormat[k] - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += pFormat[i++];
    }
    return out;
}

std::string MMOLangText::GetFormat(std::string_view pKey, std::initializer_list<std::string_view> pArgs) {
    return Format(Get(pKey), pArgs);
}

std::string MMOLangText::FloatText(float pValue) {
    if (!std::isfinite(pValue)) return "0";
    const double tenths = std::trunc(static_cast<double>(pValue) * 10.0);
    char buffer[48];
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}
