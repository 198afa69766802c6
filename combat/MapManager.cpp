/*
 * Drives a level from loading to its win or fail form. Start loads the stored level through Init
 * and LoadLv, which fill enemyGroups and playerPoints; after CheckMap the two lists have equal
 * length and moveIndex selects the current entry in both. StartGame wakes the first group, and
 * from there OnEnemyDie, Move2Next and UnLockEnemyByIndex form a loop that runs until moveIndex
 * passes the last point. Progress lives in UserInfo, so Next can reload the scene and the level
 * stored before it is the one loaded.
 */
#include "combat/MapManager.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/PlayerLogic.h"
#include "combat/SkillItem.h"
#include "common/CommonConst.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweens.h"
#include "framework/ABResourceManager.h"
#include "framework/AudioManager.h"
#include "framework/SettingUtilty.h"
#include "framework/UIManager.h"
#include "framework/Utilities.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"

ENGINE_REGISTER_TYPE(MapManager) {
    t.Field("skillRoot", &MapManager::skillRoot);
    t.Field("mapRoot", &MapManager::mapRoot);
    t.Field("levelInfo", &MapManager::levelInfo);
    t.Field("moveIndex", &MapManager::moveIndex);
    t.Field("playerMoveSpeed", &MapManager::playerMoveSpeed);
}

PlayerLogic* MapManager::player() const { return PlayerLogic::Instance(); }

engine::Transform* MapManager::SkillRootOrNull() {
    MapManager* map = Instance();
    return map ? map->skillRoot.get() : nullptr;
}

void MapManager::Awake() {
    // A scene may leave the two roots unset: they are then the children of that name.
    if (!skillRoot) skillRoot = transform()->Find("SkillRoot");
    if (!mapRoot) mapRoot = transform()->Find("MapRoot");
}

void MapManager::Start() { Init(); }

LevelInfo MapManager::GetInfoByLevelType() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }

void MapManager::Init() {
    const int lv = GetInfoByLevelType().CurSelectLv;
    // LoadLv takes the map id that UserInfo gives for the selected level, not the level number
    // itself.
    LoadLv(UserInfo::GetLvIDByLevelType(lv, LevelType::Basic));
}

// State is emptied before the load, so a failed load leaves no groups: UnLockEnemyByIndex then
// does nothing and GetCurEnemys returns an empty group.
void MapManager::LoadLv(int CurLv) {
    if (MapLevelInfo* old = levelInfo.get()) {
        old->gameObject()->SetActive(false);
        engine::Object::Destroy(old->gameObject());
    }
    levelInfo = nullptr;
    enemyGroups.clear();
    playerPoints.clear();
    moveIndex = 0;
    deadCount = 0;

    const std::string path = Utilities::FormatText(CombatConst::MapPathFormat, std::to_string(CurLv));
    ABResourceManager* bundle = ABResourceManager::Instance();
    engine::GameObject* map = bundle ? bundle->LoadRes<engine::GameObject>(path) : nullptr;
    engine::GameObject* copy =
        map && map->GetComponent<MapLevelInfo>() ? engine::Instantiate(map, mapRoot.get()) : nullptr;
    if (!copy) {
        engine::Log::Error(Utilities::FormatText(CombatConst::MapLoadErrorFormat, std::to_string(CurLv)));
        engine::NavMesh::Clear();
        return;
    }
    levelInfo = copy->GetComponent<MapLevelInfo>();
    // The nav mesh is built with the new map in place and before GetEnemyList puts the enemies in.
    engine::NavMesh::BuildFromScene();
    enemyGroups = levelInfo->GetEnemyList();
    playerPoints = levelInfo->PlayerPos();
    CheckMap();
    moveIndex = 0;
    PlayerLogic* p = player();
    if (p && !playerPoints.empty()) {
        // CheckMap kept only points that are set, so this one is not null.
        engine::Transform* point = playerPoints[0].get();
        p->transform()->SetPosition(point->position());
        p->transform()->SetRotation(point->rotation());
        p->SetDefault(point);
    }
}

