#pragma once
// Projectile creation shared by the single-element and the blend skill bases.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine { class Transform; }
class SkillItem;

namespace SkillItemSpawn {
// A copy of itemTemplate (loaded from the default projectile path when unset) under the skill root at
// caster's place and rotation; aimPoint becomes 100 units ahead of caster. Null (logged) when the
// template is missing or has no SkillItem.
SkillItem* Create(engine::Transform* caster, engine::Ref<engine::GameObject>& itemTemplate, engine::Vector3& aimPoint);
}
