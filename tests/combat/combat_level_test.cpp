// The combat level played through the real main scene on the fixed-step loop: blends, projectiles,
// deaths, the walk to the next point, the win and its progress, the fail by a completed attack, and the
// reloads of Next, Back2Home and Skip2Lv.
#include <set>

#include "CombatFixture.h"
#include "common/BlendSkillType.h"
#include "common/NewSkillType.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/ABResourceManager.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"

namespace {

// Counts three game events for as long as it is in scope. The listeners capture this, so the
// destructor has to remove each one by the event and token it was added with, or a later event
// would write into a dead counter. Copying is off because a copy would hold the same tokens and
// remove them a second time, while the counts kept going to the first object.
struct EventCounter {
    int startMove = 0, endMove = 0, hurt = 0;
    uint64_t tokens[3] = {};
    EventCounter() {
        tokens[0] = EventUtil::AddListener(GameEventID::StartMove, [this](const std::any&) { ++startMove; });
        tokens[1] = EventUtil::AddListener(GameEventID::EndMove, [this](const std::any&) { ++endMove; });
        tokens[2] = EventUtil::AddListener(GameEventID::PlayerGetHurt, [this](const std::any&) { ++hurt; });
    }
    ~EventCounter() {
        EventUtil::RemoveListener(GameEventID::StartMove, tokens[0]);
        EventUtil::RemoveListener(GameEventID::EndMove, tokens[1]);
        EventUtil::RemoveListener(GameEventID::PlayerGetHurt, tokens[2]);
    }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
};

// Plays level 1 to the win. The event counts serve as the clock: when group g is up, g walks have
// started, and one more starts once the group is dead and the cast has ended.
TEST_F(CombatTest, ScriptedLevelIsWonGroupByGroupAndRaisesTheStoredLevel) {
    StartGameAt(1);
    EventCounter events;
    const int mmoBefore = UserInfo::MMOLevel();
    const size_t groups = Map()->enemyGroups.size();
    ASSERT_EQ(groups, Map()->playerPoints.size());
    // With fewer than two groups there would be no walk between points to check.
    ASSERT_GE(groups, 2u);
    Map()->StartGame();
    for (size_t g = 0; g < groups; ++g) {
        ASSERT_EQ(Map()->moveIndex, static_cast<int>(g));
        for (const auto& e : Group(g)) EXPECT_EQ(e->Target(), Player()->transform());
        Player()->ReleaseNewSkill(static_cast<int>(NewSkillType::Lightning), static_cast<int>(NewSkillType::Fire));
        Run(2.0f);
        EXPECT_EQ(SkillItemsInFlight(), 0);  // the judgement waits 2 s, then 0.5 s for its first drop
        bool sawProjectile = false;
        // The sighting is latched because the projectiles may be gone again in the frame in which
        // the last enemy of the group dies.
        ASSERT_TRUE(RunUntil([&] {
            sawProjectile = sawProjectile || SkillItemsInFlight() > 0;
            return GroupDead(g);
        }, 4.0f)) << "group " << g << " did not die";
        EXPECT_TRUE(sawProjectile);
        EXPECT_FALSE(Player()->IsSkillAnimOver());  // the cast runs 5 s: the walk waits for its end
        EXPECT_EQ(events.startMove, static_cast<int>(g));
        // StartMove is raised for the last group too, so it ends at the number of groups while
        // EndMove ends one lower. By now more than 2 s of the 5 s cast are used up, so a limit of
        // 3 s covers the rest.
        ASSERT_TRUE(RunUntil([&] { return events.startMove == static_cast<int>(g) + 1; }, 3.0f));
        EXPECT_TRUE(Player()->IsSkillAnimOver());
        // The last group has no next point, and playerPoints[g + 1] would be out of range for it.
        if (g + 1 < groups) {
            ASSERT_TRUE(RunUntil([&] { return events.endMove == static_cast<int>(g) + 1; }, 20.0f));
            EXPECT_LT(engine::Vector3::Distance(Player()->transform()->position(), Map()->playerPoints[g + 1]->position()), 1e-3f);
        }
    }
    EXPECT_EQ(events.hurt, 0);
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 2);
    EXPECT_EQ(MapManager::GetInfoByLevelType().MaxPlayerLv, 2);
    EXPECT_EQ(UserInfo::MMOLevel(), mmoBefore + 1);
    EXPECT_EQ(events.endMove, static_cast<int>(groups) - 1);  // the last group wins without a walk
}

