#pragma once
// One key-to-texts entry of the language settings asset: a key and its text per LanguageType index.
#include <string>
#include <vector>

#include "engine/core/Serialize.h"

struct LanguageItem {
    std::string Key;
    std::vector<std::string> LangStr;

    static void Reflect(engine::RecordBuilder<LanguageItem>& r) {
        r.Field("Key", &LanguageItem::Key);
        r.Field("LangStr", &LanguageItem::LangStr);
    }
};
