#pragma once
// Base of the UI controls that take input (buttons, toggles, input fields, scrollbars): the interactable
// flag, which canvas groups above can override, and the state transition of a target graphic (colour
// tint or sprite swap) as the pointer enters, presses and leaves it or it is selected.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Image;
class RectTransform;

ENGINE_ENUM(SelectableTransition, int, None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3)

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_TYPE(Selectable, Behaviour)
public:
    ~Selectable() override;

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool value);
    // The flag, and every enabled canvas group above allowing interaction; false while disabled.
    bool IsInteractable() const;

    SelectableTransition transition() const { return mTransition; }
    void SetTransition(SelectableTransition t) { mTransition = t; }
    const ColorBlock& colors() const { return mColors; }
    void SetColors(const ColorBlock& c) { mColors = c; }
    const SpriteState& spriteState() const { return mSpriteState; }
    void SetSpriteState(const SpriteState& s) { mSpriteState = s; }
    // The graphic the transition acts on (by default the first graphic on the same object).
    Graphic* targetGraphic() const { return mTargetGraphic.get(); }
    void SetTargetGraphic(Graphic* g) { mTargetGraphic = Ref<Graphic>(g); }
    Image* image() const;
    RectTransform* rectTransform() const;

    void Select();
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Re-applies the transition of every enabled selectable whose state changed (e.g. through a canvas
    // group); run once per frame.
    static void RefreshAll();

protected:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    SelectionState currentSelectionState() const;
    void EvaluateAndTransition();
    virtual void DoStateTransition(SelectionState state);

    bool mInteractable = true;
    SelectableTransition mTransition = SelectableTransition::ColorTint;
    ColorBlock mColors;
    SpriteState mSpriteState;
    Ref<Graphic> mTargetGraphic;

private:
    bool mPointerInside = false;
    bool mPointerDown = false;
    bool mHasSelection = false;
    bool mApplied = false;
    SelectionState mAppliedState = SelectionState::Normal;
};

}  // namespace engine
