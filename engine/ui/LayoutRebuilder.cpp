/*
 * Runs the layout pass in four sweeps: widths are calculated from children to parents and set from
 * parents to children, then heights likewise. ForceRebuildLayoutImmediate does this by walking one
 * object's tree, finding the parts as it goes. RebuildAll covers the registered behaviours
 * instead, using a depth order cached in the shared registry; registering, unregistering or a
 * change of parenting makes it sort again.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneVersions.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename T>
std::vector<T*> ActiveParts(GameObject* go) {
    // Gathered into a list of its own, so the layout calls made afterwards don't run inside a loop
    // over the object's components.
    std::vector<T*> out;
    for (const auto& c : go->components())
        if (c && !c->IsDestroying() && c->isActiveAndEnabled())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

// Children first: a group's size depends on its children's.
void Calculate(GameObject* go, bool horizontal) {
    if (!go->activeInHierarchy()) return;
    for (size_t i = 0; i < go->childCount(); ++i) Calculate(go->GetChild(i), horizontal);
    for (ILayoutElement* e : ActiveParts<ILayoutElement>(go)) {
        World::Guard("layout", go, [&] {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        });
    }
}

// Parents first: a group sets its children's rectangles, which their own groups then fill.
void Control(GameObject* go, bool horizontal) {
    if (!go->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers = ActiveParts<ILayoutController>(go);
    auto run = [&](ILayoutController* c) {
        World::Guard("layout", go, [&] {
            if (horizontal)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        });
    };
    // A fitter sets the size of the rectangle that a group on the same object then divides among
    // its children, so the group has to come second.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (size_t i = 0; i < go->childCount(); ++i) Control(go->GetChild(i), horizontal);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    GameObject* go = root ? root->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) return;
    Calculate(go, true);
    // Each sweep covers the whole tree before the next begins, so the heights below are calculated
    // with every width already set.
    Control(go, true);
    Calculate(go, false);
    Control(go, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {}

namespace {

// A registered layout behaviour with what its type makes it, worked out once at registration.
struct Registered {
    // Not an owning pointer: the behaviour must be unregistered before it is destroyed. The two
    // interface pointers are null when its type lacks that interface.
    Behaviour* owner;
    ILayoutElement* element;
    ILayoutController* controller;
    bool self;  // a self controller (a size fitter): it runs before the groups on its object
};

struct Registry {
    std::vector<Registered> entries;
    // The order the last rebuild ran in (parents before children; on one object, its size fitter before
    // its group), kept while nothing was registered or moved to another parent.
    std::vector<size_t> order;
    bool orderValid = false;
    uint64_t parenting = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void LayoutRebuilder::Register(Behaviour* controller) {
    Registry& r = TheRegistry();
    // A behaviour is entered once however often it registers, otherwise each rebuild would run it
    // twice.
    if (std::any_of(r.entries.begin(), r.entries.end(),
                    [controller](const Registered& e) { return e.owner == controller; }))
        return;
    auto* asController = dynamic_cast<ILayoutController*>(controller);
    // When the behaviour is no controller, the cast from a null `asController` gives null again
    // and `self` is false.
    r.entries.push_back({controller, dynamic_cast<ILayoutElement*>(controller), asController,
                         dynamic_cast<ILayoutSelfController*>(asController) != nullptr});
    r.orderValid = false;
}

void LayoutRebuilder::Unregister(Behaviour* controller) {
    Registry& r = TheRegistry();
    std::erase_if(r.entries, [controller](const Registered& e) { return e.owner == controller; });
    // `order` holds indices into `entries`, which an erase shifts, so it must not be used again
    // before being rebuilt.
    r.orderValid = false;
}

void LayoutRebuilder::RebuildAll() {
    Registry& r = TheRegistry();
    if (!r.orderValid || r.parenting != SceneVersions::parenting) {
        // An entry's depth is the number of its object's ancestors, 0 for a root.
        std::vector<int> depths(r.entries.size());
        for (size_t i = 0; i < r.entries.size(); ++i)
            for (const GameObject* p = r.entries[i].owner->gameObject()->parent(); p; p = p->parent())
                ++depths[i];
        r.order.resize(r.entries.size());
        for (size_t i = 0; i < r.order.size(); ++i) r.order[i] = i;
        // Shallower entries come first, and at equal depth self controllers lead: a group at depth
        // 0, then at depth 1 a fitter, then a group. Entries equal in both keep their registration
        // order.
        std::stable_sort(r.order.begin(), r.order.end(), [&](size_t a, size_t b) {
            return depths[a] != depths[b] ? depths[a] < depths[b] : r.entries[a].self > r.entries[b].self;
        });
        r.orderValid = true;
        r.parenting = SceneVersions::parenting;
    }
    // The sweeps walk this snapshot because a layout call may register or unregister behaviours,
    // which would change `entries` under the loop. The owner is checked again before its interface
    // pointers are used.
    struct Entry {
        Ref<Behaviour> owner;
        ILayoutElement* element;
        ILayoutController* controller;
    };
    std::vector<Entry> entries;
    entries.reserve(r.order.size());
    for (size_t i : r.order) {
        const Registered& e = r.entries[i];
        // Inactive entries are only skipped for this rebuild; they keep their place in the cached
        // order.
        if (!e.owner->isActiveAndEnabled() || e.owner->IsDestroying()) continue;
        entries.push_back({Ref<Behaviour>(e.owner), e.element, e.controller});
    }
    for (bool horizontal : {true, false}) {
        // The order read backwards puts children before their parents, so a group adds up sizes
        // its children have already calculated.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->element || !it->owner) continue;
            World::Guard("layout", it->owner.get(), [&] {
                if (horizontal)
                    it->element->CalculateLayoutInputHorizontal();
                else
                    it->element->CalculateLayoutInputVertical();
            });
        }
        // Read forwards, parents set their children's rectangles before those children's own
        // controllers divide them.
        for (const Entry& e : entries) {
            if (!e.controller || !e.owner) continue;
            World::Guard("layout", e.owner.get(), [&] {
                if (horizontal)
                    e.controller->SetLayoutHorizontal();
                else
                    e.controller->SetLayoutVertical();
            });
        }
    }
}

}  // namespace engine
