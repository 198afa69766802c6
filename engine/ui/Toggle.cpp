/*
 * Clicks and both setters meet in Set, which stores the new value, lets an active group switch the
 * others off or undo a switch-off, fades the mark and then tells listeners. A toggle joins its
 * group's list when enabled and leaves it when disabled, so SetGroup on an inactive one leaves
 * registration to OnEnable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(Toggle) {
    t.Field("isOn", &Toggle::mIsOn);
    t.Field("group", &Toggle::mGroup);
    t.Field("graphic", &Toggle::mGraphic);
    t.Field("toggleTransition", &Toggle::mToggleTransition);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (mGroup) mGroup->UnregisterToggle(this);
    mGroup = Ref<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (mIsOn) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (mIsOn == value) return;
    // Stored before the group is asked: when B goes on, the group switches A off, and under a
    // group that needs one on, A's own Set stays off because AnyTogglesOn already finds B.
    mIsOn = value;
    ToggleGroup* g = mGroup.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Turning the group's only toggle off is refused unless the group allows it.
        if (mIsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            mIsOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    // After a refused switch-off mIsOn is back at true while value is false, so listeners hear
    // nothing.
    if (sendCallback && mIsOn == value) onValueChanged.Invoke(mIsOn);
}

void Toggle::PlayEffect() {
    if (Graphic* g = mGraphic.get()) g->CrossFadeAlpha(mIsOn ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!mIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    PlayEffect();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = mGroup.get()) {
        g->RegisterToggle(this);
        if (mIsOn && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = mGroup.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine
