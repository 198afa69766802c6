#pragma once
// Settings shared by every UI element below an object: an alpha that multiplies theirs, whether they
// take input (interactable) and whether they can be hit at all (blocksRaycasts). Groups combine with the
// groups above them unless ignoreParentGroups is set.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneVersions.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(CanvasGroup, Behaviour)
public:
    float alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = Mathf::Clamp01(a); }
    bool interactable() const { return mInteractable; }
    void SetInteractable(bool v) {
        if (mInteractable != v) ++sVersion;
        mInteractable = v;
    }
    bool blocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool v) {
        if (v != mBlocksRaycasts) SceneVersions::UITreeChanged();
        mBlocksRaycasts = v;
    }
    bool ignoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool v) {
        if (mIgnoreParentGroups != v) ++sVersion;
        mIgnoreParentGroups = v;
    }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    void OnEnable() override { ++sVersion; }
    void OnDisable() override { ++sVersion; }

    // Changes whenever what a group allows may have changed (a group's flags, a group enabled or
    // disabled), so that selectables re-read their state only then.
    static uint64_t interactionVersion() { return sVersion; }

    // The product of the enabled groups' alphas from `go` upwards.
    static float InheritedAlpha(const GameObject* go);
    // False when an enabled group from `go` upwards is not interactable.
    static bool AllowsInteraction(const GameObject* go);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
    static inline uint64_t sVersion = 0;
};

}  // namespace engine
