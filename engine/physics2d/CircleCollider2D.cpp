/*
 * Supplies one circle to the physics world; a radius of zero or less becomes 0.0001, so the shape
 * never vanishes.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(CircleCollider2D) { t.Field("radius", &CircleCollider2D::mRadius); }

void CircleCollider2D::SetRadius(float r) {
    mRadius = r > 0 ? r : 0.0001f;
    MarkShapeDirty();
}

void CircleCollider2D::Shapes(std::vector<Circle>& circles, std::vector<Polygon>&) const {
    circles.push_back({offset(), mRadius});
}

}  // namespace engine
