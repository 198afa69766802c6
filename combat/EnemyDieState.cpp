/*
 * Carries out the death wholly on entry and leaves the later shrinking to a timer.
 */
#include "combat/EnemyDieState.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/RagdollTool.h"
#include "framework/AudioManager.h"

void EnemyDieState::OnEnter() {
    AudioManager::PlayAudioEffectMusic(CombatConst::EnemyDieSound);
    enemy->SetRagdollState(true);
    if (RagdollTool* r = enemy->Ragdoll()) r->SetSkinGrey(true);
    // One report per enemy, however many reactions end here.
    if (!enemy->mDied) {
        enemy->mDied = true;
        // The callback may destroy the enemy; the Ref is then empty and DieHideAnim must not be
        // called.
        engine::Ref<EnemyBase> self(enemy);
        enemy->DelDieCallback.Invoke(enemy);
        if (!self) return;
    }
    enemy->DieHideAnim();
}
