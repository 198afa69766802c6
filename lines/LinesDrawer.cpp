/*
 * Runs a stroke as a small state machine driven by Update: BeginDraw copies the line template,
 * Draw feeds it points and EndDraw accepts or discards it. isCanDraw gates the whole update,
 * isDrawing spans press to release, and canAddPoint can stop growth in the middle of a stroke. An
 * accepted line turns isCanDraw off, and Init or an EnterMMO message that is not true turns it on
 * again. Finished lines are found by looking through the drawer's children, so removed ones are
 * hidden as well as destroyed.
 */
#include "lines/LinesDrawer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/Line.h"
#include "lines/LinesConst.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LinesDrawer) {
    t.Field("lineTemplate", &LinesDrawer::lineTemplate);
    t.Field("cantDrawOverLayer", &LinesDrawer::cantDrawOverLayer);
    t.Field("lineColor", &LinesDrawer::lineColor);
    t.Field("linePointsMinDistance", &LinesDrawer::linePointsMinDistance);
    t.Field("lineWidth", &LinesDrawer::lineWidth);
    t.Field("MinLength", &LinesDrawer::MinLength);
    t.Field("MaxLength", &LinesDrawer::MaxLength);
    t.Operation("Init", &LinesDrawer::Init);
    t.Operation("Clear", &LinesDrawer::Clear);
    t.Operation("RemoveLine", &LinesDrawer::RemoveLine);
}

void LinesDrawer::Awake() {
    isCanDraw = false;
    Init();
    EventUtil::AddListener(GameEventID::EnterMMO, this, &LinesDrawer::OnEnterMMO);
    EventUtil::AddListener(GameEventID::SetLinePhysicsState, this, &LinesDrawer::OnSetLinePhysicsState);
}

void LinesDrawer::OnDestroy() {
    EventUtil::RemoveListener(GameEventID::EnterMMO, this, &LinesDrawer::OnEnterMMO);
    EventUtil::RemoveListener(GameEventID::SetLinePhysicsState, this, &LinesDrawer::OnSetLinePhysicsState);
}

// Clear and an accepted line both leave drawing off; calling this again turns it back on and picks
// up the current main camera.
void LinesDrawer::Init() {
    drawCamera = Camera::main();
    lineLayer = LinesConst::LineLayer;
    isCanDraw = true;
}

void LinesDrawer::Clear() {
    isCanDraw = false;
    RemoveLine();
}

void LinesDrawer::RemoveLine() {
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        // Hidden at once, so nothing finds a removed line before the end of the frame.
        go->GetChild(i)->SetActive(false);
        // Destruction waits for the end of the frame, so the child count and indexes hold while
        // this loop runs.
        Object::Destroy(go->GetChild(i));
    }
}

std::vector<Vector3> LinesDrawer::GenerateSmoothPoints(Vector3 start, Vector3 end, float delta) {
    std::vector<Vector3> out;
    // The negated test also catches NaN, which a plain delta <= 0 would let through.
    if (!(delta > 0)) {
        Log::Error(BadSpacingText);
        return out;
    }
    const Vector3 dir = (end - start).normalized();
    Vector3 current = start;
    // From 0 to 1 with a delta of 0.3 this yields 0.3, 0.6 and 0.9, then stops because only 0.1 is
    // left. The remainder is not lost: the next call starts from the last point added, so the
    // spacing stays even across frames.
    while (delta < Vector3::Distance(end, current)) {
        current = current + dir * delta;
        out.push_back(current);
    }
    return out;
}

void LinesDrawer::Update() {
    if (!isCanDraw) return;
    bool press = Input::GetMouseButtonDown(0);
    if (!press && Input::touchCount() > 0) press = Input::GetTouch(0).phase == TouchPhase::Began;
    if (press) {
        // No stroke begins for a press over UI, so dragging off the UI afterwards draws nothing
        // either.
        if (EventSystem::IsPointerOverGameObject()) return;
        BeginDraw();
    }
    // Runs in the same frame as the press, so the first point lands where the pointer went down.
    // It also comes before the release check, so the last movement counts towards the length.
    if (currentLine && isDrawing && canAddPoint) Draw();
    if (Input::GetMouseButtonUp(0) && isDrawing) EndDraw();
}

