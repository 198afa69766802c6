/*
 * Holds toggles in the order they registered and switches the rest off when one goes on. Toggles
 * call in from their own Set, and the switch-offs made here run that same Set, which consults
 * AnyTogglesOn and allowSwitchOff before it lets go. Registration order decides which toggle
 * EnsureValidState keeps when several are on, or turns on when none is.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_REGISTER_TYPE(ToggleGroup) { t.Field("allowSwitchOff", &ToggleGroup::mAllowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : mToggles)
        if (t.get() == toggle) return;
    mToggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle is gone are dropped along the way.
    std::erase_if(mToggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, since listeners run by SetIsOn may enable, disable or regroup toggles and
    // so change mToggles.
    std::vector<Ref<Toggle>> toggles = mToggles;
    for (const Ref<Toggle>& t : toggles) {
        if (!t || t.get() == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : mToggles)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& t : mToggles)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = mAllowSwitchOff;
    // Lifted for the loop, or Set would turn the last toggle back on.
    mAllowSwitchOff = true;
    std::vector<Ref<Toggle>> toggles = mToggles;
    for (const Ref<Toggle>& t : toggles) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    mAllowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(mToggles, [](const Ref<Toggle>& t) { return !t; });
    if (!mAllowSwitchOff && !AnyTogglesOn() && !mToggles.empty()) mToggles.front()->SetIsOn(true);
    // More than one on (set up that way in a file): the first one wins.
    std::vector<Toggle*> on = ActiveToggles();
    // With A off and B and C on, B stays on and C goes off, telling its listeners.
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
