#pragma once
// A data asset with one text field, kept for designers; the game reads none of it.
#include <string>

#include "engine/core/Resources.h"

class GameConfig : public engine::ScriptableObject {
    ENGINE_TYPE(GameConfig, engine::ScriptableObject)
public:
    std::string TestName;
};
