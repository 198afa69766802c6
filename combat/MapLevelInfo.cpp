/*
 * Turns the placeholders of a level map into live enemies. MapManager::LoadLv calls GetEnemyList
 * on a fresh map copy; for each placeholder it draws a model number, loads that model and puts a
 * copy in the same spot. Groups keep the order of EnemyRoots, since MapManager pairs them with the
 * player points by index.
 */
#include "combat/MapLevelInfo.h"

#include "combat/CombatConst.h"
#include "combat/CombatRandom.h"
#include "combat/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/ABResourceManager.h"
#include "framework/Utilities.h"

ENGINE_REGISTER_TYPE(MapLevelInfo) {
    t.Field("EnemyRoots", &MapLevelInfo::EnemyRoots);
    t.Field("playerPos", &MapLevelInfo::playerPos);
}

// The value 13 only opens a second draw over seven numbers, so each of 13..19 comes up with 1/13 *
// 1/7 = 1/91.
int MapLevelInfo::DrawModelNumber() {
    const int k = CombatRandom::Range(1, 13);
    return k == 13 ? CombatRandom::Range(13, 19) : k;
}

std::vector<MapLevelInfo::Group> MapLevelInfo::GetEnemyList() {
    enemyGroups.clear();
    std::vector<engine::GameObject*> placeholders;
    ABResourceManager* bundle = ABResourceManager::Instance();
    for (auto& rootRef : EnemyRoots) {
        Group group;
        engine::Transform* root = rootRef.get();
        if (root) {
            for (EnemyBase* holder : root->GetComponentsInChildren<EnemyBase>(false)) {
                placeholders.push_back(holder->gameObject());
                const int k = DrawModelNumber();
                const std::string path = Utilities::FormatText(CombatConst::EnemyPathFormat, std::to_string(k));
                auto* model = bundle ? bundle->LoadRes<engine::GameObject>(path) : nullptr;
                if (!model || !model->GetComponent<EnemyBase>()) {
                    engine::Log::Error(std::string(CombatConst::NoEnemyModelText) + path);
                    continue;
                }
                engine::Transform* place = holder->transform();
                engine::GameObject* copy = engine::Instantiate(model, place->position(), place->rotation(), place->parent());
                group.emplace_back(copy->GetComponent<EnemyBase>());
            }
        }
        // Pushed even when empty or when the root is null, so group i still matches player point
        // i; MapManager::CheckMap drops the pair later.
        enemyGroups.push_back(std::move(group));
    }
    // Placeholders whose model failed are removed here too.
    for (engine::GameObject* p : placeholders) {
        p->SetActive(false);
        engine::Object::Destroy(p);
    }
    return enemyGroups;
}
