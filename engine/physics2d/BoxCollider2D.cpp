/*
 * Turns a box's size, angle and offset into one four-point polygon for the physics world; the
 * setters only mark the shape dirty.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(BoxCollider2D) {
    t.Field("size", &BoxCollider2D::mSize);
    t.Field("angle", &BoxCollider2D::mAngle);
}

void BoxCollider2D::SetSize(Vector2 size) {
    mSize = size;
    MarkShapeDirty();
}

void BoxCollider2D::SetAngle(float degrees) {
    mAngle = degrees;
    MarkShapeDirty();
}

void BoxCollider2D::Shapes(std::vector<Circle>&, std::vector<Polygon>& polygons) const {
    // A negative size gives the same box as a positive one. With size (2, 1) and angle 90, the
    // corner (-1, -0.5) lands at offset + (0.5, -1).
    const float hx = std::fabs(mSize.x) * 0.5f, hy = std::fabs(mSize.y) * 0.5f;
    const float a = mAngle * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const Vector2 o = offset();
    Polygon p;
    for (const Vector2 corner : {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}})
        p.points.push_back({o.x + corner.x * c - corner.y * s, o.y + corner.x * s + corner.y * c});
    polygons.push_back(std::move(p));
}

}  // namespace engine
