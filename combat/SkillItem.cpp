/*
 * Pushes a projectile once, passes its matching contacts to the subscribed handlers and removes it
 * on a hit or when its time is up. Handlers should be added before Init, which starts the flight.
 */
#include "combat/SkillItem.h"

#include "combat/CombatConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"

ENGINE_REGISTER_TYPE(SkillItem) {
    t.Field("clearTag", &SkillItem::clearTag);
    t.Field("moveSpeed", &SkillItem::moveSpeed);
    t.Field("isPenetrate", &SkillItem::isPenetrate);
    t.Operation("Clear", &SkillItem::Clear);
}

SkillItem::SkillItem() : clearTag(CombatConst::ClearTag) {}

void SkillItem::Init(float speed, const std::string& tag, bool penetrable) {
    isPenetrate = penetrable;
    itemBody = GetComponent<engine::Rigidbody>();
    moveSpeed = speed;
    targetTag = tag;
    if (engine::Rigidbody* body = itemBody.get()) body->AddForce(transform()->forward() * moveSpeed, engine::ForceMode::Force);
    // Invoked by name, so the text must match the operation registered above.
    Invoke("Clear", LifeTime);
}

void SkillItem::Clear() { engine::Object::Destroy(gameObject()); }

void SkillItem::OnTriggerEnter(engine::Collider* other) {
    // Once removal has begun, further contacts are dropped, so a projectile that does not
    // penetrate reports a single target.
    if (!other || IsDestroying()) return;
    engine::GameObject* go = other->gameObject();
    const bool isClear = go->CompareTag(clearTag);
    if (!go->CompareTag(targetTag) && !isClear) return;
    // A handler may end this projectile, as Skill_Shoot does through its own Clear, so the
    // reference is tested before any member is read again.
    engine::Ref<SkillItem> self(this);
    DelTriggerCallback.Invoke(go);
    if (!self) return;
    if (!isPenetrate || isClear) Clear();
}
