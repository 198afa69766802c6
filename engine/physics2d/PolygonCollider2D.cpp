/*
 * Supplies one polygon from a replaceable list of points.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(PolygonCollider2D) { t.Field("points", &PolygonCollider2D::mPoints); }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    mPoints = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::Shapes(std::vector<Circle>&, std::vector<Polygon>& polygons) const {
    Polygon p;
    // Shifts copies, so mPoints stays unshifted: with offset (1, 0), point (0, 0.5) gives (1,
    // 0.5).
    for (const Vector2 v : mPoints) p.points.push_back(v + offset());
    polygons.push_back(std::move(p));
}

}  // namespace engine
