/*
 * Runs the start launcher's Init on entry and its Clear on exit; without a launcher, entry logs an
 * error and exit does nothing.
 */
#include "flow/StartState.h"

#include "engine/core/Log.h"

StartState::StartState(FSMSystem* fsm, LauncherStart* launcherStart)
    : FSMState(fsm), mLauncherStart(launcherStart) {}

void StartState::OnEnter() {
    engine::Log::Info(EnterText);
    if (LauncherStart* launcher = mLauncherStart.get())
        launcher->Init();
    else
        engine::Log::Error(NoLauncherText);
}

void StartState::OnExit() {
    if (LauncherStart* launcher = mLauncherStart.get()) launcher->Clear();
}
