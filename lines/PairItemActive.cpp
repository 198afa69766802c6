/*
 * Switches two lists of objects to opposite visibility, skipping empty references.
 */
#include "lines/PairItemActive.h"

ENGINE_REGISTER_TYPE(PairItemActive) {
    t.Field("pairItem", &PairItemActive::pairItem);
    t.Operation("SetPairActive", &PairItemActive::SetPairActive);
}

void PairItemActive::SetPairActive(bool isActive) {
    for (auto& item : pairItem.Item_1)
        if (engine::GameObject* go = item.get()) go->SetActive(isActive);
    // Runs second, so an object in both lists ends up with the Item_2 state.
    for (auto& item : pairItem.Item_2)
        if (engine::GameObject* go = item.get()) go->SetActive(!isActive);
}
