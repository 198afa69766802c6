#pragma once
// The guide's dimming layer: an image under an MMOHole that draws everywhere in its rectangle except in
// the hole. The renderer has no stencil, so the hole is cut out of the geometry: the image becomes the
// four bands around the hole's rectangle. Without an active hole above it (or when it is not maskable,
// or masks by itself) it draws as a plain image.
#include "engine/ui/Image.h"

class MMOHole;

class MMOHoleImg : public engine::Image {
    ENGINE_TYPE(MMOHoleImg, engine::Image)
public:
    // The hole cut out of this image: the nearest active MMOHole above it, or none.
    MMOHole* Hole() const;

    void PopulateMesh(engine::UIMesh& mesh) const override;
};
