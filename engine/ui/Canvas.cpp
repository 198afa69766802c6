/*
 * Fits root screen-space canvases to the screen and resolves mode, scale and sorting for nested
 * ones. The root is found by climbing the parents on each call and is not cached, so a canvas that
 * is moved or disabled counts at the next query. Enabled canvases sit in one shared registry,
 * which RefreshRootCanvases walks to call UpdateRootPlacement; the setters for mode, camera, plane
 * distance and scale call that method directly.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_REGISTER_TYPE(Canvas) {
    t.Field("renderMode", &Canvas::mRenderMode);
    t.Field("worldCamera", &Canvas::mWorldCamera);
    t.Field("planeDistance", &Canvas::mPlaneDistance);
    t.Field("sortingOrder", &Canvas::mSortingOrder);
    t.Field("overrideSorting", &Canvas::mOverrideSorting);
    // The setter keeps the factor above zero, because placement divides the screen size by it. It
    // only stores the value; the canvas is fitted at its next placement.
    t.Property<float>(
        "scaleFactor", [](const Canvas& c) { return c.mScaleFactor; },
        [](Canvas& c, float v) { c.mScaleFactor = v > 0 ? v : 1.0f; });
    t.Property<float>(
        "referencePixelsPerUnit", [](const Canvas& c) { return c.mReferencePixelsPerUnit; },
        [](Canvas& c, float v) { c.mReferencePixelsPerUnit = v > 0 ? v : 100.0f; });
}

namespace {

// The list holds raw pointers and owns nothing, so a canvas must leave it before its memory goes.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> registry;
    return registry;
}

// The nearest enabled canvas strictly above `c`'s object.
Canvas* ParentCanvas(const Canvas* c) {
    GameObject* go = c->gameObject();
    for (GameObject* p = go ? go->parent() : nullptr; p; p = p->parent())
        for (const auto& comp : p->components())
            if (auto* pc = ComponentCast<Canvas>(comp.get()); pc && pc->enabled() && !pc->IsDestroying())
                return pc;
    return nullptr;
}

}  // namespace

// A nested canvas keeps its own stored mode, but this reports the root's; the stored one counts
// once the canvas is itself a root.
RenderMode Canvas::renderMode() const { return rootCanvas()->mRenderMode; }

void Canvas::SetRenderMode(RenderMode mode) {
    mRenderMode = mode;
    UpdateRootPlacement();
}

Camera* Canvas::worldCamera() const { return mWorldCamera.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    mWorldCamera = Ref<Camera>(camera);
    UpdateRootPlacement();
}

void Canvas::SetPlaneDistance(float d) {
    mPlaneDistance = d;
    UpdateRootPlacement();
}

// The climb stops at the first canvas that overrides. With a root at 5 and a middle canvas
// overriding with 20, a plain canvas inside the middle one gets 20.
int Canvas::sortingOrder() const {
    if (mOverrideSorting) return mSortingOrder;
    Canvas* parent = ParentCanvas(this);
    return parent ? parent->sortingOrder() : mSortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->mRenderMode != RenderMode::WorldSpace && root->gameObject()) {
        // The first enabled scaler wins over the stored factor. In world space scalers are passed
        // over, as the canvas is not fitted to the screen.
        for (CanvasScaler* scaler : root->gameObject()->GetComponents<CanvasScaler>())
            if (scaler->enabled()) return scaler->ComputeScaleFactor();
    }
    return root->mScaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    mScaleFactor = factor > 0 ? factor : 1.0f;
    UpdateRootPlacement();
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    // Unlike scaleFactor, this asks the scaler in world space too.
    if (root->gameObject())
        for (CanvasScaler* scaler : root->gameObject()->GetComponents<CanvasScaler>())
            if (scaler->enabled()) return scaler->referencePixelsPerUnit();
    return root->mReferencePixelsPerUnit;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* parent = ParentCanvas(c)) c = parent;
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

// Undoes the camera placement and applies the overlay one. On a 1920 by 1080 screen with scale 2,
// the local point (10, 0) lands at (980, 540).
Matrix4x4 Canvas::worldToScreenMatrix() const {
    const Canvas* root = rootCanvas();
    RectTransform* rt = root->rectTransform();
    Vector3 position;
    Quaternion rotation;
    float unitsPerPixel = 0;
    // CanvasPlane serves here only to test that the camera can place the canvas; its outputs go
    // unused, since the rectangle's own matrix holds the placement.
    if (!rt || root->mRenderMode != RenderMode::ScreenSpaceCamera ||
        !CameraBridge::CanvasPlane(root->worldCamera(), root->mPlaneDistance, position, rotation,
                                   unitsPerPixel))
        return Matrix4x4::identity();
    // The canvas as an overlay would place it, times the way back from where the camera places it.
    Vector2 screen = Screen::size();
    float s = root->scaleFactor();
    Matrix4x4 overlay =
        Matrix4x4::TRS({screen.x * 0.5f, screen.y * 0.5f, 0}, Quaternion::identity(), {s, s, s});
    return overlay * rt->worldToLocalMatrix();
}

void Canvas::UpdateRootPlacement() {
    // Nested and world-space canvases keep the rectangle they were given.
    if (!gameObject() || !isRootCanvas() || mRenderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float s = scaleFactor();
    // Written as a negated test so that NaN also falls back to 1.
    if (!(s > 0)) s = 1.0f;
    Vector2 screen = Screen::size();
    // With both anchors on one point the size delta is the full size: 1920 by 1080 at scale 2
    // gives 960 by 540 units.
    rt->SetAnchors(Vector2::zero(), Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);

    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0};
    Quaternion rotation = Quaternion::identity();
    float worldScale = s;
    float unitsPerPixel = 0;
    // In front of a camera a pixel is no longer one world unit, so the scale is multiplied by the
    // units each pixel spans.
    if (mRenderMode == RenderMode::ScreenSpaceCamera &&
        CameraBridge::CanvasPlane(worldCamera(), mPlaneDistance, position, rotation, unitsPerPixel))
        worldScale = s * unitsPerPixel;
    rt->SetPosition(position);
    rt->SetRotation(rotation);
    Transform* parent = rt->parent();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Dividing by the parent's scale makes the world scale come out as intended: 2 under a parent
    // scaled by 4 needs a local 0.5. A parent scale near zero is ignored to avoid infinite values.
    auto divide = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    rt->SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                       divide(worldScale, parentScale.z)});
}

void Canvas::RefreshRootCanvases() {
    // The loop runs over a copy made of Refs, so a registry change during placement cannot break
    // the iteration, and a canvas destroyed meanwhile is skipped.
    std::vector<Ref<Canvas>> canvases(Registry().begin(), Registry().end());
    for (const Ref<Canvas>& c : canvases)
        if (c && c->isRootCanvas()) c->UpdateRootPlacement();
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Registry(); }

// Erasing again does nothing if OnDisable already removed the canvas.
Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::Awake() {
    // A canvas needs a rectangle; a plain transform is replaced (keeping its placement).
    if (gameObject() && !rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& registry = Registry();
    // The search prevents a double entry; a canvas enabled again after being disabled goes to the
    // end.
    if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.push_back(this);
    UpdateRootPlacement();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
