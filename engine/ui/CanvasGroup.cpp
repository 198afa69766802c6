/*
 * Answers how opaque an object is and whether it takes input by combining the enabled groups on it
 * and its ancestors. Both queries share one upward walk, which ends at the root, at a group that
 * ignores its parents, or when the callback returns false. Nothing is cached, so a call reads the
 * groups as they are now.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasGroup) {
    t.Property<float>(
        "alpha", [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float v) { g.SetAlpha(v); });
    t.Property<bool>(
        "interactable", [](const CanvasGroup& g) { return g.interactable(); },
        [](CanvasGroup& g, bool v) { g.SetInteractable(v); });
    t.Field("blocksRaycasts", &CanvasGroup::mBlocksRaycasts);
    t.Property<bool>(
        "ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups(); },
        [](CanvasGroup& g, bool v) { g.SetIgnoreParentGroups(v); });
}

bool CanvasGroup::IsRaycastLocationValid(Vector2, Camera*) { return mBlocksRaycasts; }

namespace {
// Calls fn(group) for each enabled group from `go` up to the first that ignores its parents.
template <typename Fn>
void ForEachGroup(const GameObject* go, Fn&& fn) {
    for (; go; go = go->parent()) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        // Tested after the inner loop, so a group listed after the one that ignores its parents
        // still counts.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Two groups at 0.5 give 0.25; without an enabled group the result stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        allowed = g.interactable();
        // Returning false ends the walk, so an interactable group higher up cannot overwrite the
        // refusal.
        return allowed;
    });
    return allowed;
}

}  // namespace engine
