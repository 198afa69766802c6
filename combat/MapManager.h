#pragma once
// The combat map of the main scene: loads the stored level's map from the level-map bundle, puts the
// player on its first point, unlocks one enemy group per point, walks the player on when a group is dead
// and its cast is over, and ends the level in a win after the last group or a fail at the player's death;
// Next, Back2Home and Skip2Lv reload the main scene.
#include <vector>

#include "combat/MapLevelInfo.h"
#include "data/LevelInfo.h"
#include "engine/core/Transform.h"
#include "framework/ComponentSingleton.h"

class EnemyBase;
class PlayerLogic;

class MapManager : public ComponentSingleton<MapManager> {
    ENGINE_TYPE(MapManager, engine::Behaviour)
public:
    using Group = MapLevelInfo::Group;

    engine::Ref<engine::Transform> skillRoot;
    engine::Ref<engine::Transform> mapRoot;
    engine::Ref<MapLevelInfo> levelInfo;
    std::vector<Group> enemyGroups;
    std::vector<engine::Ref<engine::Transform>> playerPoints;
    int moveIndex = 0;
    int deadCount = 0;
    float playerMoveSpeed = 1;

    engine::Transform* SkillRoot() const { return skillRoot.get(); }
    PlayerLogic* player() const;
    // The skill root of the scene's combat map, or null (skills then go to the scene root).
    static engine::Transform* SkillRootOrNull();

    void Init();
    void LoadLv(int CurLv);
    void StartGame();
    void UnLockEnemyByIndex();
    void OnEnemyDie(EnemyBase* enemy);
    void PlayerSkillAnimOver();
    void Move2Next();
    void ClearSkillItem();
    const Group& GetCurEnemys() const;
    static LevelInfo GetInfoByLevelType();
    void Win();
    void PassLevel(bool isActive);
    void Faill();
    static void Next();
    static void Back2Home();
    static void Skip2Lv(int lv);

    void Awake() override;
    void Start() override;

private:
    // Drops groups that came out empty with their points, and points without a group, so a level is
    // playable without them (or cleanly empty); each fault is logged.
    void CheckMap();
};
