#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SceneVersions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;  // seconds between presses that count as one multi-click

const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<EventSystem>());
    return true;
}();

// The pointer of this frame, from the input module's mouse button 0 (also touch 0; the window's mouse,
// input scripts and tests all queue into it) or the pointer source (tests, an embedding front-end; the
// window's mouse feeds it too). The source whose pointer changed last owns the pointer: the input module
// when both changed in a frame (the window's mouse reaches both), so a script's press after the window's
// first mouse motion is read as it is without a window. The one place that knows where pointer input
// comes from. `seen` turns true once the input module has reported any pointer activity, so that an
// untouched pointer does not hover the screen's corner.
PointerFrame ReadPointer(bool& seen, PointerOwner& owner) {
    const bool fed = PointerSource::fed();
    const PointerFrame source = fed ? PointerSource::Consume() : PointerFrame{};
    PointerFrame f;
    const Vector3 mouse = Input::mousePosition();
    f.position = {mouse.x, mouse.y};
    f.pressed = Input::GetMouseButtonDown(0);
    f.released = Input::GetMouseButtonUp(0);
    f.held = Input::GetMouseButton(0);
    f.scrollDelta = Input::mouseScrollDelta();
    const bool inputChanged = f.pressed || f.released || f.scrollDelta.sqrMagnitude() > 0 ||
                              (f.position - owner.lastInputPosition).sqrMagnitude() > 0;
    owner.lastInputPosition = f.position;
    const bool sourceChanged =
        fed && (source.pressed || source.released || source.scrollDelta.sqrMagnitude() > 0 ||
                source.held != owner.lastSource.held || source.present != owner.lastSource.present ||
                (source.position - owner.lastSource.position).sqrMagnitude() > 0);
    owner.lastSource = source;
    if (inputChanged)
        owner.source = false;
    else if (sourceChanged)
        owner.source = true;
    if (owner.source && fed) return source;
    seen = seen || f.pressed || f.released || f.held || f.position.sqrMagnitude() > 0 ||
           f.scrollDelta.sqrMagnitude() > 0;
    f.present = seen;
    return f;
}

// Typed text and editing keys of this frame go to the focused input field.
void ForwardKeyboard() {
    if (!InputField::focused()) return;
    const std::string& typed = Input::inputString();
    std::string run;
    auto flush = [&run] {
        if (!run.empty()) InputField::SubmitText(run);
        run.clear();
    };
    for (char ch : typed) {
        if (ch == '\b' || ch == '\n') {
            flush();
            InputField::SubmitKey(ch == '\b' ? InputFieldKey::Backspace : InputFieldKey::Return);
        } else if (ch != '\r') {
            run += ch;
        }
    }
    flush();
    if (Input::GetKeyDown(KeyCode::Escape)) InputField::SubmitKey(InputFieldKey::Escape);
}

// A graphic the pointer can hit, with its rectangle and its local-to-world matrix, worked out on the way
// down the tree.
struct Placed {
    Graphic* graphic;
    Matrix4x4 localToWorld;
    Rect rect;
};

// Graphics of one sorting unit (a root canvas, or a nested canvas that overrides sorting), back to front.
struct Batch {
    Canvas* canvas;
    int sortingOrder;
    std::vector<Placed> graphics;
};

// Objects (by instance id, never reused) below which the last walk found no hit target. While the UI's
// tree is unchanged (only placements moved) they hold none, so the walk passes over them without working
// out placements.
struct Barren {
    uint64_t tree = ~uint64_t{0};
    std::unordered_set<int64_t> objects;
};

Barren& BarrenObjects() {
    static Barren barren;
    return barren;
}

