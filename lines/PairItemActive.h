#pragma once
// Shows one list of objects and hides the other: SetPairActive(true) shows Item_1 and hides Item_2.
#include "engine/core/Component.h"
#include "lines/PairItem.h"

class PairItemActive : public engine::Behaviour {
    ENGINE_TYPE(PairItemActive, engine::Behaviour)
public:
    PairItem pairItem;
    void SetPairActive(bool isActive);
};
