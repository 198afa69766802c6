/*
 * Stores debug outlines in static lists that grow until Clear; too short polylines and circles
 * without a positive radius are dropped.
 */
#include "engine/frontend/DebugShapes.h"

#include <cmath>

namespace engine {

void DebugShapes::AddPolyline(std::vector<Vector2> points, bool closed, Color color) {
    if (points.size() < 2) return;
    sPolylines.push_back({std::move(points), closed, color});
}

void DebugShapes::AddBox(Vector2 center, Vector2 size, float angleDegrees, Color color) {
    const float c = std::cos(angleDegrees * Mathf::Deg2Rad), s = std::sin(angleDegrees * Mathf::Deg2Rad);
    const Vector2 h = size * 0.5f;
    std::vector<Vector2> points;
    // Corners go round in order, each rotated about the centre: at 90 degrees with h = (2, 1),
    // corner (2, 1) lands at (-1, 2) from the centre.
    for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
        points.push_back(center + Vector2{corner.x * c - corner.y * s, corner.x * s + corner.y * c});
    sPolylines.push_back({std::move(points), true, color});
}

void DebugShapes::AddCircle(Vector2 center, float radius, Color color) {
    if (radius > 0) sCircles.push_back({center, radius, color});
}

void DebugShapes::Clear() {
    sPolylines.clear();
    sCircles.clear();
}

}  // namespace engine
