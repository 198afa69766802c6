/*
 * Turns a polyline into boxes and circles, or into bare two-point edges when the radius is 0.
 * AddPoint asks only for the shapes beyond mBuiltPoints, while the other setters ask for a full
 * rebuild.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(EdgeCollider2D) {
    t.Field("points", &EdgeCollider2D::mPoints);
    t.Field("edgeRadius", &EdgeCollider2D::mEdgeRadius);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    mPoints = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::AddPoint(Vector2 point) {
    mPoints.push_back(point);
    MarkShapeGrown();
}

void EdgeCollider2D::SetEdgeRadius(float r) {
    mEdgeRadius = r > 0 ? r : 0;
    MarkShapeDirty();
}

void EdgeCollider2D::Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const {
    ShapesFrom(0, circles, polygons);
}

void EdgeCollider2D::GrownShapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const {
    ShapesFrom(std::min(mBuiltPoints, mPoints.size()), circles, polygons);
}

void EdgeCollider2D::ShapesFrom(size_t first, std::vector<Circle>& circles, std::vector<Polygon>& polygons) const {
    const Vector2 o = offset();
    // Thin edges are handed over as two-point "polygons"; the world turns them into edge shapes.
    const float r = mEdgeRadius > 0 ? mEdgeRadius : 0;
    // Starts one point early so that the segment joining the old end to the first new point is
    // included: with 2 points built and 1 added, first is 2 and the loop makes segment 1-2.
    for (size_t i = first > 0 ? first - 1 : 0; i + 1 < mPoints.size(); ++i) {
        const Vector2 a = mPoints[i] + o, b = mPoints[i + 1] + o;
        const Vector2 d = b - a;
        const float len = d.magnitude();
        // Coinciding points give no direction, and the division by len below needs one.
        if (len < 1e-4f) continue;
        if (r <= 0) {
            polygons.push_back({{a, b}});
            continue;
        }
        const Vector2 n{-d.y / len * r, d.x / len * r};
        polygons.push_back({{a - n, b - n, b + n, a + n}});
    }
    if (r > 0)
        for (size_t i = first; i < mPoints.size(); ++i) circles.push_back({mPoints[i] + o, r});
}

}  // namespace engine
