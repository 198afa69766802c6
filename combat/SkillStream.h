#pragma once
// The stream shared by the single-element gush and the jet blend skill: for Skill::StreamTime it
// spawns gushItemNum penetrating projectiles at an even pace, the damage divided over the hits, then
// unhooks them and shrinks the skill away over shrinkTime. Base is the skill base whose OnTrigger the
// projectiles call. Included only by the two skills' sources.
#include <string>

#include "combat/CombatConst.h"
#include "combat/SkillItem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace SkillStream {

template <class Skill>
void Release(Skill& s) {
    s.spawnTimer = s.releaseTimer = 0;
    const int n = s.gushItemNum;
    if (n <= 0) {
        // Nothing to stream and nothing to divide the damage by.
        engine::Log::Error(std::string(CombatConst::ZeroGushText) + s.name());
        s.isReleasing = false;
        engine::Object::Destroy(s.gameObject());
        return;
    }
    s.hitItemNum = n - 2 * (n / 10);
    s.skillDamage = s.skillDamage / s.hitItemNum;
    s.releasedItems.clear();
    s.isReleasing = true;
}

template <class Base, class Skill>
void Update(Skill& s, float shrinkTime) {
    if (!s.isReleasing) return;
    const float dt = engine::Time::deltaTime();
    s.releaseTimer += dt;
    s.spawnTimer += dt;
    Base* base = static_cast<Base*>(&s);
    if (s.spawnTimer >= Skill::StreamTime / static_cast<float>(s.gushItemNum)) {
        s.spawnTimer = 0;
        if (SkillItem* p = s.CreateSkillItem()) {
            p->transform()->SetLocalScale(p->transform()->localScale() * 2.0f);
            p->DelTriggerCallback.Add(base, &Base::OnTrigger);
            p->Init(s.itemSpeed, s.targetTag, true);
            s.releasedItems.emplace_back(p);
        }
    }
    if (s.releaseTimer >= Skill::StreamTime) {
        s.isReleasing = false;
        for (auto& item : s.releasedItems)
            if (SkillItem* p = item.get()) p->DelTriggerCallback.Remove(base, &Base::OnTrigger);
        engine::Ref<engine::GameObject> self(s.gameObject());
        engine::Tweens::Scale(s.transform(), 0.0f, shrinkTime).OnComplete([self] {
            if (engine::GameObject* go = self.get()) engine::Object::Destroy(go);
        });
    }
}

}  // namespace SkillStream
