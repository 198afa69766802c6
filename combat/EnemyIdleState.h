#pragma once
// IDLE: one of four idle variants; moves on when the target is out of range, attacks when allowed.
#include "framework/FSMState.h"

class EnemyBase;

class EnemyIdleState : public FSMState {
public:
    EnemyIdleState(FSMSystem* fsm, EnemyBase* enemy) : FSMState(fsm), enemy(enemy) {}
    void OnEnter() override;
    void Action() override {}
    void Check() override;
    void OnExit() override {}
    EnemyBase* enemy;  // owns the machine that owns this state
    int idleAnimCount = 3;
};
