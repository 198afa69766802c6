/*
 * Works out the min, preferred and flexible size of a rectangle along one axis (0 is width,
 * otherwise height). One walk over the object's components offers each layout element's three
 * values to three separate picks, so each size may come from a different element. The single-size
 * getters run the full query and keep one result, so GetSizes is cheaper when more than one is
 * needed.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One of the three sizes: the highest priority among the elements with a value (>= 0); among equal
// priorities, the largest value.
struct Pick {
    float value;
    // Starts far below ordinary priorities, so the first element with a value replaces the initial
    // one, even at a negative priority.
    int priority = -(1 << 30);
    void Offer(float v, int p) {
        // Returning before the priority is touched lets a lower-priority element still supply this
        // size. Offers of 10 at priority 1, 30 at 0 and 20 at 1 end with 20: the 30 is outranked,
        // and the 20 wins the tie.
        if (v < 0) return;
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

void Collect(const RectTransform* rect, int axis, Pick& min, Pick& preferred, Pick& flexible) {
    if (!rect || !rect->gameObject()) return;
    const auto& components = rect->gameObject()->components();
    for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
        const Component* c = components[i].get();
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (!e) continue;
        const int p = e->layoutPriority();
        min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
        preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
        flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
}

}  // namespace

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred,
                             float& flexible) {
    Pick pmin{0}, ppreferred{0}, pflexible{0};
    Collect(rect, axis, pmin, ppreferred, pflexible);
    min = pmin.value;
    // With min 50 and preferred 30 the result is 50.
    preferred = std::max(pmin.value, ppreferred.value);
    flexible = pflexible.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return min;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return flexible;
}

}  // namespace engine