// `parentRect` is the parent's rectangle when the parent is a RectTransform. Answers whether any hit
// target was found at `go` or below.
bool Walk(size_t batch, GameObject* go, bool unitRoot, const Matrix4x4& parentToWorld, const Rect* parentRect,
          std::vector<Batch>& batches) {
    if (!go->activeInHierarchy() || go->IsDestroying()) return false;
    Barren& barren = BarrenObjects();
    if (!unitRoot) {
        if (barren.objects.contains(go->GetInstanceID())) return false;
        for (const auto& c : go->components()) {
            auto* canvas = ComponentCast<Canvas>(c.get());
            if (!canvas || canvas->IsDestroying()) continue;
            // A disabled nested canvas hides what is below it; one that sorts on its own is its own unit.
            if (!canvas->enabled() || canvas->overrideSorting()) return false;
        }
    }
    // Graphics that take no hits are left out here: the raycast would pass over them. A childless object
    // without one needs no placement worked out (most of a UI's leaves: texts, decorations).
    auto hitTarget = [](Component* c) -> Graphic* {
        auto* g = ComponentCast<Graphic>(c);
        return g && g->raycastTarget() && !g->IsDestroying() && g->isActiveAndEnabled() ? g : nullptr;
    };
    const bool hasTarget = std::any_of(go->components().begin(), go->components().end(),
                                       [&](const auto& c) { return hitTarget(c.get()) != nullptr; });
    if (!hasTarget && go->childCount() == 0) {
        barren.objects.insert(go->GetInstanceID());
        return false;
    }
    Transform* t = go->transform();
    const RectTransform* rt = ComponentCast<RectTransform>(t);
    const Rect own = rt ? rt->RectIn(parentRect) : Rect{};
    const Vector3 localPosition = rt ? rt->LocalPositionIn(parentRect) : t->localPosition();
    const Quaternion r = t->localRotation();
    const Vector3 scale = t->localScale();
    Matrix4x4 toWorld;
    if (r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1 && scale.x == 1 && scale.y == 1 && scale.z == 1) {
        // Most UI objects are only moved: the parent's matrix with a new last column, as the full
        // product with a translation gives.
        toWorld = parentToWorld;
        const Vector4 column = parentToWorld * Vector4{localPosition.x, localPosition.y, localPosition.z, 1};
        toWorld.m[3][0] = column.x;
        toWorld.m[3][1] = column.y;
        toWorld.m[3][2] = column.z;
        toWorld.m[3][3] = column.w;
    } else {
        toWorld = parentToWorld * Matrix4x4::TRS(localPosition, r, scale);
    }
    if (hasTarget)
        for (const auto& c : go->components())
            if (Graphic* g = hitTarget(c.get())) batches[batch].graphics.push_back({g, toWorld, own});
    bool found = hasTarget;
    for (size_t i = 0; i < go->childCount(); ++i)
        found = Walk(batch, go->GetChild(i), false, toWorld, rt ? &own : nullptr, batches) || found;
    if (!found && !unitRoot) barren.objects.insert(go->GetInstanceID());
    return found;
}

// Every sorting unit with its graphics, in drawing order (the last is on top): by sorting order, ties
// in the order the canvases were enabled, as the renderer draws them.
std::vector<Batch> CollectBatches() {
    Barren& barren = BarrenObjects();
    if (barren.tree != SceneVersions::uiTree) {
        barren.objects.clear();
        barren.tree = SceneVersions::uiTree;
    }
    std::vector<Batch> batches;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c && !c->IsDestroying() && c->isActiveAndEnabled() &&
            (c->isRootCanvas() || c->overrideSorting()) && GraphicRaycaster::Allows(c->gameObject()))
            batches.push_back({c, c->sortingOrder(), {}});
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.sortingOrder < b.sortingOrder; });
    for (size_t i = 0; i < batches.size(); ++i) {
        GameObject* go = batches[i].canvas->gameObject();
        const Matrix4x4 parentToWorld =
            go->parent() ? go->parent()->transform()->localToWorldMatrix() : Matrix4x4::identity();
        const RectTransform* parent =
            go->parent() ? ComponentCast<RectTransform>(go->parent()->transform()) : nullptr;
        const Rect parentRect = parent ? parent->rect() : Rect{};
        Walk(i, go, true, parentToWorld, parent ? &parentRect : nullptr, batches);
    }
    return batches;
}

// The rectangle test of RectTransformUtility, with the canvas's mapping worked out once per unit.
bool Contains(const RectTransform* rt, const Rect& r, const Matrix4x4& localToWorld,
              const Matrix4x4* worldToScreen, Vector2 screenPoint, Camera* camera, Vector4 padding,
              bool ignoreReversed) {
    if (!worldToScreen)
        return RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, camera, padding);
    const Matrix4x4 m = *worldToScreen * localToWorld;
    if (ignoreReversed && GraphicRaycaster::IsReversed(m)) return false;
    const float ax = m.At(0, 0), ay = m.At(1, 0), bx = m.At(0, 1), by = m.At(1, 1);
    const float px = screenPoint.x - m.At(0, 3), py = screenPoint.y - m.At(1, 3);
    const float det = ax * by - bx * ay;
    if (std::fabs(det) < 1e-12f) return false;
    const Vector2 local{(px * by - bx * py) / det, (ax * py - px * ay) / det};
    return Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                        r.yMax() - padding.w)
        .Contains(local);
}

