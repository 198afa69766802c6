#pragma once
// The same label as LangText for the scalable text labels of the game's screens. The runtime draws every
// label with one text component (engine::Text, FreeType-measured), so both fill the same component.
#include <string>

#include "engine/core/Component.h"

class LangTMPText : public engine::Behaviour {
    ENGINE_TYPE(LangTMPText, engine::Behaviour)
public:
    // The text key (designer data).
    std::string Key;

    void Start() override;
};
