#pragma once
// The start scene state: its entry hands over to the start launcher, which asks for the main scene.
#include <string_view>

#include "engine/core/Object.h"
#include "framework/FSMState.h"
#include "flow/LauncherStart.h"

class StartState : public FSMState {
public:
    static constexpr std::string_view EnterText = "StartState: enter";
    static constexpr std::string_view NoLauncherText = "StartState: no start launcher";

    StartState(FSMSystem* fsm, LauncherStart* launcherStart);

    void OnEnter() override;
    void Action() override {}
    void Check() override {}
    void OnExit() override;

private:
    engine::Ref<LauncherStart> mLauncherStart;
};
