#pragma once
// The body of one drawn line: a polyline renderer, one circle collider per point and an edge collider of
// the same thickness through all points, on a 2D body that is kinematic while drawing and dynamic once
// the line is finished.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Gradient.h"

namespace engine {
class LineRenderer;
class EdgeCollider2D;
class Rigidbody2D;
}  // namespace engine

class Line : public engine::Behaviour {
    ENGINE_TYPE(Line, engine::Behaviour)
public:
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    std::vector<engine::Vector2> points;
    int pointsCount = 0;
    float pointsMinDistance = 0.1f;
    float colliderRadius = 0.05f;
    // Length past which the line takes no more points (0: no limit).
    float maxLength = 0;

    void Awake() override;
    // Appends a point given in world space: a circle collider there, the renderer's next position, and
    // from two points on the edge collider through all points. Nothing once the length is past maxLength.
    void AddPoint(engine::Vector2 point);
    // true: dynamic body; false: kinematic.
    void UsePhysics(bool on);
    void SetPointsMinDistance(float d) { pointsMinDistance = d; }
    // The last renderer position, in world space.
    engine::Vector2 GetLastPoint() const;
    void SetLineColor(const engine::Gradient& gradient);
    // Renderer widths, the radius of circles added from now on and the edge radius: w / 2.
    void SetLineWidth(float w);
    // Sum of the distances between consecutive points.
    float Length() const;

private:
    void FindParts();
    float mLength = 0;
};
