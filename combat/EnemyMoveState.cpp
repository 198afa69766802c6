/*
 * Drives the chase: entry re-arms the agent before setting a destination, and leaving halts it.
 */
#include "combat/EnemyMoveState.h"

#include "combat/EnemyBase.h"

void EnemyMoveState::OnEnter() {
    enemy->SetAnimTrigger(EnemyAnimConstType::t_Move);
    enemy->RearmNav();
    if (!enemy->Move2Target()) enemy->ChangeState(EnemyStateID::IDLE);
}

void EnemyMoveState::Check() {
    if (!enemy->Move2Target()) {
        enemy->ChangeState(EnemyStateID::IDLE);
        return;
    }
    // In range but still cooling down, the enemy waits in IDLE.
    if (enemy->IsAttackRange()) enemy->ChangeState(enemy->IsCanAttack() ? EnemyStateID::ATTACK : EnemyStateID::IDLE);
}

void EnemyMoveState::OnExit() { enemy->StopNav(); }
