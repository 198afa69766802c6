/*
 * Builds the dimming mesh with a real gap in it, so the hole comes from the geometry. PopulateMesh
 * reads the hole from the material's properties, maps it from the root canvas's space into the
 * image's own, and lays triangles around it: four bands for a rectangle, a ring for a circle. When
 * there is no usable hole, canvas or area, it falls back to the plain image. The mesh holds the
 * property values of the moment it was built, so a changed hole shows after the next build.
 */
#include "lines/GuideMaskImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include "lines/GuideBase.h"

ENGINE_REGISTER_TYPE(GuideMaskImage) {}

namespace {

constexpr int kCircleSegments = 64;

// Where the ray from `centre` at `angle` leaves `r` (centre inside r).
engine::Vector2 RayToRect(engine::Vector2 centre, float angle, const engine::Rect& r) {
    // The smallest t among the sides the ray faces is the first one hit. Near-zero components are
    // skipped to avoid dividing by them. From (0, 0) in a rectangle of x -100..100 and y -50..50,
    // a 45 degree ray gets t = min(141.4, 70.7) and ends at (50, 50).
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / dy);
    return {centre.x + dx * t, centre.y + dy * t};
}

void AddBand(engine::UIMesh& mesh, float x0, float y0, float x1, float y1, engine::Color c) {
    // A hole that touches or passes an edge leaves a band without area there, which is dropped.
    if (x1 <= x0 || y1 <= y0) return;
    mesh.AddQuad({x0, y0}, {x1, y1}, {0, 0}, {1, 1}, c);
}

}  // namespace

void GuideMaskImage::PopulateMesh(engine::UIMesh& mesh) const {
    const engine::Material* mat = material();
    const bool rectHole = mat && mat->shaderName() == RectShader;
    const bool circleHole = mat && mat->shaderName() == CircleShader;
    engine::RectTransform* rt = rectTransform();
    engine::Canvas* canvas = this->canvas();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    engine::RectTransform* canvasRect = root ? root->rectTransform() : nullptr;
    // A null material leaves both flags false, so the test stops before the property check
    // dereferences it.
    if ((!rectHole && !circleHole) || !rt || !canvasRect || !mat->HasProperty(GuideBase::CenterProperty)) {
        Image::PopulateMesh(mesh);
        return;
    }
    const engine::Rect r = rt->rect();
    // Width and height are divisors of the texture coordinates below, so an empty rectangle must
    // not get that far.
    if (r.width <= 0 || r.height <= 0) {
        Image::PopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    const engine::Color c = color();
    // The hole's inputs are canvas-local; take them into this image's local space.
    const engine::Vector4 centre4 = mat->GetVector(GuideBase::CenterProperty);
    // Going through world space accounts for any offset or scale between the root canvas and this
    // image.
    auto toLocal = [&](float x, float y) {
        const engine::Vector3 world = canvasRect->TransformPoint({x, y, 0});
        const engine::Vector3 local = rt->InverseTransformPoint(world);
        return engine::Vector2(local.x, local.y);
    };
    const engine::Vector2 centre = toLocal(centre4.x, centre4.y);

    if (rectHole) {
        const engine::Vector2 corner = toLocal(centre4.x + mat->GetFloat(GuideBase::HalfWidthProperty),
                                               centre4.y + mat->GetFloat(GuideBase::HalfHeightProperty));
        // The absolute distance keeps the sides ordered even if the mapping mirrors an axis, and
        // the clamp keeps the bands inside the image. With x from -100 to 100, centre 80 and half
        // width 40, the hole runs from 40 to 100 and the right band vanishes.
        const float hx0 = std::clamp(centre.x - std::abs(corner.x - centre.x), r.xMin(), r.xMax());
        const float hx1 = std::clamp(centre.x + std::abs(corner.x - centre.x), r.xMin(), r.xMax());
        const float hy0 = std::clamp(centre.y - std::abs(corner.y - centre.y), r.yMin(), r.yMax());
        const float hy1 = std::clamp(centre.y + std::abs(corner.y - centre.y), r.yMin(), r.yMax());
        AddBand(mesh, r.xMin(), hy1, r.xMax(), r.yMax(), c);  // above
        AddBand(mesh, r.xMin(), r.yMin(), r.xMax(), hy0, c);  // below
        AddBand(mesh, r.xMin(), hy0, hx0, hy1, c);            // left
        AddBand(mesh, hx1, hy0, r.xMax(), hy1, c);            // right
        return;
    }

    const engine::Vector2 edge = toLocal(centre4.x + mat->GetFloat(GuideBase::RadiusProperty), centre4.y);
    // The radius is measured along the canvas's x axis, so the scale on that axis sets the
    // circle's size.
    const float radius = (edge - centre).magnitude();
    // RayToRect needs a centre strictly inside the rectangle; otherwise the image is drawn whole.
    if (centre.x <= r.xMin() || centre.x >= r.xMax() || centre.y <= r.yMin() || centre.y >= r.yMax()) {
        Image::PopulateMesh(mesh);
        return;
    }
    // A ring of quads from the circle out to the rectangle, with the rectangle's corners as extra rays.
    std::vector<float> angles;
    for (int i = 0; i < kCircleSegments; ++i)
        angles.push_back(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments);
    // Without rays through the corners, the outer edge would run straight from one side to the
    // next and leave a corner piece undimmed.
    for (engine::Vector2 k : {engine::Vector2(r.xMax(), r.yMax()), engine::Vector2(r.xMin(), r.yMax()),
                              engine::Vector2(r.xMin(), r.yMin()), engine::Vector2(r.xMax(), r.yMin())}) {
        float a = std::atan2(k.y - centre.y, k.x - centre.x);
        // atan2 returns negative angles for the lower half; shifting them to 0..2 pi matches the
        // regular rays, so sorting gives one turn around the centre.
        if (a < 0) a += 2.0f * std::numbers::pi_v<float>;
        angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    auto inner = [&](float a) {
        const engine::Vector2 out = RayToRect(centre, a, r);
        const float reach = (out - centre).magnitude();
        // Where the circle passes the rectangle's edge, the inner point stops at the edge and the
        // ring has no thickness there.
        const float len = std::min(radius, reach);
        return engine::Vector2(centre.x + std::cos(a) * len, centre.y + std::sin(a) * len);
    };
    // Texture coordinates across the rectangle, as a plain image has them (a drawing maps them).
    auto add = [&](engine::Vector2 p) {
        return mesh.AddVertex(p, c, {(p.x - r.xMin()) / r.width, (p.y - r.yMin()) / r.height});
    };
    // A corner ray may coincide with a regular one; that segment has no area and draws nothing.
    for (size_t i = 0; i < angles.size(); ++i) {
        const float a0 = angles[i];
        const float a1 = angles[(i + 1) % angles.size()];  // the last segment closes on the first ray
        const uint32_t p0 = add(inner(a0));
        const uint32_t q0 = add(RayToRect(centre, a0, r));
        const uint32_t q1 = add(RayToRect(centre, a1, r));
        const uint32_t p1 = add(inner(a1));
        // Clockwise in local space, as the quads of plain images are.
        mesh.AddTriangle(p0, q1, q0);
        mesh.AddTriangle(q1, p0, p1);
    }
}
