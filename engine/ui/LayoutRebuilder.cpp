#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename T>
std::vector<T*> ActiveParts(GameObject* go) {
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
    Control(go, true);
    Calculate(go, false);
    Control(go, false);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {}

namespace {
std::vector<Behaviour*>& Registry() {
    static std::vector<Behaviour*> registry;
    return registry;
}
}  // namespace

void LayoutRebuilder::Register(Behaviour* controller) {
    auto& registry = Registry();
    if (std::find(registry.begin(), registry.end(), controller) == registry.end())
        registry.push_back(controller);
}

void LayoutRebuilder::Unregister(Behaviour* controller) { std::erase(Registry(), controller); }

void LayoutRebuilder::RebuildAll() {
    struct Entry {
        Ref<Behaviour> owner;
        int depth;
        bool self;
        ILayoutElement* element;
        ILayoutController* controller;
    };
    std::vector<Entry> entries;
    for (Behaviour* b : Registry()) {
        if (!b->isActiveAndEnabled() || b->IsDestroying()) continue;
        int depth = 0;
        for (const GameObject* p = b->gameObject()->parent(); p; p = p->parent()) ++depth;
        auto* controller = dynamic_cast<ILayoutController*>(b);
        entries.push_back({Ref<Behaviour>(b), depth,
                           dynamic_cast<ILayoutSelfController*>(controller) != nullptr,
                           dynamic_cast<ILayoutElement*>(b), controller});
    }
    // Parents before children; on one object, its size fitter before its group.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.self > b.self;
    });
    for (bool horizontal : {true, false}) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->element || !it->owner) continue;
            World::Guard("layout", it->owner.get(), [&] {
                if (horizontal)
                    it->element->CalculateLayoutInputHorizontal();
                else
                    it->element->CalculateLayoutInputVertical();
            });
        }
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
