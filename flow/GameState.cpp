/*
 * Drives a launcher held by Ref and tested at each use: a missing one is logged on entry, after
 * the music has started, and passed over on exit, after the forms have closed.
 */
#include "flow/GameState.h"

#include "engine/core/Log.h"
#include "framework/AudioManager.h"
#include "framework/SoundName.h"
#include "framework/UIManager.h"

GameState::GameState(FSMSystem* fsm, LauncherGame* launcherGame)
    : FSMState(fsm), mLauncherGame(launcherGame) {}

void GameState::OnEnter() {
    engine::Log::Info(EnterText);
    AudioManager::PlayBackground(SoundName::LevelMusic);
    if (LauncherGame* launcher = mLauncherGame.get())
        launcher->Init();
    else
        engine::Log::Error(NoLauncherText);
}

void GameState::OnExit() {
    UIManager::GetInstance()->CloseAllUIForms();
    if (LauncherGame* launcher = mLauncherGame.get()) launcher->Clear();
}
