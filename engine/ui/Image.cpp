/*
 * Turns a sprite and a rectangle into a mesh, whole, nine-sliced, tiled or partly filled, and can
 * test the pointer against the sprite's alpha. GetDrawingRect supplies the same rectangle to the
 * mesh and to the hit test, including any aspect correction. pixelsPerUnit converts sprite pixels
 * into rectangle units for borders, tiles and the sizes reported to layout. The alpha sampler is
 * one function shared by all images, so setting it affects every one of them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Image) {
    t.Field("sprite", &Image::mSprite);
    t.Field("imageType", &Image::mType);  // "type" names the component in files
    t.Field("preserveAspect", &Image::mPreserveAspect);
    t.Field("fillCenter", &Image::mFillCenter);
    t.Field("fillMethod", &Image::mFillMethod);
    t.Property<float>(
        "fillAmount", [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
    t.Field("fillClockwise", &Image::mFillClockwise);
    t.Field("fillOrigin", &Image::mFillOrigin);
    t.Field("alphaHitTestMinimumThreshold", &Image::mAlphaHitTestMinimumThreshold);
    t.Field("pixelsPerUnitMultiplier", &Image::mPixelsPerUnitMultiplier);
    t.Operation("SetNativeSize", &Image::SetNativeSize);
}

namespace {

// Built on the first call, so it can be set or read at any point of start-up; it stays empty until
// SetAlphaSampler fills it.
Image::AlphaSampler& Sampler() {
    static Image::AlphaSampler sampler;
    return sampler;
}

constexpr int kMaxTiles = 10000;  // a tiny sprite over a huge rectangle stops here

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 ExitPoint(Vector2 c, float degrees) {
    // Angles run counterclockwise from the positive x axis, with y pointing up.
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    // The nearest edge in the ray's direction wins. The 1e-6 tolerance matters for centres on an
    // edge: from (0, 0) at 90 degrees the cosine comes out as a tiny negative number, and counting
    // it would stop the ray at the left edge with t = 0 instead of reaching (0, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    const Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

bool HasBorder(const Sprite& s) {
    const Vector4 b = s.border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

}  // namespace

void Image::SetAlphaSampler(AlphaSampler sampler) { Sampler() = std::move(sampler); }

// Sprite pixels per rectangle unit: a 200 sprite on a 100 canvas gives 2, so 64 pixels span 32
// units. Missing or non-positive values fall back to 100, which keeps the result above zero for
// the callers that divide by it.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePixelsPerUnit = s && s->pixelsPerUnit() > 0 ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c && c->referencePixelsPerUnit() > 0 ? c->referencePixelsPerUnit() : 100.0f;
    return spritePixelsPerUnit / reference;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // Sliced and tiled images are meant to take other sizes than the sprite's, so the call leaves
    // them unchanged.
    if (mType != ImageType::Simple && mType != ImageType::Filled) return;
    const float ppu = pixelsPerUnit();
    // Bringing the anchors together makes the size delta the actual size instead of an offset from
    // the parent's.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
}

Rect Image::GetDrawingRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* s = activeSprite();
    const bool keepsAspect = mType == ImageType::Simple || mType == ImageType::Filled;
    if (!mPreserveAspect || !keepsAspect || !s || s->rect().width <= 0 || s->rect().height <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    const Vector2 pivot = rt->pivot();
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    // Shrinks the side that is too long and shifts by the pivot's share of the loss, so the pivot
    // point stays put. A square sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide
    // and moves right by 50.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (!rectTransform()) return;
    const Rect r = GetDrawingRect();
    switch (mType) {
        case ImageType::Filled:
            PopulateFilled(mesh, r);
            return;
        case ImageType::Tiled:
            if (activeSprite()) {
                PopulateTiled(mesh, r);
                return;
            }
            break;
        case ImageType::Sliced:
            if (activeSprite() && HasBorder(*activeSprite())) {
                PopulateSliced(mesh, r);
                return;
            }
            break;
        case ImageType::Simple:
            break;
    }
    // Also the fallback for a tiled image without a sprite and a sliced one without a sprite or
    // borders.
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, mColor);
}

void Image::PopulateSliced(UIMesh& mesh, Rect r) const {
    const Sprite* s = activeSprite();
    const Rect sr = s->rect();
    if (sr.width <= 0 || sr.height <= 0) return;
    const Vector4 border = s->border();  // pixels: left, bottom, right, top
    const float ppu = pixelsPerUnit() * mPixelsPerUnitMultiplier;
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
    // Borders wider than the rectangle shrink together.
    if (left + right > r.width && left + right > 0) {
        // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each; the middle column is
        // then empty and skipped below.
        const float f = std::max(0.0f, r.width) / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float f = std::max(0.0f, r.height) / (bottom + top);
        bottom *= f, top *= f;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts come from the unscaled borders, so a squeezed corner still shows its whole
    // piece of the sprite: 16 of 64 pixels cuts at 0.25.
    const float us[4] = {0, border.x / sr.width, 1.0f - border.z / sr.width, 1};
    const float vs[4] = {0, border.y / sr.height, 1.0f - border.w / sr.height, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !mFillCenter) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                         mColor);
        }
    }
}

void Image::PopulateTiled(UIMesh& mesh, Rect r) const {
    const Sprite* s = activeSprite();
    const float ppu = pixelsPerUnit() * mPixelsPerUnitMultiplier;
    const float tileW = s->rect().width / ppu, tileH = s->rect().height / ppu;
    if (tileW <= 0 || tileH <= 0 || r.width <= 0 || r.height <= 0) return;
    // Rounds up so that a part tile covers the remainder: a width of 250 with tiles of 100 makes 3
    // columns.
    const int columns = static_cast<int>(std::ceil(r.width / tileW));
    const int rows = static_cast<int>(std::ceil(r.height / tileH));
    // Multiplies in 64 bits so the product cannot overflow before the comparison. Past the limit
    // the sprite is stretched once over the rectangle.
    if (static_cast<long long>(columns) * rows > kMaxTiles) {
        mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, mColor);
        return;
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Vector2 min{r.x + x * tileW, r.y + y * tileH};
            const Vector2 max{std::min(min.x + tileW, r.xMax()), std::min(min.y + tileH, r.yMax())};
            // A cropped tile shows the matching part of the sprite: 50 of 100 units ends at
            // texture coordinate 0.5.
            mesh.AddQuad(min, max, {0, 0}, {(max.x - min.x) / tileW, (max.y - min.y) / tileH}, mColor);
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh, Rect r) const {
    const float amount = Mathf::Clamp01(mFillAmount);
    if (amount <= 0.0f) return;
    auto toRect = [&r](Vector2 n) { return Vector2{r.x + n.x * r.width, r.y + n.y * r.height}; };

    if (mFillMethod == FillMethod::Horizontal || mFillMethod == FillMethod::Vertical) {
        Vector2 lo{0, 0}, hi{1, 1};
        const int axis = mFillMethod == FillMethod::Horizontal ? 0 : 1;
        // Origin 1 fills from the right or top edge, and other values from the left or bottom. At
        // amount 0.25 that is 0.75 to 1 against 0 to 0.25. The same limits serve as texture
        // coordinates, so the sprite is uncovered rather than squeezed.
        if (mFillOrigin == 1)
            lo[axis] = 1.0f - amount;
        else
            hi[axis] = amount;
        mesh.AddQuad(toRect(lo), toRect(hi), lo, hi, mColor);
        return;
    }

    // Radial fills, worked out in the unit square (as the sprite's texture sees it): a wedge from a
    // centre, starting at the origin's edge and turning clockwise or not.
    Vector2 center;
    float start = 0, range = 360;
    // Brings any integer into 0 to 3; the added 4 is needed because -1 % 4 is -1 in C++, and here
    // it becomes 3.
    const int origin = ((mFillOrigin % 4) + 4) % 4;
    if (mFillMethod == FillMethod::Radial90) {
        static constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        center = kCorners[origin];
        range = 90;
        // The start is the wedge's first edge in the turning direction: from the corner (0, 0) a
        // clockwise fill runs from 90 down to 0, a counterclockwise one from 0 up to 90.
        start = mFillClockwise ? 90.0f - 90.0f * origin : -90.0f * origin;
    } else if (mFillMethod == FillMethod::Radial180) {
        static constexpr Vector2 kEdges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        center = kEdges[origin];
        range = 180;
        start = mFillClockwise ? 180.0f - 90.0f * origin : -90.0f * origin;
    } else {
        center = {0.5f, 0.5f};
        range = 360;
        // Origins 0 to 3 start at the bottom, right, top and left.
        start = -90.0f + 90.0f * origin;
    }
    // A full fill covers the whole square whatever the origin, so one quad replaces the fan.
    if (amount >= 1.0f) {
        mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, mColor);
        return;
    }
    const float sweep = amount * range;
    const float direction = mFillClockwise ? -1.0f : 1.0f;

    // The wedge's outline runs from the start ray's exit, through the corners it sweeps past, to
    // the end ray's exit. Without those corners a straight edge would cut them off. Half of a
    // clockwise 360 fill from the bottom gives (0.5, 0), (0, 0), (0, 1), (0.5, 1), the left half.
    std::vector<Vector2> points{ExitPoint(center, start)};
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        const Vector2 d = p - center;
        // In a 90 degree fill the centre is itself a corner and has no direction.
        if (d.sqrMagnitude() < 1e-10f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees turned from the start edge in the fill's direction, so sorting by it gives
        // outline order for both directions.
        const float along = Wrap360(direction * (angle - start));
        // Corners lying on either edge of the wedge are dropped, since the exit points already
        // supply them and a repeat would add an empty triangle.
        if (along > 1e-4f && along < sweep - 1e-4f) corners.push_back({along, p});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    for (const Corner& c : corners) points.push_back(c.p);
    points.push_back(ExitPoint(center, start + direction * sweep));

    // A fan of triangles around one shared centre vertex. Unit square points double as texture
    // coordinates, which keeps the sprite undistorted.
    const uint32_t hub = mesh.AddVertex(toRect(center), mColor, center);
    uint32_t previous = mesh.AddVertex(toRect(points[0]), mColor, points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const uint32_t next = mesh.AddVertex(toRect(points[i]), mColor, points[i]);
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

// A threshold of 0 or less accepts without looking at pixels, and one above 1 rejects because no
// alpha can reach it. When there is no sprite or no way to read its pixels, the hit is accepted.
bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    if (mAlphaHitTestMinimumThreshold <= 0.0f) return true;
    if (mAlphaHitTestMinimumThreshold > 1.0f) return false;
    const Sprite* s = activeSprite();
    const AlphaSampler& sampler = Sampler();
    const Texture2D* texture = s ? s->texture() : nullptr;
    // A texture made or written at run time has its pixels here; a file texture needs the sampler.
    if (!s || (!sampler && !(texture && texture->hasPixels()))) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                  local))
        return false;
    const Rect r = GetDrawingRect();
    if (r.width <= 0 || r.height <= 0 || !r.Contains(local)) return false;
    Vector2 uv{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    if (mType == ImageType::Tiled) {
        const float ppu = pixelsPerUnit() * mPixelsPerUnitMultiplier;
        // Folds the position back into a single tile: 160 units in, at 1 pixel per unit and a 64
        // pixel sprite, is 2.5 tiles, hence 0.5.
        uv = {Mathf::Repeat((local.x - r.x) * ppu / s->rect().width, 1.0f),
              Mathf::Repeat((local.y - r.y) * ppu / s->rect().height, 1.0f)};
    }
    const Rect sr = s->rect();
    // Offsets by the sprite's own rectangle, as the sprite may be only a part of its texture.
    const Vector2 pixel{sr.x + uv.x * sr.width, sr.y + uv.y * sr.height};
    // Stays 1 unless a reading replaces it, and 1 passes any threshold that gets this far. The
    // sampler takes precedence over the texture's own pixels.
    float alpha = 1.0f;
    if (sampler)
        World::Guard("alpha hit test", this, [&] { alpha = sampler(*s, pixel); });
    else
        alpha = texture->GetPixel(Mathf::FloorToInt(pixel.x), Mathf::FloorToInt(pixel.y)).a;
    return alpha >= mAlphaHitTestMinimumThreshold;
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    // Sliced and tiled sprites prefer their borders; whole sprites their pixel size.
    if (mType == ImageType::Sliced || mType == ImageType::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    // In rectangle units: 64 pixels at 2 pixels per unit prefer a width of 32.
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (mType == ImageType::Sliced || mType == ImageType::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

}  // namespace engine
