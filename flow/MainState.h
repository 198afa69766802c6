#pragma once
// The main scene state (the combat mode): its entry shows the main form and the shared second form,
// runs the main launcher and shows the bottom banner; its exit closes every form but the transition form.
#include <string_view>

#include "engine/core/Object.h"
#include "framework/FSMState.h"
#include "flow/LauncherMain.h"

class MainState : public FSMState {
public:
    // Form names: the combat HUD, and the second form that both play modes show besides their HUD.
    static constexpr std::string_view MainFormName = "UIMain";
    static constexpr std::string_view SecondFormName = "UIFixed";
    static constexpr std::string_view EnterText = "MainState: enter";
    static constexpr std::string_view NoLauncherText = "MainState: no main launcher";
    static constexpr std::string_view NoControllerText = "MainState: no game controller in the scene";

    MainState(FSMSystem* fsm, LauncherMain* launcherMain);

    void OnEnter() override;
    void Action() override {}
    void Check() override {}
    void OnExit() override;

private:
    engine::Ref<LauncherMain> mLauncherMain;
};
