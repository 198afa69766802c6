#pragma once
// What a level object looks like: a flat box or disc of `size` world units in `color`, drawn by a sprite
// renderer on the same object with a texture made at run time, so level templates need no image files.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

ENGINE_ENUM(LevelShapeKind, int, Box = 0, Disc = 1)

class LevelShape : public engine::Behaviour {
    ENGINE_TYPE(LevelShape, engine::Behaviour)
public:
    LevelShapeKind shape = LevelShapeKind::Box;
    engine::Vector2 size{1, 1};
    engine::Color color = engine::Color::white();
    int sortingOrder = 0;
    void Awake() override;
};
