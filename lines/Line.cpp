#include "lines/Line.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Line) {
    t.Field("lineRenderer", &Line::lineRenderer);
    t.Field("edgeCollider", &Line::edgeCollider);
    t.Field("rigidBody", &Line::rigidBody);
    t.Field("pointsMinDistance", &Line::pointsMinDistance);
    t.Field("colliderRadius", &Line::colliderRadius);
}

void Line::Awake() { FindParts(); }

void Line::FindParts() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!edgeCollider) edgeCollider = GetComponent<EdgeCollider2D>();
    if (!rigidBody) rigidBody = GetComponent<Rigidbody2D>();
}

void Line::AddPoint(Vector2 point) {
    FindParts();
    const Vector3 local = transform()->InverseTransformPoint({point.x, point.y, 0});
    const Vector2 p{local.x, local.y};
    points.push_back(p);
    pointsCount = static_cast<int>(points.size());
    auto* circle = gameObject()->AddComponent<CircleCollider2D>();
    circle->SetOffset(p);
    circle->SetRadius(colliderRadius);
    if (LineRenderer* r = lineRenderer.get()) {
        r->SetPositionCount(pointsCount);
        r->SetPosition(pointsCount - 1, {p.x, p.y, 0});
    }
    if (pointsCount >= 2)
        if (EdgeCollider2D* e = edgeCollider.get()) e->SetPoints(points);
}

void Line::UsePhysics(bool on) {
    FindParts();
    if (Rigidbody2D* b = rigidBody.get()) b->SetIsKinematic(!on);
}

Vector2 Line::GetLastPoint() const {
    LineRenderer* r = lineRenderer.get();
    if (!r || r->positionCount() == 0) return {};
    const Vector3 w = r->GetWorldPosition(r->positionCount() - 1);
    return {w.x, w.y};
}

void Line::SetLineColor(const Gradient& gradient) {
    if (LineRenderer* r = lineRenderer.get()) r->SetColorGradient(gradient);
}

void Line::SetLineWidth(float w) {
    FindParts();
    if (LineRenderer* r = lineRenderer.get()) {
        r->SetStartWidth(w);
        r->SetEndWidth(w);
    }
    colliderRadius = w * 0.5f;
    if (EdgeCollider2D* e = edgeCollider.get()) e->SetEdgeRadius(w * 0.5f);
}

float Line::Length() const {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
    return total;
}
