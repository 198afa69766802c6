/*
 * Grows a polyline one point at a time and keeps its renderer, circle colliders and edge collider
 * in step. AddPoint turns a world position into local space and hands the same local point to all
 * of them, while GetLastPoint goes back to world space. The width should be set before the first
 * point, because each circle takes the radius that holds when it is added.
 */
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
    t.Field("maxLength", &Line::maxLength);
}

void Line::Awake() { FindParts(); }

// Fills only references that are still empty, so parts assigned beforehand are kept. AddPoint,
// UsePhysics and SetLineWidth call it again and so do not depend on Awake having run.
void Line::FindParts() {
    if (!lineRenderer) lineRenderer = GetComponent<LineRenderer>();
    if (!edgeCollider) edgeCollider = GetComponent<EdgeCollider2D>();
    if (!rigidBody) rigidBody = GetComponent<Rigidbody2D>();
}

void Line::AddPoint(Vector2 point) {
    // A stroke past its length limit grows no further (the drawer refuses it when the finger lifts).
    if (maxLength > 0 && mLength > maxLength) return;
    FindParts();
    const Vector3 local = transform()->InverseTransformPoint({point.x, point.y, 0});
    const Vector2 p{local.x, local.y};
    // Length is measured between local points, and the first point adds nothing: (0, 0) then (3,
    // 4) gives 5. The point that crosses maxLength is still kept: with a limit of 5, a step from
    // 4.9 to 5.2 goes in and the next one is refused.
    if (!points.empty()) mLength += Vector2::Distance(points.back(), p);
    points.push_back(p);
    pointsCount = static_cast<int>(points.size());
    auto* circle = gameObject()->AddComponent<CircleCollider2D>();
    circle->SetOffset(p);
    circle->SetRadius(colliderRadius);
    if (LineRenderer* r = lineRenderer.get()) {
        r->SetPositionCount(pointsCount);
        r->SetPosition(pointsCount - 1, {p.x, p.y, 0});
    }
    EdgeCollider2D* e = edgeCollider.get();
    if (!e) return;
    // The edge's first two points replace its default ones; later points only add their own piece.
    if (pointsCount == 2)
        e->SetPoints(points);
    else if (pointsCount > 2)
        e->AddPoint(p);
}

void Line::UsePhysics(bool on) {
    FindParts();
    if (Rigidbody2D* b = rigidBody.get()) b->SetIsKinematic(!on);
}

Vector2 Line::GetLastPoint() const {
    LineRenderer* r = lineRenderer.get();
    // With no renderer or no positions the result is (0, 0), which looks like a real point at the
    // origin, so check pointsCount first.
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

float Line::Length() const { return mLength; }
