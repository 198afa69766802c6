#pragma once
// A mouse brush that no level code references: each press starts a stroke object with its own line
// renderer, every move adds a point and a box collider along the segment, and the release gives a stroke
// of at least one segment a 2D body with automatic mass.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

class StrokeBrush : public engine::Behaviour {
    ENGINE_TYPE(StrokeBrush, engine::Behaviour)
public:
    static constexpr std::string_view StrokeName = "BrushStroke";
    static constexpr std::string_view SegmentName = "BrushSegment";
    static constexpr std::string_view ShaderName = "Sprites/Default";

    float width = 0.1f;
    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> strokeLine;
    engine::Vector2 lastPoint;
};
