/*
 * Builds tweens for UI elements, sprites and materials, each from a function that reads the
 * current value and one that writes a new one. Most helpers pass that pair to MemberTween; the
 * jump and punch helpers check the target themselves, get the pair from AccessOf and give their
 * own driver to Tween::Make. Writers that change one channel or axis read the whole value again on
 * each write, so tweens of different parts can run on one target together. Nothing is stored here
 * between calls.
 */
#include "engine/tween/TweenTargets.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/MotionDrivers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

using detail::AccessOf;
using detail::MemberTween;

namespace {

// Alpha of anything with color() / SetColor(Color); the other channels follow other changes meanwhile.
template <typename T>
Tween AlphaTween(const char* helper, T* target, float endAlpha, float duration) {
    // Only the value type is spelled out; the target type follows from the pointer.
    return MemberTween<float>(
        helper, target, [](T& t) { return t.color().a; },
        [](T& t, float a) {
            Color c = t.color();
            c.a = a;
            t.SetColor(c);
        },
        endAlpha, duration);
}

template <typename T>
Tween ColorTween(const char* helper, T* target, Color end, float duration) {
    // Writes the whole colour, alpha included. If a Fade runs on the same target, whichever of the
    // two is written later in the frame decides the alpha.
    return MemberTween<Color>(
        helper, target, [](T& t) { return t.color(); }, [](T& t, Color c) { t.SetColor(c); }, end, duration);
}

// Named functions rather than lambdas because AnchorPos, JumpAnchorPos and PunchAnchorPos share
// this pair.
Vector2 AnchoredPosition(RectTransform& t) { return t.anchoredPosition(); }
void SetAnchoredPosition(RectTransform& t, Vector2 p) { t.SetAnchoredPosition(p); }

}  // namespace

Tween Fade(Graphic* target, float endAlpha, float duration) {
    return AlphaTween("Fade", target, endAlpha, duration);
}
Tween ColorTo(Graphic* target, Color end, float duration) {
    return ColorTween("ColorTo", target, end, duration);
}

Tween FillAmount(Image* target, float end, float duration) {
    // The value is not limited here: with an end of 1 and an OutBack ease, SetFillAmount is handed
    // values above 1 on the way.
    return MemberTween<float>(
        "FillAmount", target, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}

Tween Fade(CanvasGroup* target, float endAlpha, float duration) {
    // The group has an alpha of its own, so no colour has to be read and written back as in
    // AlphaTween.
    return MemberTween<float>(
        "Fade", target, [](CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}

Tween Fade(SpriteRenderer* target, float endAlpha, float duration) {
    return AlphaTween("Fade", target, endAlpha, duration);
}
Tween ColorTo(SpriteRenderer* target, Color end, float duration) {
    return ColorTween("ColorTo", target, end, duration);
}

Tween Fade(Material* target, float endAlpha, float duration, std::string_view property) {
    // `property` is only a view and may refer to text that is gone once this call returns, while
    // the tween calls these functions in later frames. Each lambda therefore keeps its own string.
    return MemberTween<float>(
        "Fade", target, [name = std::string(property)](Material& m) { return m.GetColor(name).a; },
        [name = std::string(property)](Material& m, float a) {
            // Read at each write, so a change to the other channels made while the fade runs is
            // kept.
            Color c = m.GetColor(name);
            c.a = a;
            m.SetColor(name, c);
        },
        endAlpha, duration);
}

Tween ColorTo(Material* target, Color end, float duration, std::string_view property) {
    // Both lambdas own a copy of the name for the same reason as in the Fade for materials.
    return MemberTween<Color>(
        "ColorTo", target, [name = std::string(property)](Material& m) { return m.GetColor(name); },
        [name = std::string(property)](Material& m, Color c) { m.SetColor(name, c); }, end, duration);
}

Tween AnchorPos(RectTransform* target, Vector2 end, float duration) {
    return MemberTween<Vector2>("AnchorPos", target, AnchoredPosition, SetAnchoredPosition, end, duration);
}

Tween AnchorPosX(RectTransform* target, float end, float duration) {
    return MemberTween<float>(
        "AnchorPosX", target, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float x) {
            // Takes y as it is now, not as it was when the tween began: with y at 40, an x of 100
            // writes {100, 40}. An AnchorPos tween on the same target would still compete, since
            // it writes both axes.
            t.SetAnchoredPosition({x, t.anchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(RectTransform* target, float end, float duration) {
    return MemberTween<float>(
        "AnchorPosY", target, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) {
            // The mirror of AnchorPosX: x is read afresh and passed through.
            t.SetAnchoredPosition({t.anchoredPosition().x, y});
        },
        end, duration);
}

Tween JumpAnchorPos(RectTransform* target, Vector2 end, float jumpPower, int jumps, float duration) {
    // Checked before AccessOf is given the pointer. The empty handle returned ignores chained
    // settings, so callers need no check of their own.
    if (!target) {
        detail::LogMissingTarget("JumpAnchorPos");
        return {};
    }
    auto a = AccessOf<Vector2>(target, AnchoredPosition, SetAnchoredPosition);
    // The target goes to Make as well, which ties the tween to it: Tween::Kill(target) finds the
    // tween, and it ends when the target is destroyed.
    return Tween::Make(std::make_unique<detail::JumpDriver<Vector2>>(a.get, a.set, end, jumpPower, jumps),
                       duration, target);
}

Tween PunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato, float elasticity) {
    if (!target) {
        detail::LogMissingTarget("PunchAnchorPos");
        return {};
    }
    auto a = AccessOf<Vector2>(target, AnchoredPosition, SetAnchoredPosition);
    // Read once, when the tween is made; a later SetDefaultEase does not change a punch that
    // already exists.
    const Ease swing = TweenManager::Get().defaults().ease;
    // The ease is given to the driver, so the tween itself is set to Linear. Otherwise the default
    // ease would already have bent the progress passed to the driver. A caller that chains SetEase
    // replaces this Linear, not the driver's ease. The duration is passed twice, to the driver and
    // to the tween, and the two must agree.
    return Tween::Make(std::make_unique<detail::PunchDriver<Vector2>>(a.get, a.set, punch, duration, vibrato,
                                                                      elasticity, swing),
                       duration, target)
        .SetEase(Ease::Linear);
}

Tween Pivot(RectTransform* target, Vector2 end, float duration) {
    // Writes only the pivot; no position is corrected here to make up for the change.
    return MemberTween<Vector2>(
        "Pivot", target, [](RectTransform& t) { return t.pivot(); },
        [](RectTransform& t, Vector2 v) { t.SetPivot(v); }, end, duration);
}

Tween SizeDelta(RectTransform* target, Vector2 end, float duration) {
    // Shrinking to zero with an ease that overshoots, such as OutBack, passes negative sizes to
    // SetSizeDelta before settling at the end value.
    return MemberTween<Vector2>(
        "SizeDelta", target, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); }, end, duration);
}

}  // namespace engine::Tweens
