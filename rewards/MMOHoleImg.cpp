/*
 * Draws an image with a rectangular gap where the nearest enabled MMOHole among its ancestors
 * lies. PopulateMesh asks Hole() for it, converts its corners to local space and adds up to four
 * quads around it. Without a hole, or where the two do not overlap, the plain image mesh is drawn.
 */
#include "rewards/MMOHoleImg.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include "rewards/MMOHole.h"

ENGINE_REGISTER_TYPE(MMOHoleImg) {}

MMOHole* MMOHoleImg::Hole() const {
    if (!maskable() || !gameObject()) return nullptr;
    // An image that masks by itself draws plainly.
    if (const auto* own = GetComponent<engine::Mask>(); own && own->isActiveAndEnabled()) return nullptr;
    for (engine::GameObject* go = gameObject()->parent(); go; go = go->parent())
        if (auto* hole = go->GetComponent<MMOHole>(); hole && hole->HoleEnabled()) return hole;
    return nullptr;
}

void MMOHoleImg::PopulateMesh(engine::UIMesh& mesh) const {
    const MMOHole* hole = Hole();
    engine::RectTransform* rt = rectTransform();
    engine::RectTransform* holeRect = hole ? hole->rectTransform() : nullptr;
    if (!rt || !holeRect) {
        Image::PopulateMesh(mesh);
        return;
    }
    const engine::Rect r = rt->rect();
    // The texture coordinates below divide by this size, so zero must not get through.
    if (r.width <= 0 || r.height <= 0) {
        Image::PopulateMesh(mesh);
        return;
    }
    // The hole's corners in this image's local space, clamped to the image.
    engine::Vector3 corners[4];
    holeRect->GetWorldCorners(corners);
    // The ends start swapped so that the corners pull them apart. A rotated hole gives the upright
    // box around its corners.
    float x0 = r.xMax(), y0 = r.yMax(), x1 = r.xMin(), y1 = r.yMin();
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 local = rt->InverseTransformPoint(corner);
        x0 = std::min(x0, local.x);
        x1 = std::max(x1, local.x);
        y0 = std::min(y0, local.y);
        y1 = std::max(y1, local.y);
    }
    x0 = std::clamp(x0, r.xMin(), r.xMax());
    x1 = std::clamp(x1, r.xMin(), r.xMax());
    y0 = std::clamp(y0, r.yMin(), r.yMax());
    y1 = std::clamp(y1, r.yMin(), r.yMax());
    if (x1 <= x0 || y1 <= y0) {
        Image::PopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    const engine::Color c = color();
    // Texture coordinates across the whole rectangle, as the plain image has them.
    auto band = [&](float bx0, float by0, float bx1, float by1) {
        // A hole reaching an edge of the image leaves no strip on that side.
        if (bx1 <= bx0 || by1 <= by0) return;
        const engine::Vector2 uv0((bx0 - r.xMin()) / r.width, (by0 - r.yMin()) / r.height);
        const engine::Vector2 uv1((bx1 - r.xMin()) / r.width, (by1 - r.yMin()) / r.height);
        mesh.AddQuad({bx0, by0}, {bx1, by1}, uv0, uv1, c);
    };
    // The upper and lower bands span the full width and the side bands only the hole's height, so
    // none overlap and a translucent colour is not blended twice. With an image of x -100 to 100,
    // y -50 to 50 and a hole of x -20 to 20, y -10 to 10, the left band covers x -100 to -20, y
    // -10 to 10, with u 0 to 0.4 and v 0.4 to 0.6.
    band(r.xMin(), y1, r.xMax(), r.yMax());  // above the hole
    band(r.xMin(), r.yMin(), r.xMax(), y0);  // below
    band(r.xMin(), y0, x0, y1);              // left
    band(x1, y0, r.xMax(), y1);              // right
}