void LinesDrawer::BeginDraw() {
    isDrawing = true;
    canAddPoint = true;
    // Sent before the template is copied, so listeners cannot find the new line yet, and they are
    // told even if the copy fails.
    EventUtil::SendMessage(GameEventID::StartDrag);
    GameObject* original = lineTemplate.get();
    GameObject* copy = original ? Instantiate(original, transform()) : nullptr;
    Line* line = copy ? copy->GetComponent<Line>() : nullptr;
    if (!line) {
        Log::Error("LinesDrawer: the line template carries no Line");
        if (copy) Object::Destroy(copy);
        // isDrawing stays true here; Update skips Draw while there is no line, and the release
        // resets the flag in EndDraw.
        currentLine = nullptr;
        return;
    }
    currentLine = line;
    line->UsePhysics(false);
    line->SetLineColor(lineColor);
    line->pointsMinDistance = linePointsMinDistance;
    // Must come before any AddPoint, since it also sets the radius used for the circle colliders.
    line->SetLineWidth(lineWidth);
    line->maxLength = MaxLength;
}

void LinesDrawer::Draw() {
    Line* line = currentLine.get();
    Camera* cam = drawCamera ? drawCamera.get() : Camera::main();
    if (!line || !cam) return;
    const Vector3 m = Input::mousePosition();
    const Vector3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
    const Vector2 pointer{w.x, w.y};
    // The probe's radius is a third of the width, so a width of 0.3 tests 0.1 around the pointer.
    // Before the first point a blocked pointer is simply waited out; after it, canAddPoint goes
    // false and the line stays as it is until release, even if the pointer moves clear.
    if (Physics2D::OverlapCircle(pointer, lineWidth / 3.0f, cantDrawOverLayer)) {
        if (line->pointsCount >= 1) canAddPoint = false;
        return;
    }
    if (line->pointsCount == 0) {
        line->AddPoint(pointer);
        return;
    }
    const Vector2 last = line->GetLastPoint();
    for (const Vector3& p : GenerateSmoothPoints({last.x, last.y, 0}, {pointer.x, pointer.y, 0}, linePointsMinDistance))
        line->AddPoint({p.x, p.y});
}

void LinesDrawer::EndDraw() {
    isDrawing = false;
    Line* line = currentLine.get();
    if (!line) return;
    // A tap leaves a single point and is discarded, even with a MinLength of 0.
    if (line->pointsCount > 1) {
        const float length = line->Length();
        // Both bounds are inclusive. AddPoint lets a line run just past MaxLength before it stops,
        // so an overlong stroke still measures as too long here: with a limit of 5 it might end at
        // 5.1 and be refused.
        if (MinLength <= length && length <= MaxLength) {
            line->gameObject()->SetLayer(lineLayer);
            line->gameObject()->SetTag(std::string(LinesConst::LineTag));
            line->UsePhysics(true);
            isCanDraw = false;
            currentLine = nullptr;
            // Sent last, so listeners meet a line that already has its layer, tag and dynamic
            // body, and a drawer that has stopped drawing.
            EventUtil::SendMessage(GameEventID::EndDrag);
            return;
        }
    }
    // isCanDraw is left on for a refused line, so the next press can start another stroke.
    line->gameObject()->SetActive(false);
    Object::Destroy(line->gameObject());
    currentLine = nullptr;
}

void LinesDrawer::OnEnterMMO(const std::any& arg) {
    // A payload that is not a bool counts as false, which means leaving and turns drawing on.
    const bool entering = arg.type() == typeid(bool) && std::any_cast<bool>(arg);
    // A half-drawn line would stay behind as the drawer's first child, where the drawing pad and the tip
    // capture look for the finished line; it goes instead.
    if (entering)
        if (Line* line = currentLine.get()) {
            line->gameObject()->SetActive(false);
            Object::Destroy(line->gameObject());
        }
    isDrawing = false;
    canAddPoint = false;
    currentLine = nullptr;
    isCanDraw = !entering;
}

void LinesDrawer::OnSetLinePhysicsState(const std::any& arg) {
    // A payload that is not a bool counts as false and makes the line kinematic.
    const bool on = arg.type() == typeid(bool) && std::any_cast<bool>(arg);
    GameObject* first = FirstLine();
    if (!first) return;
    if (Line* line = first->GetComponent<Line>()) line->UsePhysics(on);
}

GameObject* LinesDrawer::FirstLine() const {
    GameObject* go = gameObject();
    // Removed lines remain children until the frame ends, so hidden and dying ones have to be
    // passed over.
    for (size_t i = 0; i < go->childCount(); ++i)
        if (GameObject* child = go->GetChild(i); child && child->activeSelf() && !child->IsDestroying()) return child;
    return nullptr;
}
