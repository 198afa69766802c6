/*
 * Launches a skill body and a projectile side by side and ends them together. Init prepares the
 * body, and the base then calls ReleaseSkill, which hooks OnTrigger to the projectile. Clear,
 * reached from a contact or a timer, unhooks the projectile and shrinks the skill away.
 */
#include "combat/Skill_Shoot.h"

#include "combat/MapManager.h"
#include "combat/SkillItem.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(Skill_Shoot) {
    t.Field("ShootSpeed", &Skill_Shoot::ShootSpeed);
    t.Field("isAutoDestory", &Skill_Shoot::isAutoDestory);
    t.Field("AutoDestoryTime", &Skill_Shoot::AutoDestoryTime);
    t.Field("isReleaseRotate", &Skill_Shoot::isReleaseRotate);
    t.Field("rotateRoot", &Skill_Shoot::rotateRoot);
    t.Operation("Clear", &Skill_Shoot::Clear);
}

void Skill_Shoot::Init(const std::string& tag, engine::Vector3 dir, int damageValue) {
    // Must precede the base Init, which ends in ReleaseSkill and there pushes this body.
    shootBody = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = shootBody.get()) body->SetUseGravity(false);
    SkillBase::Init(tag, dir, damageValue);
}

void Skill_Shoot::ReleaseSkill() {
    // Moved under the skill root so that the shot no longer follows the hand that cast it.
    transform()->SetParent(MapManager::SkillRootOrNull(), true);
    if (engine::Rigidbody* body = shootBody.get()) body->AddForce(transform()->forward() * ShootSpeed);
    shotItem = CreateSkillItem();
    if (SkillItem* item = shotItem.get()) {
        item->DelTriggerCallback.Add(static_cast<SkillBase*>(this), &SkillBase::OnTrigger);
        // Launched as penetrating, so the projectile does not end itself at a target; OnTrigger
        // decides that through isAutoDestory.
        item->Init(ShootSpeed, targetTag, true);
    }
    SetData();
    if (isAutoDestory) Invoke("Clear", AutoDestoryTime);
}

void Skill_Shoot::OnTrigger(engine::GameObject* triggerObj) {
    SkillBase::OnTrigger(triggerObj);
    if (!isAutoDestory) Clear();
}

void Skill_Shoot::Clear() {
    // The object lives on for the half second of shrinking. The reference covers the case that
    // something else destroys it before the tween completes.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
        if (engine::GameObject* go = self.get()) engine::Object::Destroy(go);
    });
    if (SkillItem* item = shotItem.get()) {
        // Unhooked before it is cleared, so no contact can reach a skill that is already
        // shrinking. The pair must be the same as the one given to Add.
        item->DelTriggerCallback.Remove(static_cast<SkillBase*>(this), &SkillBase::OnTrigger);
        item->Clear();
    }
}

void Skill_Shoot::Spin(engine::Transform* part) {
    if (!part) return;
    // Each loop adds 180 degrees in 0.3 s, which makes 600 degrees per second. Incremental loops
    // go on from the angle reached, and linear easing avoids a slowdown at every half turn.
    engine::Tweens::LocalRotate(part, {180, 0, 0}, 0.3f, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void Skill_Shoot::SetData() {
    if (isReleaseRotate) Spin(rotateRoot.get());
}
