#pragma once
// Tween helpers for UI and render state: fades and colours of UI graphics (images, texts), canvas groups,
// sprite renderers and materials; image fill; anchored position, jumps, punches, pivot and size of UI
// rectangles; the value of scroll bars and sliders. Like the transform helpers (Tweens.h, same namespace)
// each returns a handle whose target is the component or material (Tween::Kill(image) stops it); a null
// target logs an error and gives an empty handle.
#include <concepts>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TargetAccess.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class SpriteRenderer;

namespace Tweens {

// Alpha / colour of a UI graphic (Image, Text, RawImage).
Tween Fade(Graphic* target, float endAlpha, float duration);
Tween ColorTo(Graphic* target, Color end, float duration);
// Fill amount of an image (the image keeps it within 0..1).
Tween FillAmount(Image* target, float end, float duration);
// Alpha of a canvas group.
Tween Fade(CanvasGroup* target, float endAlpha, float duration);
// Alpha / colour of a sprite renderer.
Tween Fade(SpriteRenderer* target, float endAlpha, float duration);
Tween ColorTo(SpriteRenderer* target, Color end, float duration);
// Alpha / colour of a material's colour property ("_Color", the main colour, unless named).
Tween Fade(Material* target, float endAlpha, float duration, std::string_view property = "_Color");
Tween ColorTo(Material* target, Color end, float duration, std::string_view property = "_Color");

// Anchored position of a UI rectangle; single axes.
Tween AnchorPos(RectTransform* target, Vector2 end, float duration);
Tween AnchorPosX(RectTransform* target, float end, float duration);
Tween AnchorPosY(RectTransform* target, float end, float duration);
// A move of the anchored position to `end` in `jumps` arcs of height `jumpPower` on y.
Tween JumpAnchorPos(RectTransform* target, Vector2 end, float jumpPower, int jumps, float duration);
// A decaying shake of the anchored position along `punch` (see PunchPosition); ends where it started.
Tween PunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tween Pivot(RectTransform* target, Vector2 end, float duration);
Tween SizeDelta(RectTransform* target, Vector2 end, float duration);

// Anything with value() and SetValue(float): scroll bars and sliders.
template <typename T>
concept FloatValueTarget = std::derived_from<T, Object> && requires(T& t, float v) {
    { t.value() } -> std::convertible_to<float>;
    t.SetValue(v);
};

template <FloatValueTarget T>
Tween Value(T* target, float end, float duration) {
    return detail::MemberTween<float>(
        "Value", target, [](T& t) { return static_cast<float>(t.value()); },
        [](T& t, float v) { t.SetValue(v); }, end, duration);
}

}  // namespace Tweens
}  // namespace engine
