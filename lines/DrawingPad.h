#pragma once
// A drawing pad of a level: the finished line is turned into a small drawing on the pad (body removed,
// colliders passable, shrunk by zoomOutScale with its leftmost point on the pad's origin, recoloured).
#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"

class DrawingPad : public engine::Behaviour {
    ENGINE_TYPE(DrawingPad, engine::Behaviour)
public:
    static constexpr std::string_view PadHintName = "PadHint";
    static constexpr std::string_view HolderName = "PadDrawing";
    float zoomOutScale = 0.3f;
    engine::Gradient lineColor;
    engine::Ref<engine::GameObject> padHint;
    bool isRemoveRigidbody = true;

    void Awake() override;
    void OnDestroy() override;
    void OnEndDraw(const std::any& arg);
};