// Keeps a group only when it has enemies and a set point at the same index. With group sizes 2, 0,
// 1 and points A, B, C the result is sizes 2, 1 and points A, C, so both lists stay aligned.
// Points beyond the last group are dropped because the loop runs over the groups.
void MapManager::CheckMap() {
    std::vector<Group> groups;
    std::vector<engine::Ref<engine::Transform>> points;
    for (size_t i = 0; i < enemyGroups.size(); ++i) {
        if (enemyGroups[i].empty()) {
            engine::Log::Error(std::string(CombatConst::MapInvariantText) + "group " + std::to_string(i + 1) +
                               " has no enemies; it and its point are left out");
            continue;
        }
        if (i >= playerPoints.size() || !playerPoints[i]) {
            engine::Log::Error(std::string(CombatConst::MapInvariantText) + "group " + std::to_string(i + 1) +
                               " has no player point; it never fights");
            continue;
        }
        groups.push_back(enemyGroups[i]);
        points.push_back(playerPoints[i]);
    }
    if (playerPoints.size() > enemyGroups.size())
        engine::Log::Error(std::string(CombatConst::MapInvariantText) + std::to_string(playerPoints.size()) +
                           " player points for " + std::to_string(enemyGroups.size()) + " groups");
    enemyGroups = std::move(groups);
    playerPoints = std::move(points);
}

void MapManager::StartGame() {
    // The level starts when the player starts it, not when the main scene loads (the player may go to
    // the line mode instead).
    if (ADHelper* ad = ADHelper::Instance()) ad->EnterLevel(GetInfoByLevelType().CurSelectLv);
    UnLockEnemyByIndex();
}

// Waking a group means listening for its deaths and giving each enemy the player as target;
// deadCount restarts because it counts the current group alone.
void MapManager::UnLockEnemyByIndex() {
    deadCount = 0;
    if (moveIndex < 0 || moveIndex >= static_cast<int>(enemyGroups.size())) return;
    PlayerLogic* p = player();
    for (auto& ref : enemyGroups[static_cast<size_t>(moveIndex)])
        if (EnemyBase* e = ref.get()) {
            e->DelDieCallback.Add(this, &MapManager::OnEnemyDie);
            e->SetTarget(p ? p->transform() : nullptr);
        }
}

// The handler is taken off first, so a second report from the same enemy is not counted. In a
// group of three the third death brings deadCount to 3 and the level moves on, at once if no cast
// is running, otherwise when the player's DelSkillOver fires.
void MapManager::OnEnemyDie(EnemyBase* enemy) {
    if (enemy) enemy->DelDieCallback.Remove(this, &MapManager::OnEnemyDie);
    deadCount += 1;
    if (moveIndex >= static_cast<int>(enemyGroups.size()) ||
        deadCount < static_cast<int>(enemyGroups[static_cast<size_t>(moveIndex)].size()))
        return;
    PlayerLogic* p = player();
    if (!p || p->IsSkillAnimOver())
        Move2Next();
    else
        p->DelSkillOver.Add(this, &MapManager::PlayerSkillAnimOver);
}

// Unsubscribes before moving on, or the end of a later cast would advance the level again.
void MapManager::PlayerSkillAnimOver() {
    if (PlayerLogic* p = player()) p->DelSkillOver.Remove(this, &MapManager::PlayerSkillAnimOver);
    Move2Next();
}

void MapManager::Move2Next() {
    ClearSkillItem();
    EventUtil::SendMessage(GameEventID::StartMove);
    moveIndex += 1;
    if (moveIndex >= static_cast<int>(playerPoints.size())) {
        Win();
        return;
    }
    engine::Transform* point = playerPoints[static_cast<size_t>(moveIndex)].get();
    PlayerLogic* p = player();
    if (!point || !p) return;
    p->SetDefault(point);
    engine::Transform* body = p->transform();
    // A speed of zero or less counts as 1, which keeps the division valid; 6 units at speed 2 take
    // 3 seconds, and the turn lasts as long as the walk.
    const float speed = playerMoveSpeed > 0 ? playerMoveSpeed : 1.0f;
    const float t = engine::Vector3::Distance(body->position(), point->position()) / speed;
    engine::Tweens::Rotate(body, point->eulerAngles(), t);
    // The ref lets the callback notice that this object is gone. The next group is unlocked on
    // arrival, before EndMove is sent.
    engine::Ref<MapManager> self(this);
    engine::Tweens::Move(body, point->position(), t).OnComplete([self] {
        if (MapManager* m = self.get()) {
            m->UnLockEnemyByIndex();
            EventUtil::SendMessage(GameEventID::EndMove);
        }
    });
}

