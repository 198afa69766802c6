/*
 * Makes the enemy stand and choose what comes next: walk when the target is beyond range, attack
 * once the cooldown allows, otherwise wait.
 */
#include "combat/EnemyIdleState.h"

#include "combat/CombatRandom.h"
#include "combat/EnemyBase.h"

void EnemyIdleState::OnEnter() {
    enemy->SetAnimRandomFloat(EnemyAnimConstType::f_RandomIdle, static_cast<float>(CombatRandom::Range(0, idleAnimCount)));
    enemy->SetAnimTrigger(EnemyAnimConstType::t_Idle);
}

void EnemyIdleState::Check() {
    if (!enemy->IsAttackRange()) enemy->ChangeState(EnemyStateID::MOVE);
    else if (enemy->IsCanAttack()) enemy->ChangeState(EnemyStateID::ATTACK);
}
