#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff): turning one on turns the
// others off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
    ENGINE_TYPE(ToggleGroup, Behaviour)
public:
    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool v) { mAllowSwitchOff = v; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // `toggle` went on: every other toggle of the group goes off (telling its listeners when asked).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff, turns the first toggle on when none is.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

private:
    bool mAllowSwitchOff = false;
    std::vector<Ref<Toggle>> mToggles;
};

}  // namespace engine
