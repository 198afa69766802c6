#include "combat/NewSkillBase.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/MapManager.h"
#include "combat/SkillItem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(NewSkillBase) {
    t.Field("blendSkillType", &NewSkillBase::blendSkillType);
    t.Field("itemTemplate", &NewSkillBase::itemTemplate);
}

void NewSkillBase::Init(const std::string& tag, engine::Vector3 dir, int damageValue) {
    targetTag = tag;
    transform()->LookAt(dir);
    skillDamage = damageValue;
    ReleaseSkill();
}

void NewSkillBase::OnTrigger(engine::GameObject* triggerObj) {
    if (triggerObj && triggerObj->CompareTag(targetTag)) Take2Damage(triggerObj);
}

void NewSkillBase::Take2Damage(engine::GameObject* triggerObj) {
    if (targetTag != CombatConst::EnemyTag) return;
    if (auto* enemy = triggerObj->GetComponent<EnemyBase>()) enemy->SetBlendSkillDamage(blendSkillType, skillDamage);
}

SkillItem* NewSkillBase::CreateSkillItem() {
    if (!itemTemplate) itemTemplate = engine::Resources::Load<engine::GameObject>(CombatConst::SkillItemPath);
    engine::GameObject* original = itemTemplate.get();
    if (!original) {
        engine::Log::Error(std::string(CombatConst::NoSkillItemText) + std::string(CombatConst::SkillItemPath));
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original, MapManager::SkillRootOrNull());
    auto* item = copy->GetComponent<SkillItem>();
    if (!item) {
        engine::Log::Error(std::string(CombatConst::NoSkillItemText) + original->name());
        engine::Object::Destroy(copy);
        return nullptr;
    }
    engine::Transform* self = transform();
    copy->transform()->SetPosition(self->position());
    itemAimPoint = self->position() + self->forward() * 100.0f;
    copy->transform()->SetRotation(self->rotation());
    return item;
}