// The player casts nothing here, so the first group is left to finish an attack. The fail is read
// from the player's health, from the unchanged level number and from enemies that have lost their
// target without dying.
TEST_F(CombatTest, ACompletedEnemyAttackFailsTheLevelAndStopsTheGroup) {
    StartGameAt(1);
    EventCounter events;
    Map()->StartGame();
    ASSERT_TRUE(RunUntil([] { return Player()->playerHp <= 0; }, 30.0f)) << "no attack completed";
    EXPECT_GE(events.hurt, 1);  // the warning came first
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 1);
    for (const auto& e : Group(0)) {
        EXPECT_EQ(e->Target(), nullptr);
        EXPECT_NE(e->CurrentState(), EnemyStateID::DIE);
    }
    // Hits after the fail change nothing, and no further attack comes.
    Group(0).front()->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 100);
    EXPECT_NE(Group(0).front()->CurrentState(), EnemyStateID::DIE);
    // Six more seconds give a group that was still attacking time to strike again; the health must
    // still be exactly 0 afterwards.
    Run(6.0f);
    EXPECT_EQ(Player()->playerHp, 0);
}

// Fills the old level with pending work, reloads in the middle of it and then runs past the
// moments at which that work was due.
TEST_F(CombatTest, NextReloadsTheLevelWithNewModelsAndNothingOfTheOldLevelRuns) {
    StartGameAt(1);
    Map()->StartGame();
    engine::Ref<MapManager> oldMap = Map();
    // The references turn false when their enemies are destroyed, which is what the check after
    // the reload relies on. The model names are copied as strings because they can't be read from
    // the enemies by then.
    std::vector<engine::Ref<EnemyBase>> oldEnemies;
    std::vector<std::string> oldModels;
    for (const auto& group : Map()->enemyGroups)
        for (const auto& e : group) {
            oldEnemies.push_back(e);
            oldModels.push_back(e->name());
        }
    // Reactions and casts that would come due after the reload: a 2 s death, a 1 s shrink, a judgement.
    Group(0)[0]->GetSkillDamage(SkillType::Rock, 10);
    // The second reaction needs a second enemy; a first group of one still leaves the death and
    // the cast pending.
    if (Group(0).size() > 1) Group(0)[1]->SetBlendSkillDamage(BlendSkillType::Rock_Ice, 100);
    Player()->ReleaseNewSkill(static_cast<int>(NewSkillType::Fire), static_cast<int>(NewSkillType::Rock));
    // Half a second is shorter than the delays started above, so they are still waiting when the
    // reload begins.
    Run(0.5f);
    MapManager::Next();
    // MapLoaded() alone could already hold for the old map, which stays until the loop runs;
    // asking first that the old reference is gone makes this wait for the new one.
    ASSERT_TRUE(RunUntil([&] { return !oldMap && MapLoaded(); }, 5.0f));
    for (const auto& e : oldEnemies) EXPECT_FALSE(e);
    EXPECT_EQ(Map()->moveIndex, 0);
    // Nothing was won, so Next plays the stored level 1 again.
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 1);
    std::vector<std::string> newModels;
    for (const auto& group : Map()->enemyGroups)
        for (const auto& e : group) newModels.push_back(e->name());
    EXPECT_EQ(newModels.size(), oldModels.size());
    // The lists are compared in order, so a single enemy with another model is enough to make them
    // differ. The equal sizes above show that it is still the same level.
    EXPECT_NE(newModels, oldModels);
    // The old delayed steps come due now and must touch nothing (AddressSanitizer watches); the new
    // level's enemies stay untouched.
    Run(6.0f);
    // StartGame was not called on the new map and nothing was cast there, so a hit or unlocked
    // enemy would point to a step left over from the old level.
    for (const auto& group : Map()->enemyGroups)
        for (const auto& e : group) {
            EXPECT_FALSE(e->IsHit());
            EXPECT_FALSE(e->IsUnlocked());
        }
    EXPECT_EQ(SkillItemsInFlight(), 0);
}

