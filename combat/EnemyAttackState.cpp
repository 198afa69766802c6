/*
 * Plays one attack: OnEnter faces the target, starts the animation and resets the timer, then
 * Check adds frame time until the hit and the end are due. AttackOver returns the enemy to IDLE.
 */
#include "combat/EnemyAttackState.h"

#include "combat/CombatConst.h"
#include "combat/CombatRandom.h"
#include "combat/EnemyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"

void EnemyAttackState::OnEnter() {
    if (engine::Transform* t = enemy->Target()) {
        engine::Vector3 to = t->position() - enemy->transform()->position();
        if (to.sqrMagnitude() > 1e-8f) enemy->transform()->SetRotation(engine::Quaternion::LookRotation(to, engine::Vector3::up()));
    }
    enemy->SetAnimRandomFloat(EnemyAnimConstType::f_RandomAttack, static_cast<float>(CombatRandom::Range(0, attackAnimCount)));
    enemy->SetAnimTrigger(EnemyAnimConstType::t_Attack);
    attackTimer = 0;
    hurtTime = attackTime * 0.7f;
}

void EnemyAttackState::Check() {
    attackTimer += engine::Time::deltaTime();
    if (attackTimer >= hurtTime) {
        EventUtil::SendMessage(GameEventID::PlayerGetHurt);
        // Moves the next hit past the attack's end so it lands once: with attackTime 1, the hit
        // comes at 0.7, the next would be at 2, and the attack ends at 1.
        hurtTime = attackTime * 2;
    }
    if (attackTimer >= attackTime) AttackOver();
}

void EnemyAttackState::AttackOver() {
    engine::Log::Error(CombatConst::AttackOverText);
    enemy->TakeDamage();
    enemy->SetAtkTime();
    enemy->ChangeState(EnemyStateID::IDLE);
}