std::vector<RaycastResult> Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    const std::vector<Batch> batches = CollectBatches();
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        const Canvas* root = b->canvas->rootCanvas();
        Camera* camera = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
        const bool screenSpace = root->renderMode() != RenderMode::WorldSpace;
        const Matrix4x4 worldToScreen = root->worldToScreenMatrix();
        const auto* raycaster = b->canvas->GetComponent<GraphicRaycaster>();
        const bool ignoreReversed = !raycaster || raycaster->ignoreReversedGraphics();
        for (auto it = b->graphics.rbegin(); it != b->graphics.rend(); ++it) {
            Graphic* g = it->graphic;
            if (!g->raycastTarget()) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt || !Contains(rt, it->rect, it->localToWorld, screenSpace ? &worldToScreen : nullptr,
                                 screenPoint, camera, g->raycastPadding(), ignoreReversed))
                continue;
            if (!g->Raycast(screenPoint, camera)) continue;
            RaycastResult r;
            r.gameObject = Ref<GameObject>(g->gameObject());
            r.graphic = Ref<Graphic>(g);
            r.canvas = Ref<Canvas>(b->canvas);
            r.sortingOrder = b->sortingOrder;
            r.depth = static_cast<int>(results.size());
            r.screenPosition = screenPoint;
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, camera,
                                                                     r.worldPosition);
            results.push_back(std::move(r));
        }
    }
    return results;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (a.At(r, c) != b.At(r, c)) return false;
    return true;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() { return *Engine::GetOrAddSystem<EventSystem>(); }

bool EventSystem::IsPointerOverGameObject() { return current().mOverUI; }
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const EventSystem& es = current();
    return es.mOverUI && es.mPointer.pointerId == pointerId;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    Canvas::RefreshRootCanvases();
    return Raycast(screenPoint);
}

GameObject* EventSystem::currentSelectedGameObject() { return current().mSelected.get(); }
void EventSystem::SetSelectedGameObject(GameObject* go) { current().Select(go); }
int EventSystem::pixelDragThreshold() { return current().mDragThreshold; }
void EventSystem::SetPixelDragThreshold(int pixels) { current().mDragThreshold = pixels < 0 ? 0 : pixels; }
bool EventSystem::processing() { return current().mProcessing; }
void EventSystem::SetProcessing(bool on) { current().mProcessing = on; }
const PointerEventData& EventSystem::pointerEventData() { return current().mPointer; }

void EventSystem::Select(GameObject* go) {
    if (mSelecting) {
        Log::Error("EventSystem: the selection was changed while it was being changed; ignored");
        return;
    }
    if (mSelected.get() == go && (go || !mSelected.IsDestroyed())) return;
    mSelecting = true;
    GameObject* old = mSelected.get();
    mSelected = Ref<GameObject>(go);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
    mSelecting = false;
}

void EventSystem::OnPreUpdate() {
    if (!mProcessing) return;
    Process(ReadPointer(mInputSeen, mOwner));
    ForwardKeyboard();
}

void EventSystem::Process(const PointerFrame& frame) {
    const bool active =
        frame.pressed || frame.released || frame.held || frame.scrollDelta.sqrMagnitude() > 0 ||
        (frame.present && (!mHasPointer || (frame.position - mPointer.position).sqrMagnitude() > 0));
    // Hits must see this frame's placement; the per-frame pass has not run yet.
    if (active)
        CanvasUpdateSystem::UpdateCanvases();
    else
        Canvas::RefreshRootCanvases();

    mPointer.delta = mHasPointer ? frame.position - mPointer.position : Vector2::zero();
    mPointer.position = frame.position;
    mPointer.scrollDelta = frame.scrollDelta;
    mPointer.pointerId = frame.pointerId;
    mPointer.button = PointerButton::Left;
    mHasPointer = true;

    const bool present = frame.present || frame.held || frame.pressed || frame.released;
    // The hits are looked for again only when the pointer or what the hits depend on changed: a UI change
    // (the UI's own counter) or a root canvas mapped to the screen differently (a camera moved, a resize).
    const bool canvasesMoved = RootCanvasesMoved();
    if (active || present != mRaycastPresent || !mRaycastValid || SceneVersions::ui != mRaycastVersion ||
        canvasesMoved) {
        const std::vector<RaycastResult> results =
            present ? Raycast(frame.position) : std::vector<RaycastResult>{};
        mPointer.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
        mOverUI = !results.empty();
        mRaycastValid = true;
        mRaycastPresent = present;
        mRaycastVersion = SceneVersions::ui;
    }
    GameObject* over = mPointer.pointerCurrentRaycast.gameObject.get();

    HandleEnterExit(over);
    if (frame.pressed) ProcessPress(over);
    if (frame.released) ProcessRelease(over);
    ProcessDrag();
    if (frame.scrollDelta.sqrMagnitude() > 0) ProcessScroll(over);
    if (!frame.present && !frame.held) {
        HandleEnterExit(nullptr);
        mOverUI = false;
    }
}

