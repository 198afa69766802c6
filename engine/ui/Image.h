#pragma once
// A UI graphic that draws a sprite: whole (Simple, optionally keeping the sprite's aspect), nine-sliced
// by the sprite's borders, tiled, or filled part-way (horizontally, vertically or radially from an origin)
// for bars and timers. It can refuse hits on transparent pixels (alphaHitTestMinimumThreshold, with a pixel
// sampler installed by the front-end for file textures; run-time textures are read directly).
#include <functional>

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

ENGINE_ENUM(ImageType, int, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)
// Fill origins, by fill method (fillOrigin holds the value as an int).
ENGINE_ENUM(OriginHorizontal, int, Left = 0, Right = 1)
ENGINE_ENUM(OriginVertical, int, Bottom = 0, Top = 1)
ENGINE_ENUM(Origin90, int, BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3)
ENGINE_ENUM(Origin180, int, Bottom = 0, Left = 1, Top = 2, Right = 3)
ENGINE_ENUM(Origin360, int, Bottom = 0, Right = 1, Top = 2, Left = 3)

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
    ENGINE_TYPE(Image, Graphic)
public:
    // Reads the alpha (0..1) of a sprite's texture at a pixel of the texture; set by whoever has the
    // decoded pixels (the front-end). Without one, textures holding pixels are read directly and others
    // let every hit through.
    using AlphaSampler = std::function<float(const Sprite& sprite, Vector2 texturePixel)>;
    static void SetAlphaSampler(AlphaSampler sampler);

    Sprite* sprite() const { return mSprite.get(); }
    void SetSprite(Sprite* s) {
        SceneVersions::UITreeChanged();  // a hit test on the sprite's pixels reads the new one
        mSprite = Ref<Sprite>(s);
    }
    // Shown instead of the sprite while set (state transitions).
    Sprite* overrideSprite() const { return mOverrideSprite.get(); }
    void SetOverrideSprite(Sprite* s) {
        if (s != mOverrideSprite.get()) SceneVersions::UITreeChanged();
        mOverrideSprite = Ref<Sprite>(s);
    }
    Sprite* activeSprite() const { return mOverrideSprite ? mOverrideSprite.get() : mSprite.get(); }

    ImageType type() const { return mType; }
    void SetType(ImageType t) { mType = t; }
    bool preserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool v) { mPreserveAspect = v; }
    bool fillCenter() const { return mFillCenter; }
    void SetFillCenter(bool v) { mFillCenter = v; }
    FillMethod fillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod m) { mFillMethod = m; }
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float v) { mFillAmount = Mathf::Clamp01(v); }
    bool fillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool v) { mFillClockwise = v; }
    int fillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int v) { mFillOrigin = v; }
    float alphaHitTestMinimumThreshold() const { return mAlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) {
        SceneVersions::UITreeChanged();
        mAlphaHitTestMinimumThreshold = v;
    }
    float pixelsPerUnitMultiplier() const { return mPixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v) { mPixelsPerUnitMultiplier = v > 0.01f ? v : 0.01f; }

    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size (in canvas units), anchors collapsed to anchorMin.
    void SetNativeSize() override;
    // The part of the rectangle the sprite is drawn in (smaller than the rectangle with preserveAspect).
    Rect GetDrawingRect() const;

    void PopulateMesh(UIMesh& mesh) const override;
    // The alpha test (when a threshold and a sampler are set).
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void PopulateFilled(UIMesh& mesh, Rect r) const;
    void PopulateSliced(UIMesh& mesh, Rect r) const;
    void PopulateTiled(UIMesh& mesh, Rect r) const;

    Ref<Sprite> mSprite;
    Ref<Sprite> mOverrideSprite;
    ImageType mType = ImageType::Simple;
    bool mPreserveAspect = false;
    bool mFillCenter = true;
    FillMethod mFillMethod = FillMethod::Radial360;
    float mFillAmount = 1.0f;
    bool mFillClockwise = true;
    int mFillOrigin = 0;
    float mAlphaHitTestMinimumThreshold = 0.0f;
    float mPixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine
