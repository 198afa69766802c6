#pragma once
// Base of the tutorial overlay's hole shapes: frames a target control by reading its corners and centre
// in the canvas's local space and writing the centre to the overlay image's material; a shape adds its
// size, and can scale in from a larger size over a time.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class GuideBase : public engine::Behaviour {
    ENGINE_TYPE(GuideBase, engine::Behaviour)
public:
    // Material inputs of the overlay's hole drawing (canvas-local units).
    static constexpr std::string_view CenterProperty = "_Center";
    static constexpr std::string_view RadiusProperty = "_Radius";
    static constexpr std::string_view HalfWidthProperty = "_HalfWidth";
    static constexpr std::string_view HalfHeightProperty = "_HalfHeight";

    engine::Ref<engine::Material> maskMaterial;
    engine::Vector3 targetCenter;
    engine::Ref<engine::RectTransform> guideTarget;
    // Bottom-left, top-left, top-right, bottom-right, in the canvas's local space (z 0).
    std::array<engine::Vector3, 4> targetCorners{};
    float animProgress = 0;
    float animDuration = 0;
    bool isAnimating = false;

    // Frames `target` and scales the hole in from `scale` times its size over `time` seconds.
    virtual void Guide(engine::Canvas* canvas, engine::RectTransform* target, float scale, float time);
    // Frames `target` at once: corners and centre.
    virtual void Guide(engine::Canvas* canvas, engine::RectTransform* target);
    // Advances the scale-in, once per frame.
    void Update() override;

    // A world point as a point of the canvas rectangle's local space, through the canvas's camera.
    static engine::Vector2 WorldToScreenPoints(engine::Canvas* canvas, engine::Vector3 world);

protected:
    // Sets the scale-in running for `time` seconds.
    void StartScaleIn(float time);
};
