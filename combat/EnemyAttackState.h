#pragma once
// ATTACK: faces the target, warns the player at 70 % of the attack and damages it at its end.
#include "framework/FSMState.h"

class EnemyBase;

class EnemyAttackState : public FSMState {
public:
    EnemyAttackState(FSMSystem* fsm, EnemyBase* enemy) : FSMState(fsm), enemy(enemy) {}
    void OnEnter() override;
    void Action() override {}
    void Check() override;
    void OnExit() override {}
    void AttackOver();
    EnemyBase* enemy;
    int attackAnimCount = 2;
    float attackTime = 2.5f;
    float attackTimer = 0;
    float hurtTime = 0;
};
