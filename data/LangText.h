#pragma once
// A label that fills the UI text on its object once, on its first frame, with the display-language text
// of its key (blanks around the key are ignored).
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class LangText : public engine::Behaviour {
    ENGINE_TYPE(LangText, engine::Behaviour)
public:
    // The text key (designer data).
    std::string Key;

    void Start() override;

    // `key` without white space at either end.
    static std::string TrimKey(std::string_view key);
};
