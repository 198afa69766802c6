#pragma once
// Sets the scale factor of the root canvas on its object: a constant factor, a factor that fits a
// reference resolution to the screen (matching its width, its height or a blend, in log space, or
// expanding/shrinking to fit), or a constant physical size from the screen's density.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2)
ENGINE_ENUM(ScreenMatchMode, int, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2)
ENGINE_ENUM(PhysicalUnit, int, Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4)

class CanvasScaler : public Behaviour {
    ENGINE_TYPE(CanvasScaler, Behaviour)
public:
    ScaleMode uiScaleMode() const { return mUiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return mReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return mScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return mMatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return mScaleFactor; }
    void SetScaleFactor(float factor);
    // Sprite pixels per canvas unit at scale 1 (adjusted for sprite density in physical mode).
    float referencePixelsPerUnit() const;

    // Screen pixels per canvas unit for the current screen.
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refit();
    float UnitsPerInch() const;

    ScaleMode mUiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 mReferenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode mScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float mMatchWidthOrHeight = 0.0f;
    float mScaleFactor = 1.0f;
    float mReferencePixelsPerUnit = 100.0f;
    PhysicalUnit mPhysicalUnit = PhysicalUnit::Points;
    float mFallbackScreenDPI = 96.0f;
    float mDefaultSpriteDPI = 96.0f;
};

}  // namespace engine
