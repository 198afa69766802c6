/*
 * Gives a UI element its hit test, its fade tint, its default quad and the clip rectangle of the
 * masks above it. Raycast and GetClipRect both climb the hierarchy and stop after the level that
 * holds an enabled canvas with overrideSorting, so nothing above that canvas filters or clips the
 * graphic. The graphic's own colour goes into the mesh vertices, while the tint and the inherited
 * group alpha are combined in renderTint, so PopulateMesh does not depend on them.
 */
#include "engine/ui/Graphic.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Whether `c` is a hit filter. The answer depends only on the component's type, and the raycast asks it of
// every component above every graphic under the pointer, so it is remembered per type instead of running
// a cross-cast each time.
bool IsRaycastFilter(Component* c) {
    // One map per thread, so no lock is needed. The typeid below reads the dynamic type, so `c`
    // must not be null.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    const bool filter = dynamic_cast<ICanvasRaycastFilter*>(c) != nullptr;
    known.emplace(type, filter);
    return filter;
}

}  // namespace

ENGINE_REGISTER_TYPE(Graphic) {
    t.Field("color", &Graphic::mColor);
    t.Field("raycastTarget", &Graphic::mRaycastTarget);
    t.Field("raycastPadding", &Graphic::mRaycastPadding);
    t.Field("material", &Graphic::mMaterial);
    t.Field("maskable", &Graphic::mMaskable);
}

// Without useAlpha the tint keeps its present alpha, so an alpha of 0.5 set by CrossFadeAlpha
// survives a change of colour.
void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    mTint = useAlpha ? target : Color(target.r, target.g, target.b, mTint.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { mTint.a = alpha; }

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

// Leaves mColor out, since the vertices already carry it. A tint alpha of 0.5 under an inherited
// alpha of 0.4 gives 0.2.
Color Graphic::renderTint() const {
    Color c = mTint;
    c.a *= CanvasGroup::InheritedAlpha(gameObject());
    return c;
}

// Asks only the filters, from this object upwards, and any one of them can veto the hit. It does
// not test the graphic's own rectangle or raycastTarget.
bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    if (mHitFilter && !mHitFilter(screenPoint)) return false;
    bool ignoreParentGroups = false;
    for (GameObject* go = gameObject(); go; go = go->parent()) {
        bool lastLevel = false;
        // Most levels hold no filter: a look without copying finds those and the sorting canvas.
        bool hasFilter = false;
        for (const auto& c : go->components()) {
            if (c->IsDestroying()) continue;
            if (auto* canvas = ComponentCast<Canvas>(c.get());
                canvas && canvas->enabled() && canvas->overrideSorting())
                lastLevel = true;
            hasFilter = hasFilter || IsRaycastFilter(c.get());
        }
        if (!hasFilter) {
            if (lastLevel) break;
            continue;
        }
        // Copy: a filter may add or remove components.
        std::vector<Ref<Component>> components;
        for (const auto& c : go->components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            // Checked again because a filter called earlier in this loop may have destroyed the
            // component.
            Component* c = ref.get();
            if (!c || c->IsDestroying()) continue;
            if (auto* canvas = ComponentCast<Canvas>(c);
                canvas && canvas->enabled() && canvas->overrideSorting())
                lastLevel = true;
            if (!IsRaycastFilter(c)) continue;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            // This comes before the group check, so a disabled CanvasGroup neither filters nor
            // cuts off the groups above it.
            if (auto* b = ComponentCast<Behaviour>(c); b && !b->enabled()) continue;
            if (auto* group = ComponentCast<CanvasGroup>(c)) {
                // Once a group ignores its parents, later groups are skipped, but masks and other
                // filters further up are still asked.
                if (ignoreParentGroups) continue;
                ignoreParentGroups = group->ignoreParentGroups();
            }
            // Stays true if the filter throws before answering, so a failing filter does not block
            // the hit.
            bool valid = true;
            World::Guard("raycast filter", c,
                         [&] { valid = filter->IsRaycastLocationValid(screenPoint, eventCamera); });
            if (!valid) return false;
        }
        if (lastLevel) break;
    }
    return true;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    // Cleared first, so a graphic without a RectTransform ends up with an empty mesh rather than
    // its old quad.
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, mColor);
}

// Intersects the rectangles of all masks above, starting at the parent, so a mask on this very
// object does not clip it. When the result is false, screenRect is left untouched.
bool Graphic::GetClipRect(Rect& screenRect) const {
    if (!mMaskable || !gameObject()) return false;
    bool clipped = false;
    for (GameObject* go = gameObject()->parent(); go; go = go->parent()) {
        Rect r;
        bool lastLevel = false;
        for (const auto& c : go->components()) {
            bool has = false;
            if (auto* mask = dynamic_cast<Mask*>(c.get()))
                has = mask->GetClipRect(r);
            else if (auto* rectMask = dynamic_cast<RectMask2D*>(c.get()))
                has = rectMask->GetClipRect(r);
            else if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                     canvas && canvas->enabled() && canvas->overrideSorting())
                lastLevel = true;
            if (!has) continue;
            // Masks spanning x 0..100 and 60..150 leave 60..100.
            screenRect = clipped ? Rect::MinMax(std::max(screenRect.xMin(), r.xMin()),
                                                std::max(screenRect.yMin(), r.yMin()),
                                                std::min(screenRect.xMax(), r.xMax()),
                                                std::min(screenRect.yMax(), r.yMax()))
                                 : r;
            // Masks that do not overlap would give a negative size. Zero keeps the rectangle
            // empty, and the result is still true, meaning that everything is clipped away.
            if (screenRect.width < 0) screenRect.width = 0;
            if (screenRect.height < 0) screenRect.height = 0;
            clipped = true;
        }
        // Checked after the whole level, so masks on the sorting canvas's own object still clip.
        if (lastLevel) break;
    }
    return clipped;
}

void Graphic::Awake() {
    // A graphic needs a rectangle; a plain transform is replaced (keeping its placement).
    if (gameObject() && !rectTransform()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