bool EventSystem::RootCanvasesMoved() {
    std::vector<CanvasPlacement> now;
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c && !c->IsDestroying() && c->isActiveAndEnabled() && c->isRootCanvas())
            now.push_back({c, c->worldToScreenMatrix(),
                           c->gameObject()->parent()
                               ? c->gameObject()->parent()->transform()->localToWorldMatrix()
                               : Matrix4x4::identity()});
    const bool moved =
        now.size() != mCanvases.size() ||
        !std::equal(now.begin(), now.end(), mCanvases.begin(), [](const auto& a, const auto& b) {
            return a.canvas == b.canvas && SameMatrix(a.worldToScreen, b.worldToScreen) &&
                   SameMatrix(a.parentToWorld, b.parentToWorld);
        });
    mCanvases = std::move(now);
    return moved;
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& e = mPointer;
    std::erase_if(e.hovered, [](const Ref<GameObject>& g) { return !g; });
    GameObject* oldEnter = e.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        std::vector<Ref<GameObject>> hovered = std::move(e.hovered);
        e.hovered.clear();
        for (const Ref<GameObject>& g : hovered)
            if (GameObject* go = g.get())
                ExecuteEvents::Execute<IPointerExitHandler>(
                    go, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        e.pointerEnter.Reset();
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    GameObject* common = FindCommonRoot(oldEnter, newEnter);
    for (GameObject* go = oldEnter; go && go != common; go = go->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        std::erase_if(e.hovered, [go](const Ref<GameObject>& g) { return g.get() == go; });
    }
    e.pointerEnter = Ref<GameObject>(newEnter);
    // Enter from the new object up to (not including) the common ancestor, nearest first.
    for (GameObject* go = newEnter; go && go != common; go = go->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
        e.hovered.emplace_back(go);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (handler != mSelected.get()) Select(nullptr);
}

void EventSystem::ProcessPress(GameObject* over) {
    PointerEventData& e = mPointer;
    e.eligibleForClick = true;
    e.delta = Vector2::zero();
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over);

    e.used = false;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float now = Time::unscaledTime();
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < kDoubleClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = Ref<GameObject>(pressed);
    e.rawPointerPress = Ref<GameObject>(over);

    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    e.pointerDrag = Ref<GameObject>(drag);
    if (drag) {
        e.used = false;
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    }
}

void EventSystem::ProcessRelease(GameObject* over) {
    PointerEventData& e = mPointer;
    GameObject* pressed = e.pointerPress.get();
    e.used = false;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    pressed = e.pointerPress.get();  // an up handler may have destroyed it
    if (pressed && pressed == upHandler && e.eligibleForClick) {
        e.used = false;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    } else if (e.pointerDrag && e.dragging) {
        e.used = false;
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
    }
    e.eligibleForClick = false;
    if (e.pointerPress) e.lastPress = e.pointerPress;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging) {
        e.used = false;
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    e.dragging = false;
    e.pointerDrag.Reset();
}

void EventSystem::ProcessDrag() {
    PointerEventData& e = mPointer;
    GameObject* drag = e.pointerDrag.get();
    if (!drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const float threshold = static_cast<float>(mDragThreshold);
        if (e.useDragThreshold && (e.pressPosition - e.position).sqrMagnitude() < threshold * threshold)
            return;
        e.used = false;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // A drag takes the pointer from whatever was pressed: it gets its up now and no click later.
    if (e.pointerPress.get() != drag) {
        e.used = false;
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    if (GameObject* still = e.pointerDrag.get()) {
        e.used = false;
        ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::ProcessScroll(GameObject* over) {
    mPointer.used = false;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler& h) { h.OnScroll(mPointer); });
}

void EventSystem::OnReset() {
    mPointer = PointerEventData{};
    mHasPointer = false;
    mOverUI = false;
    mSelected.Reset();
    mSelecting = false;
    mDragThreshold = 10;
    mProcessing = true;
    mInputSeen = false;
    mOwner = PointerOwner{};
    mRaycastValid = false;
    mCanvases.clear();
    PointerSource::Reset();
}

}  // namespace engine
