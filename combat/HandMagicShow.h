#pragma once
// The element effect on one of the player's hands: one effect object per element, the picked one grown
// in and the others hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HandMagicShow : public engine::Behaviour {
    ENGINE_TYPE(HandMagicShow, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> magicList;
    int curMagicIndex = 0;

    void ShowMagic(int skillType);
    void SetCurMagicActive(bool isActive, float time);
};
