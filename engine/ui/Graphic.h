#pragma once
// Base of every drawn UI element (images, texts): a colour, a material, whether the pointer can hit it
// and the geometry it hands to the renderer. Hit testing: the rectangle (less raycastPadding), the
// graphic's own hit filter, then every ICanvasRaycastFilter component (canvas groups, masks, custom
// filters) on its object and above, up to a canvas that overrides sorting.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneVersions.h"
#include "engine/render/Material.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    ENGINE_TYPE(Graphic, Behaviour)
public:
    Color color() const { return mColor; }
    virtual void SetColor(Color c) { mColor = c; }
    bool raycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool v) {
        if (v != mRaycastTarget) SceneVersions::UITreeChanged();
        mRaycastTarget = v;
    }
    // Insets of the hit area from the rectangle: left, bottom, right, top (negative values grow it).
    Vector4 raycastPadding() const { return mRaycastPadding; }
    void SetRaycastPadding(Vector4 v) {
        SceneVersions::UITreeChanged();
        mRaycastPadding = v;
    }
    // The material set on the graphic (nullptr: the renderer's default UI material).
    Material* material() const { return mMaterial.get(); }
    void SetMaterial(Material* m) { mMaterial = Ref<Material>(m); }
    // Whether masks above clip it.
    bool maskable() const { return mMaskable; }
    void SetMaskable(bool v) { mMaskable = v; }

    // The transition colour (Selectable states, Toggle marks) that multiplies the colour when drawn.
    Color tint() const { return mTint; }
    void SetTint(Color c) { mTint = c; }
    // Transitions are applied at once; the duration is accepted for callers written for fades.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above (nullptr outside canvases).
    Canvas* canvas() const;
    // What the renderer multiplies the mesh's colours by: the tint times the canvas groups' alpha.
    Color renderTint() const;

    // Sizes the rectangle to the graphic's content where that means something (sprites).
    virtual void SetNativeSize() {}

    // The pointer test after the rectangle test (see the class comment).
    bool Raycast(Vector2 screenPoint, Camera* eventCamera);
    // A test of this graphic's own (e.g. "only inside this hole"); empty removes it.
    void SetHitFilter(std::function<bool(Vector2 screenPoint)> filter) {
        SceneVersions::UITreeChanged();
        mHitFilter = std::move(filter);
    }
    bool HasHitFilter() const { return static_cast<bool>(mHitFilter); }

    // Geometry in local space, with the graphic's own colours (see renderTint for the rest).
    virtual void PopulateMesh(UIMesh& mesh) const;
    // The intersection of the masks above, in screen pixels; false when nothing clips the graphic.
    bool GetClipRect(Rect& screenRect) const;

    void Awake() override;

protected:
    Color mColor = Color::white();
    bool mRaycastTarget = true;
    Vector4 mRaycastPadding;
    Ref<Material> mMaterial;
    bool mMaskable = true;
    Color mTint = Color::white();
    std::function<bool(Vector2)> mHitFilter;
};

}  // namespace engine
