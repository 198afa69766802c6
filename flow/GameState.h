#pragma once
// The game scene state (the line-drawing mode): its entry starts the level music and runs the game
// launcher, which shows the mode's forms and starts the level; its exit closes every form but the
// transition form and lets the launcher clean up.
#include <string_view>

#include "engine/core/Object.h"
#include "framework/FSMState.h"
#include "flow/LauncherGame.h"

class GameState : public FSMState {
public:
    static constexpr std::string_view EnterText = "GameState: enter";
    static constexpr std::string_view NoLauncherText = "GameState: no game launcher";

    GameState(FSMSystem* fsm, LauncherGame* launcherGame);

    void OnEnter() override;
    void Action() override {}
    void Check() override {}
    void OnExit() override;

private:
    engine::Ref<LauncherGame> mLauncherGame;
};
