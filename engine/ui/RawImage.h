#pragma once
// A UI graphic that draws a texture (or part of it, uvRect) stretched over its rectangle, for pictures
// that are not sprites: render textures, downloaded images.
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_TYPE(RawImage, Graphic)
public:
    Texture2D* texture() const { return mTexture.get(); }
    void SetTexture(Texture2D* t) { mTexture = Ref<Texture2D>(t); }
    // The part of the texture drawn, in normalised texture coordinates.
    Rect uvRect() const { return mUvRect; }
    void SetUvRect(Rect r) { mUvRect = r; }

    // Sizes the rectangle to the drawn part of the texture in pixels.
    void SetNativeSize() override;
    void PopulateMesh(UIMesh& mesh) const override;

private:
    Ref<Texture2D> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

}  // namespace engine