void MapManager::ClearSkillItem() {
    engine::Transform* root = skillRoot.get();
    if (!root) return;
    for (SkillItem* item : root->GetComponentsInChildren<SkillItem>(false)) item->Clear();
}

// Returns a reference into enemyGroups, so it holds only until LoadLv changes the list. After the
// last group moveIndex is out of range and the static empty group is returned.
const MapManager::Group& MapManager::GetCurEnemys() const {
    static const Group kNone;
    if (moveIndex < 0 || moveIndex >= static_cast<int>(enemyGroups.size())) return kNone;
    return enemyGroups[static_cast<size_t>(moveIndex)];
}

void MapManager::Win() {
    AudioManager::PlayAudioEffectMusic(CombatConst::WinSound);
    SettingUtilty::Shake(ShakeStrengthType::medium);
    if (ADHelper* ad = ADHelper::Instance()) ad->ExitLevel(true);
    // With level 3 selected and 7 the highest, a win stores 4 and 7; with 7 and 7 it stores 8 and
    // 8. This is stored before MMO_EndGame, so it does not depend on the callback.
    LevelInfo info = GetInfoByLevelType();
    info.CurSelectLv += 1;
    info.MaxPlayerLv = std::max(info.MaxPlayerLv, info.CurSelectLv);
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    SDKUtilityTool::MMO_EndGame(engine::BindAlive(this, &MapManager::PassLevel), false);
}

void MapManager::PassLevel(bool isActive) {
    UserInfo::SetMMOLevel(UserInfo::MMOLevel() + 1);
    UIManager* ui = UIManager::GetInstance();
    ui->CloseUIForms(CommonConst::UIMainForm);
    ui->ShowUIForms(CommonConst::UIWinForm, std::any(isActive));
}

void MapManager::Faill() {
    SettingUtilty::Shake(ShakeStrengthType::medium);
    AudioManager::PlayAudioEffectMusic(CombatConst::FailSound);
    if (ADHelper* ad = ADHelper::Instance()) ad->ExitLevel(false);
    UIManager* ui = UIManager::GetInstance();
    ui->CloseUIForms(CommonConst::UIMainForm);
    ui->ShowUIForms(CommonConst::UIDieForm);
    // Removing the handler keeps later deaths in this group from advancing the level after the
    // fail; clearing the target undoes what UnLockEnemyByIndex set.
    if (moveIndex < 0 || moveIndex >= static_cast<int>(enemyGroups.size())) return;
    for (auto& ref : enemyGroups[static_cast<size_t>(moveIndex)])
        if (EnemyBase* e = ref.get()) {
            e->DelDieCallback.Remove(this, &MapManager::OnEnemyDie);
            e->SetTarget(nullptr);
        }
}

void MapManager::Next() {
    engine::SceneManager::LoadScene(engine::EnumName(SceneState::Main));
    UIManager* ui = UIManager::GetInstance();
    ui->CloseUIForms(CommonConst::UIMainForm);
    ui->CloseUIForms(CommonConst::UIFixedForm);
    ui->ShowUIForms(CommonConst::UIMainForm);
    ui->ShowUIForms(CommonConst::UIFixedForm);
}

void MapManager::Back2Home() {
    if (ADHelper* ad = ADHelper::Instance()) {
        ad->PlayIV(ORXIVAdPositionName::IV_Back, nullptr, IVType::IV1);
        ad->ExitGameLauncher();
    }
    Next();
}

// Jumping back does not lower the highest level: lv 4 with a highest of 9 stores 4 and 9. The
// record is written before Next, as the reloaded scene reads it.
void MapManager::Skip2Lv(int lv) {
    if (lv < 1) {
        engine::Log::Error(std::string(CombatConst::SkipBelowOneText) + std::to_string(lv));
        return;
    }
    LevelInfo info = GetInfoByLevelType();
    info.CurSelectLv = lv;
    info.MaxPlayerLv = std::max(info.MaxPlayerLv, lv);
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    Next();
}
