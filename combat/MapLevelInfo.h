#pragma once
// The root component of a level map: the enemy roots (one per group) and the player points, and the
// building of the enemy groups from the placeholders under each root.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class EnemyBase;

class MapLevelInfo : public engine::Behaviour {
    ENGINE_TYPE(MapLevelInfo, engine::Behaviour)
public:
    using Group = std::vector<engine::Ref<EnemyBase>>;
    std::vector<Group> enemyGroups;

    // Replaces every placeholder by a random enemy model from the level-map bundle and returns the groups.
    // A model that can't be had is logged and its placeholder left out.
    std::vector<Group> GetEnemyList();
    const std::vector<engine::Ref<engine::Transform>>& PlayerPos() const { return playerPos; }
    const std::vector<engine::Ref<engine::Transform>>& Roots() const { return EnemyRoots; }
    // Model number of a placeholder: 1..12 each 1/13, 13..19 each 1/91.
    static int DrawModelNumber();

private:
    std::vector<engine::Ref<engine::Transform>> EnemyRoots;
    std::vector<engine::Ref<engine::Transform>> playerPos;
};
