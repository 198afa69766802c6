#pragma once
// A convex polygon collider through `points` (3 to 8 points, shifted by the offset); a path that is not
// convex is wrapped by its convex hull.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_TYPE(PolygonCollider2D, Collider2D)
public:
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);
    void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;

private:
    std::vector<Vector2> mPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace engine
