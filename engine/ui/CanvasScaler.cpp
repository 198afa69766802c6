/*
 * Turns the scaler's settings and the current screen into a number of screen pixels per canvas
 * unit. Each scale mode has its own branch in ComputeScaleFactor, and the physical mode shares
 * UnitsPerInch with the sprite density calculation. Setters store their value and then call Refit,
 * which asks the Canvas on the same object to update its placement; enabling and disabling do the
 * same.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasScaler) {
    t.Field("uiScaleMode", &CanvasScaler::mUiScaleMode);
    t.Field("referenceResolution", &CanvasScaler::mReferenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::mScreenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::mMatchWidthOrHeight);
    t.Field("scaleFactor", &CanvasScaler::mScaleFactor);
    t.Field("referencePixelsPerUnit", &CanvasScaler::mReferencePixelsPerUnit);
    t.Field("physicalUnit", &CanvasScaler::mPhysicalUnit);
    t.Field("fallbackScreenDPI", &CanvasScaler::mFallbackScreenDPI);
    t.Field("defaultSpriteDPI", &CanvasScaler::mDefaultSpriteDPI);
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (mUiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            // The setter already replaces factors of zero or less, but the registered field can be
            // written without it, so the check is repeated here.
            return mScaleFactor > 0 ? mScaleFactor : 1.0f;
        case ScaleMode::ScaleWithScreenSize: {
            // Guards the divisions below; an unusable reference falls back to one pixel per unit.
            if (mReferenceResolution.x <= 0 || mReferenceResolution.y <= 0) return 1.0f;
            const float sx = static_cast<float>(Screen::width()) / mReferenceResolution.x;
            const float sy = static_cast<float>(Screen::height()) / mReferenceResolution.y;
            switch (mScreenMatchMode) {
                case ScreenMatchMode::Expand:
                    // The smaller ratio keeps the whole reference area visible: a 2160x1920 screen
                    // with a 1080x1920 reference has ratios 2 and 1, so the factor is 1. Shrink
                    // would take 2, leaving only 960 units of height.
                    return std::min(sx, sy);
                case ScreenMatchMode::Shrink:
                    return std::max(sx, sy);
                case ScreenMatchMode::MatchWidthOrHeight:
                default: {
                    // Blending in log space keeps a 2x wider and a 2x taller screen symmetric.
                    const float match = Mathf::Clamp01(mMatchWidthOrHeight);
                    // With ratios 2 and 1 and a match of 0.5, the logs 1 and 0 blend to 0.5,
                    // giving about 1.41; swapping the ratios gives the same.
                    return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), match));
                }
            }
        }
        case ScaleMode::ConstantPhysicalSize: {
            // One canvas unit is one physical unit (a point by default).
            const float dpi = Screen::dpi() > 0 ? Screen::dpi() : mFallbackScreenDPI;
            // At 144 dpi with points, 144 / 72 gives 2 pixels per unit.
            return dpi / UnitsPerInch();
        }
    }
    return 1.0f;
}

float CanvasScaler::UnitsPerInch() const {
    switch (mPhysicalUnit) {
        case PhysicalUnit::Centimeters:
            return 2.54f;
        case PhysicalUnit::Millimeters:
            return 25.4f;
        case PhysicalUnit::Inches:
            return 1.0f;
        case PhysicalUnit::Points:
            return 72.0f;
        case PhysicalUnit::Picas:
            return 6.0f;
    }
    return 72.0f;
}

float CanvasScaler::referencePixelsPerUnit() const {
    if (mUiScaleMode != ScaleMode::ConstantPhysicalSize) return mReferencePixelsPerUnit;
    const float spriteDpi = mDefaultSpriteDPI > 0 ? mDefaultSpriteDPI : 96.0f;
    // Sprite density is converted from pixels per inch to pixels per physical unit: the defaults
    // give 100 * 72 / 96 = 75.
    return mReferencePixelsPerUnit * UnitsPerInch() / spriteDpi;
}

void CanvasScaler::Refit() {
    // Without an object there is no canvas to update, so a setter then just stores its value.
    if (!gameObject()) return;
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->UpdateRootPlacement();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mUiScaleMode = mode;
    Refit();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    mReferenceResolution = resolution;
    Refit();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    mScreenMatchMode = mode;
    Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    mMatchWidthOrHeight = Mathf::Clamp01(match);
    Refit();
}
void CanvasScaler::SetScaleFactor(float factor) {
    mScaleFactor = factor > 0 ? factor : 1.0f;
    Refit();
}

void CanvasScaler::OnEnable() { Refit(); }
void CanvasScaler::OnDisable() { Refit(); }

}  // namespace engine
