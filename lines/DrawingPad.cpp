/*
 * Waits for the end of a drag, takes the first line from LinesDrawer and moves it onto this pad. A
 * temporary parent placed at the line's leftmost point acts as the pivot for shrinking and
 * positioning, and the pad's hint is hidden once the line is in place.
 */
#include "lines/DrawingPad.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/Line.h"
#include "lines/LinesDrawer.h"

using namespace engine;

ENGINE_REGISTER_TYPE(DrawingPad) {
    t.Field("zoomOutScale", &DrawingPad::zoomOutScale);
    t.Field("lineColor", &DrawingPad::lineColor);
    t.Field("isRemoveRigidbody", &DrawingPad::isRemoveRigidbody);
}

void DrawingPad::Awake() {
    padHint = gameObject()->FindChild(PadHintName);
    if (GameObject* hint = padHint.get()) hint->SetActive(true);
    EventUtil::AddListener(GameEventID::EndDrag, this, &DrawingPad::OnEndDraw);
}

void DrawingPad::OnDestroy() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &DrawingPad::OnEndDraw); }

void DrawingPad::OnEndDraw(const std::any&) {
    LinesDrawer* drawer = LinesDrawer::Instance();
    GameObject* lineObject = drawer ? drawer->FirstLine() : nullptr;
    if (!lineObject) return;
    Rigidbody2D* body = lineObject->GetComponent<Rigidbody2D>();
    // A line without a Rigidbody2D is left where it is, and the hint stays visible.
    if (!body) return;
    if (isRemoveRigidbody) {
        Object::Destroy(body);
        for (Collider2D* c : lineObject->GetComponentsInChildren<Collider2D>(true)) c->SetIsTrigger(true);
    }
    LineRenderer* renderer = lineObject->GetComponent<LineRenderer>();
    // The line's own position is the fallback when it has no renderer or no points.
    Vector3 leftmost = lineObject->transform()->position();
    if (renderer && renderer->positionCount() > 0) {
        leftmost = renderer->GetWorldPosition(0);
        for (int i = 1; i < renderer->positionCount(); ++i)
            if (renderer->GetWorldPosition(i).x < leftmost.x) leftmost = renderer->GetWorldPosition(i);
    }
    GameObject* holder = GameObject::Create(std::string(HolderName), lineObject->parent());
    holder->transform()->SetPosition(leftmost);
    // The line joins the holder before the holder is scaled, keeping its world position, so it
    // shrinks towards its leftmost point. At 0.3, a point 2 units to the right ends up 0.6 away,
    // if the parents are unscaled.
    lineObject->transform()->SetParent(holder->transform(), true);
    holder->transform()->SetLocalScale(Vector3::one() * zoomOutScale);
    holder->transform()->SetParent(transform(), true);
    holder->transform()->SetLocalPosition({0, 0, 0});
    if (GameObject* hint = padHint.get()) hint->SetActive(false);
    if (Line* line = lineObject->GetComponent<Line>()) {
        // The width is set separately from the holder's scale: a drawer width of 0.2 becomes 0.06
        // at 0.3.
        line->SetLineWidth(drawer->lineWidth * zoomOutScale);
        line->SetLineColor(lineColor);
    }
}
