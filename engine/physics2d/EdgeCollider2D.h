#pragma once
// A polyline collider through `points` (shifted by the offset) with a thickness: each segment is a box of
// twice `edgeRadius` across with a circle of that radius at every point, so the edge is a chain of
// capsules. A radius of 0 gives thin two-sided segments.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
    ENGINE_TYPE(EdgeCollider2D, Collider2D)
public:
    const std::vector<Vector2>& points() const { return mPoints; }
    void SetPoints(std::vector<Vector2> points);
    float edgeRadius() const { return mEdgeRadius; }
    void SetEdgeRadius(float r);
    void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;

private:
    std::vector<Vector2> mPoints{{-0.5f, 0}, {0.5f, 0}};
    float mEdgeRadius = 0;
};

}  // namespace engine