TEST_F(CombatTest, Skip2LvStoresTheLevelKeepsTheHighestAndRefusesLevelsBelowOne) {
    StartGameAt(2);
    // The highest level is set to 7, above the target 3, so that a jump which wrote its target
    // into both fields would show.
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(2, 7, LevelType::Basic));
    engine::LogCapture log;
    MapManager::Skip2Lv(0);
    EXPECT_TRUE(log.Contains("below 1", engine::LogLevel::Error));
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 2);
    MapManager::Skip2Lv(3);
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 3);
    EXPECT_EQ(MapManager::GetInfoByLevelType().MaxPlayerLv, 7);
    // Taken after the jump on purpose: the reload happens while the loop runs, so Map() still
    // returns the map that is about to go. The same holds for the reference taken after Back2Home.
    engine::Ref<MapManager> old = Map();
    ASSERT_TRUE(RunUntil([&] { return !old && MapLoaded(); }, 5.0f));
    MapManager::Back2Home();  // does not wait for the interstitial
    engine::Ref<MapManager> second = Map();
    ASSERT_TRUE(RunUntil([&] { return !second && MapLoaded(); }, 5.0f));
}

TEST_F(CombatTest, MapInvariantsAreCheckedAtLoad) {
    StartGameAt(1);
    engine::LogCapture log;
    Map()->LoadLv(99);  // no such map: cleanly empty
    EXPECT_TRUE(log.Contains("no level map for level id 99", engine::LogLevel::Error));
    EXPECT_TRUE(Map()->enemyGroups.empty());
    // Starting a map without groups must neither crash nor invent a current group.
    Map()->StartGame();
    Run(1.0f);
    EXPECT_TRUE(Map()->GetCurEnemys().empty());
    for (int id = 1; id <= 5; ++id) {
        // Drops the error of the failed load and the messages of the map before, so that the count
        // of 0 below speaks for this map alone.
        log.Clear();
        Map()->LoadLv(id);
        // The frame comes before the checks, so errors logged during it are counted as well.
        Frame();
        EXPECT_EQ(Map()->enemyGroups.size(), Map()->playerPoints.size()) << "map " << id;
        EXPECT_GE(Map()->enemyGroups.size(), 2u) << "map " << id;
        for (const auto& g : Map()->enemyGroups) EXPECT_FALSE(g.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "map " << id;
    }
}

// Numbers 13 to 19 together should come up once in 13 draws: 9100 / 13 = 700, with 700 / 4 = 175
// allowed either way. An even draw over all 19 numbers would give about 3350 and fail.
TEST_F(CombatTest, ModelNumbersFollowTheTwoStepDraw) {
    int rare = 0;
    std::set<int> seen;
    constexpr int kDraws = 9100;
    for (int i = 0; i < kDraws; ++i) {
        const int k = MapLevelInfo::DrawModelNumber();
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 19);
        seen.insert(k);
        if (k >= 13) ++rare;
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_NEAR(rare, kDraws / 13, kDraws / 13 / 4);
}

}  // namespace

