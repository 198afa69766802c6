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
    // Appends one point: the world adds the new segment and circle and keeps the ones it has made.
    void AddPoint(Vector2 point);
    float edgeRadius() const { return mEdgeRadius; }
    void SetEdgeRadius(float r);
    void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;
    void GrownShapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;
    void OnShapesBuilt() override { mBuiltPoints = mPoints.size(); }

private:
    // The shapes of the points from `first` on and of the segments that end at them.
    void ShapesFrom(size_t first, std::vector<Circle>& circles, std::vector<Polygon>& polygons) const;

    std::vector<Vector2> mPoints{{-0.5f, 0}, {0.5f, 0}};
    // How many of the points the world's fixtures were made from.
    size_t mBuiltPoints = 0;
    float mEdgeRadius = 0;
};

}  // namespace engine
