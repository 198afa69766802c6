#pragma once
// Settings shared by every UI element below an object: an alpha that multiplies theirs, whether they
// take input (interactable) and whether they can be hit at all (blocksRaycasts). Groups combine with the
// groups above them unless ignoreParentGroups is set.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(CanvasGroup, Behaviour)
public:
    float alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = Mathf::Clamp01(a); }
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool v) { mInteractable = v; }
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool v) { mBlocksRaycasts = v; }
    bool ignoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { mIgnoreParentGroups = v; }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    // The product of the enabled groups' alphas from `go` upwards.
    static float InheritedAlpha(const GameObject* go);
    // False when an enabled group from `go` upwards is not interactable.
    static bool AllowsInteraction(const GameObject* go);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
