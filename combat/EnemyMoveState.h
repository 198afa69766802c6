#pragma once
// MOVE: walks to the target, following it every frame; idles when the agent refuses, attacks in range.
#include "framework/FSMState.h"

class EnemyBase;

class EnemyMoveState : public FSMState {
public:
    EnemyMoveState(FSMSystem* fsm, EnemyBase* enemy) : FSMState(fsm), enemy(enemy) {}
    void OnEnter() override;
    void Action() override {}
    void Check() override;
    void OnExit() override;
    EnemyBase* enemy;
};
