#pragma once
// One of the two slots showing the picked elements: idle it circles beside its place with an empty icon;
// a pick flies the element's icon in, then flies the slot to the player's hand on screen and shrinks it.
#include <functional>
#include <vector>

#include "common/SkillType.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class MagicItem;

class MagicSelelct : public engine::Behaviour {
    ENGINE_TYPE(MagicSelelct, engine::Behaviour)
public:
    bool isLeft = true;
    engine::Ref<engine::GameObject> Img_Select;
    engine::Ref<engine::Image> Img_MagicIcon;

    void LeisureStateAnim();
    void SetMagicIcon(SkillType skillType);
    // An element number; 99 (Max) shows the empty look.
    void SetMagicIcon(int skillType) { SetMagicIcon(static_cast<SkillType>(skillType)); }
    void SelectAnim(MagicItem* magicItem, std::function<void()> callback);
    static bool GetWord2UIPos(engine::Transform* target, engine::Vector2& position);

    void Start() override { LeisureStateAnim(); }

private:
    void ReadSprites();
    std::vector<engine::Ref<engine::Sprite>> iconSprites;
    bool mSpritesRead = false;
    engine::Ref<engine::Transform> handPoint;
};
