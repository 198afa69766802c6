#pragma once
// An on/off control: a click flips isOn, shows or hides its mark graphic and tells onValueChanged; in a
// toggle group, turning it on turns the group's others off.
#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_ENUM(ToggleTransition, int, None = 0, Fade = 1)

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)
public:
    SceneEvent<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return mGroup.get(); }
    void SetGroup(ToggleGroup* group);
    // The mark shown while on.
    Graphic* graphic() const { return mGraphic.get(); }
    void SetGraphic(Graphic* g) {
        mGraphic = Ref<Graphic>(g);
        PlayEffect();
    }
    ToggleTransition toggleTransition() const { return mToggleTransition; }
    void SetToggleTransition(ToggleTransition t) { mToggleTransition = t; }

    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect();

    bool mIsOn = true;
    Ref<ToggleGroup> mGroup;
    Ref<Graphic> mGraphic;
    ToggleTransition mToggleTransition = ToggleTransition::Fade;
};

}  // namespace engine
