/*
 * Draws the texture as one quad over the rectangle and can size that rectangle to the drawn
 * pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(RawImage) {
    t.Field("texture", &RawImage::mTexture);
    t.Field("uvRect", &RawImage::mUvRect);
    t.Operation("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !mTexture) return;
    // With the anchors together the size delta is the whole size: a 256-pixel-wide texture with
    // uvRect width 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({mTexture->width() * mUvRect.width, mTexture->height() * mUvRect.height});
}

void RawImage::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), mUvRect.min(), mUvRect.max(), mColor);
}

}  // namespace engine
