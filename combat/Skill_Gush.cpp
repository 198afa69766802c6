#include "combat/Skill_Gush.h"

#include "combat/CombatConst.h"
#include "combat/SkillItem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(Skill_Gush) {
    t.Field("gushItemNum", &Skill_Gush::gushItemNum);
    t.Field("itemSpeed", &Skill_Gush::itemSpeed);
}

void Skill_Gush::ReleaseSkill() {
    spawnTimer = releaseTimer = 0;
    const int n = gushItemNum;
    if (n <= 0) {
        // Nothing to stream and nothing to divide the damage by.
        engine::Log::Error(std::string(CombatConst::ZeroGushText) + name());
        isReleasing = false;
        engine::Object::Destroy(gameObject());
        return;
    }
    hitItemNum = n - 2 * (n / 10);
    skillDamage = skillDamage / hitItemNum;
    releasedItems.clear();
    isReleasing = true;
}

void Skill_Gush::Update() {
    if (!isReleasing) return;
    const float dt = engine::Time::deltaTime();
    releaseTimer += dt;
    spawnTimer += dt;
    if (spawnTimer >= StreamTime / static_cast<float>(gushItemNum)) {
        spawnTimer = 0;
        if (SkillItem* p = CreateSkillItem()) {
            p->transform()->SetLocalScale(p->transform()->localScale() * 2.0f);
            p->DelTriggerCallback.Add(static_cast<SkillBase*>(this), &SkillBase::OnTrigger);
            p->Init(itemSpeed, targetTag, true);
            releasedItems.emplace_back(p);
        }
    }
    if (releaseTimer >= StreamTime) {
        isReleasing = false;
        for (auto& item : releasedItems)
            if (SkillItem* p = item.get()) p->DelTriggerCallback.Remove(static_cast<SkillBase*>(this), &SkillBase::OnTrigger);
        engine::Ref<engine::GameObject> self(gameObject());
        engine::Tweens::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
            if (engine::GameObject* go = self.get()) engine::Object::Destroy(go);
        });
    }
}
