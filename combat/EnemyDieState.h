#pragma once
// DIE: death sound, ragdoll on, grey, the death reported once, shrunk away 3 s later.
#include "framework/FSMState.h"

class EnemyBase;

class EnemyDieState : public FSMState {
public:
    EnemyDieState(FSMSystem* fsm, EnemyBase* enemy) : FSMState(fsm), enemy(enemy) {}
    void OnEnter() override;
    void Action() override {}
    void Check() override {}
    void OnExit() override {}
    EnemyBase* enemy;
};