namespace {

// A map with four points for three roots, the middle root without placeholders: checked at load, it
// plays as the two groups it can field, and is won.
TEST_F(CombatTest, AFaultyMapIsLoggedAndPlaysWithoutItsFaults) {
    StartGameAt(1);
    // R1 holds two enemies, R2 none and R3 one, while the points P1 to P4 stand at z 0, 10, 20 and
    // 30. The uneven distances and names make it visible which point was kept for which group.
    const std::string json = R"({"name": "Map_77", "components": [{"type": "MapLevelInfo",
        "EnemyRoots": [{"ref": "R1", "component": "Transform"}, {"ref": "R2", "component": "Transform"},
                       {"ref": "R3", "component": "Transform"}],
        "playerPos": [{"ref": "P1", "component": "Transform"}, {"ref": "P2", "component": "Transform"},
                      {"ref": "P3", "component": "Transform"}, {"ref": "P4", "component": "Transform"}]}],
      "children": [
        {"name": "Ground", "transform": {"localPosition": [0, 0, 15], "localScale": [2, 1, 5]},
         "components": [{"type": "MeshFilter", "primitive": "Plane"}, {"type": "NavMeshSurface"}]},
        {"name": "R1", "transform": {"localPosition": [0, 0, 8]}, "children": [
          {"name": "E1", "components": [{"type": "EnemyBase"}]},
          {"name": "E2", "transform": {"localPosition": [1.5, 0, 0]}, "components": [{"type": "EnemyBase"}]}]},
        {"name": "R2", "transform": {"localPosition": [0, 0, 18]}},
        {"name": "R3", "transform": {"localPosition": [0, 0, 28]}, "children": [
          {"name": "E3", "components": [{"type": "EnemyBase"}]}]},
        {"name": "P1"}, {"name": "P2", "transform": {"localPosition": [0, 0, 10]}},
        {"name": "P3", "transform": {"localPosition": [0, 0, 20]}}, {"name": "P4", "transform": {"localPosition": [0, 0, 30]}}]})";
    engine::Object* map = engine::Resources::BuildAsset("Map_77.json", std::vector<uint8_t>(json.begin(), json.end()),
                                                        engine::GameObject::StaticType());
    ASSERT_NE(map, nullptr);
    // Adopt takes ownership; the raw pointer stays usable below because the object itself doesn't
    // move.
    engine::Resources::Adopt(std::unique_ptr<engine::Object>(map));
    // LoadLv(77) finds the map under this cache key, so no asset file is needed for it.
    ABResourceManager::Instance()->assetCache["Map/Map_77"] = engine::Ref<engine::Object>(map);

    engine::LogCapture log;
    Map()->LoadLv(77);
    // The message counts groups from 1, so group 2 is the root R2.
    EXPECT_TRUE(log.Contains("group 2 has no enemies", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("4 player points for 3 groups", engine::LogLevel::Error));
    ASSERT_EQ(Map()->enemyGroups.size(), 2u);
    ASSERT_EQ(Map()->playerPoints.size(), 2u);
    EXPECT_EQ(Map()->enemyGroups[0].size(), 2u);
    // The empty group takes its own point P2 with it, so R3 keeps P3 and the later groups don't
    // slip to a wrong place. P4, the point without a root, is dropped.
    EXPECT_EQ(Map()->playerPoints[1]->name(), "P3");

    Map()->StartGame();
    // The walk waits for the end of a cast. None runs here, as the enemies are hit directly, so
    // the flag is set by hand.
    Player()->SetIsSkillAnimOver(true);
    for (const auto& e : Group(0)) e->GetSkillDamage(SkillType::Fire, 10);
    ASSERT_TRUE(RunUntil([] { return Map()->moveIndex == 1 && Group(1)[0]->IsUnlocked(); }, 30.0f));
    Group(1)[0]->GetSkillDamage(SkillType::Lightning, 10);
    // The stored level was 1 although map 77 is loaded, so the win raises it to 2: progress
    // follows the stored level and not the id of the map.
    ASSERT_TRUE(RunUntil([] { return MapManager::GetInfoByLevelType().CurSelectLv == 2; }, 5.0f));
}

}  // namespace
