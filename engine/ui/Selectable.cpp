/*
 * Turns a control's pointer, selection and interactable flags into one visual state and shows it
 * on the target graphic. Event handlers change a flag and then call EvaluateAndTransition, which
 * records the state it found and passes it to the virtual DoStateTransition. Enabled controls sit
 * in a shared registry, and RefreshAll walks it to catch changes that no handler reported, by
 * comparing the recorded state with a fresh reading. Disabling a control takes it out of the
 * registry and clears its pointer and selection flags.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneVersions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Selectable) {
    // Goes through the setter, so a write by name also drops the selection and updates the
    // visuals; the fields below are bound directly to their members.
    t.Property<bool>(
        "interactable", [](const Selectable& s) { return s.interactable(); },
        [](Selectable& s, bool v) { s.SetInteractable(v); });
    t.Field("transition", &Selectable::mTransition);
    t.Field("colors", &Selectable::mColors);
    t.Field("spriteState", &Selectable::mSpriteState);
    t.Field("targetGraphic", &Selectable::mTargetGraphic);
    t.Operation("Select", &Selectable::Select);
}

namespace {
// Holds raw pointers without owning them, so OnDisable and the destructor must both erase theirs.
// The function-local static is built on first use, whatever the order of static initialisation.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> registry;
    return registry;
}
}  // namespace

Selectable::~Selectable() { std::erase(Registry(), this); }

// The flag changes before the selection is cleared, so anything that reads the state during the
// clearing already gets Disabled.
void Selectable::SetInteractable(bool value) {
    if (mInteractable == value) return;
    mInteractable = value;
    if (!value && EventSystem::currentSelectedGameObject() == gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return mInteractable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// Null when there is no target graphic or when it is some other kind of Graphic; the sprite swap
// then does nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(mTargetGraphic.get()); }
RectTransform* Selectable::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

void Selectable::Select() {
    if (!IsInteractable()) return;
    EventSystem::SetSelectedGameObject(gameObject());
}

// Both queries read the raw pointer flags and ignore selection, so a selected control under the
// pointer answers true to IsHighlighted() while its visual state is Selected.
bool Selectable::IsPressed() const { return IsInteractable() && mPointerInside && mPointerDown; }
bool Selectable::IsHighlighted() const { return IsInteractable() && mPointerInside && !mPointerDown; }

// The order of the tests is the priority. A control that is selected and hovered shows Selected,
// and pressing it shows Pressed. Dragging off with the button held falls back to Selected, or to
// Normal if it has no selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPointerDown && mPointerInside) return SelectionState::Pressed;
    if (mHasSelection) return SelectionState::Selected;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
    // An inactive object keeps mApplied as it was, so a state that was not applied yet stays due
    // for RefreshAll.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    const SelectionState state = currentSelectionState();
    // Recorded before the virtual call, and without comparing to the previous state: each call
    // runs the transition again, even for an unchanged state.
    mApplied = true;
    mAppliedState = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    switch (mTransition) {
        case SelectableTransition::ColorTint: {
            Graphic* g = targetGraphic();
            if (!g) return;
            Color c = mColors.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = mColors.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = mColors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = mColors.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = mColors.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = mColors.disabledColor;
                    break;
            }
            // The multiplier scales the chosen state's colour, so one value brightens or dims all
            // five states alike.
            g->CrossFadeColor(c * mColors.colorMultiplier, mColors.fadeDuration, true, true);
            return;
        }
        case SelectableTransition::SpriteSwap: {
            Image* img = image();
            if (!img) return;
            // Stays null for Normal and for states with no sprite assigned, which removes an
            // override left by an earlier state.
            Sprite* s = nullptr;
            switch (state) {
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    s = mSpriteState.highlightedSprite.get();
                    break;
                case SelectionState::Pressed:
                    s = mSpriteState.pressedSprite.get();
                    break;
                case SelectionState::Selected:
                    s = mSpriteState.selectedSprite.get();
                    break;
                case SelectionState::Disabled:
                    s = mSpriteState.disabledSprite.get();
                    break;
            }
            img->SetOverrideSprite(s);
            return;
        }
        case SelectableTransition::None:
        case SelectableTransition::Animation:  // no animator drives UI states here
            return;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    // Set even when the control is not interactable. The state still reads Disabled, but if
    // interaction is allowed while the button is held over it, it becomes Pressed.
    mPointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Same filter as in OnPointerDown, so releasing another button does not end a left press.
    if (eventData.button != PointerButton::Left) return;
    mPointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    mHasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    mHasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // Fills in a default only; a graphic that was already assigned is kept.
    if (!mTargetGraphic) mTargetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    auto& registry = Registry();
    // The search keeps each control in the registry once, so RefreshAll does not collect it twice.
    if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.push_back(this);
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    mPointerInside = mPointerDown = mHasSelection = false;
    mApplied = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    // Calls the transition directly, because EvaluateAndTransition returns early on an inactive
    // object and would leave the last tint or sprite in place.
    DoStateTransition(SelectionState::Normal);
}

void Selectable::RefreshAll() {
    // A selectable's state changes through its own calls and events, which apply it at once; what they
    // cannot see is a canvas group above changing or the selectable moving under other groups. Only then
    // is every state read again; otherwise only those not applied yet are.
    static uint64_t groupsSeen = 0, parentingSeen = 0;
    const bool groupsChanged = CanvasGroup::interactionVersion() != groupsSeen ||
                               SceneVersions::parenting != parentingSeen;
    // Both versions are stored before any transition runs, so a change made by a transition is
    // noticed on the next call.
    groupsSeen = CanvasGroup::interactionVersion();
    parentingSeen = SceneVersions::parenting;
    // Collected first because a transition can run code that enables, disables or destroys
    // controls, and a change to the registry would invalidate a loop over it. The second loop
    // tests each reference again for the same reason.
    std::vector<Ref<Selectable>> due;
    for (Selectable* s : Registry())
        if (!s->mApplied || groupsChanged) due.emplace_back(s);
    for (const Ref<Selectable>& s : due)
        if (s && (!s->mApplied || s->currentSelectionState() != s->mAppliedState)) s->EvaluateAndTransition();
}

}  // namespace engine
