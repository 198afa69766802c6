#pragma once
// Two lists of scene objects that PairItemActive switches against each other.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"

struct PairItem {
    std::vector<engine::Ref<engine::GameObject>> Item_1;
    std::vector<engine::Ref<engine::GameObject>> Item_2;
    static void Reflect(engine::RecordBuilder<PairItem>& r) {
        r.Field("Item_1", &PairItem::Item_1);
        r.Field("Item_2", &PairItem::Item_2);
    }
};
