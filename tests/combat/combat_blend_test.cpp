// Each of the nine blends, released by the casting controller at the first group of level 1, kills the
// whole group through its own reaction; a blend without a row or effect still ends the group.
#include "CombatFixture.h"
#include "combat/BlendSkillConfig.h"
#include "common/NewSkillType.h"
#include "combat/NewSkillBase.h"
#include "combat/RagdollTool.h"
#include "engine/core/Log.h"

namespace {

// Level 1 is started for real through CombatTest, its enemies are hit either by the player's
// casting or by direct calls on an enemy, and the fixed-step loop runs until the reactions have
// played out. Map()->StartGame() has to come before the hits that should count, since a group that
// is still locked ignores them. Two tables, one of blends and one of single elements, hold the
// expected outcome of each reaction; the remaining tests cover faulty data, repeated hits and the
// shortcut casts.
struct BlendCase {
    NewSkillType left, right;
    BlendSkillType blend;
    // The blend streams for a while, so the test has to keep it going and turn the aim across the
    // group.
    bool jet;
    bool greyAtHit;  // the reaction greys the body at the hit (before DIE)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BlendCase. Failures then show the blend's name instead of raw bytes.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << engine::EnumName(c.blend); }

// CombatTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BlendReactionTest : public CombatTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendReactionTest, TheBlendKillsItsGroup) {
    const BlendCase c = GetParam();
    StartGameAt(1);
    Map()->StartGame();
    int deaths = 0;
    // Registered before the cast so that no death is missed. The total is later compared with the
    // group size, which also exposes an enemy that reports its death twice.
    for (const auto& e : Group(0)) e->DelDieCallback.Add([&deaths](EnemyBase*) { ++deaths; });
    // The order of the hands need not follow the blend's name: Rock on the left and Fire on the
    // right give Fire_Rock.
    EXPECT_EQ(PlayerLogic::GetBlendMagic(static_cast<int>(c.left), static_cast<int>(c.right)), static_cast<int>(c.blend));
    Player()->ReleaseNewSkill(static_cast<int>(c.left), static_cast<int>(c.right));
    if (c.jet) {
        Run(1.05f);
        EXPECT_TRUE(Player()->CenterPos->GetComponentInChildren<NewSkillBase>() != nullptr);  // the jet streams from the casting point
        // At 0.02 s a step this is about 125 frames, turning from 20 degrees on one side of the
        // current facing to nearly 20 on the other, then back to where it began.
        SweepAim(2.5f, -20, 20);
    }
    // Has to be observed while the loop runs: every body is grey once dead, so a look afterwards
    // could not tell when it turned.
    bool greyBeforeDeath = false;
    ASSERT_TRUE(RunUntil([&] {
        // Latches on the first enemy seen hit, grey and not yet dead; one such frame is enough.
        for (const auto& e : Group(0))
            if (e->IsHit() && e->CurrentState() != EnemyStateID::DIE && e->Ragdoll()->IsGrey()) greyBeforeDeath = true;
        return GroupDead(0);
    }, 8.0f)) << "the group outlived " << engine::EnumName(c.blend);
    EXPECT_EQ(deaths, static_cast<int>(Group(0).size()));
    EXPECT_EQ(greyBeforeDeath, c.greyAtHit);
    for (const auto& e : Group(0)) {
        EXPECT_TRUE(e->Ragdoll()->IsGrey());
        EXPECT_FALSE(e->Agent()->isActiveAndEnabled());
    }
    EXPECT_EQ(Player()->playerHp, 1);
}

// Grey before death does not depend on streaming: Rock_Ice and Water_Wind have it without a jet.
// The lambda names each test after its blend, and test names must be unique, so a blend can appear
// in one row only.
INSTANTIATE_TEST_SUITE_P(
    NineBlends, BlendReactionTest,
    ::testing::Values(BlendCase{NewSkillType::Fire, NewSkillType::Lightning, BlendSkillType::Fire_Lightning, false, false},
                      BlendCase{NewSkillType::Rock, NewSkillType::Fire, BlendSkillType::Fire_Rock, false, false},
                      BlendCase{NewSkillType::Fire, NewSkillType::Wind, BlendSkillType::Fire_Wind, true, true},
                      BlendCase{NewSkillType::Ice, NewSkillType::Lightning, BlendSkillType::Lightning_Ice, false, false},
                      BlendCase{NewSkillType::Lightning, NewSkillType::Wind, BlendSkillType::Lightning_Wind, false, false},
                      BlendCase{NewSkillType::Rock, NewSkillType::Ice, BlendSkillType::Rock_Ice, false, true},
                      BlendCase{NewSkillType::Water, NewSkillType::Rock, BlendSkillType::Rock_Water, true, true},
                      BlendCase{NewSkillType::Ice, NewSkillType::Water, BlendSkillType::Ice_Water, true, true},
                      BlendCase{NewSkillType::Wind, NewSkillType::Water, BlendSkillType::Water_Wind, false, true}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(engine::EnumName(info.param.blend)); });

TEST_F(CombatTest, BlendHitWithoutARowOrWithoutAnEffectStillKills) {
    StartGameAt(1);
    Map()->StartGame();
    auto* table = dynamic_cast<BlendSkillConfig*>(GameController::Instance()->BlendSkillConfigData());
    ASSERT_NE(table, nullptr);
    // Must exist before the hit, whose error line it is to catch.
    engine::LogCapture log;
    // No row: an error line and death at once.
    EnemyBase* a = Group(0)[0].get();
    a->SetBlendSkillDamage(static_cast<BlendSkillType>(14), 0);
    EXPECT_TRUE(log.Contains("no blend row", engine::LogLevel::Error));
    EXPECT_EQ(a->CurrentState(), EnemyStateID::DIE);
    // A row whose effect is missing: the reaction and the death go on.
    if (Group(0).size() > 1) {
        // Edits the table the running game uses, so the effect is gone for every later Fire_Wind
        // hit in this test.
        for (auto& row : table->blendSkillInfos)
            if (row.skillType == BlendSkillType::Fire_Wind) row.impactFX = nullptr;
        EnemyBase* b = Group(0)[1].get();
        b->SetBlendSkillDamage(BlendSkillType::Fire_Wind, 0);
        // Fire_Wind shows its reaction before death, so DIE is checked after some time and not
        // straight after the call.
        Run(1.1f);
        EXPECT_EQ(b->CurrentState(), EnemyStateID::DIE);
    }
}

TEST_F(CombatTest, TwoHitsInOneFrameCountOnceAndLockedGroupsIgnoreHits) {
    StartGameAt(1);
    // Taken from the second group and hit before StartGame, so the hit must leave no mark.
    EnemyBase* locked = Group(1)[0].get();
    locked->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 100);
    EXPECT_FALSE(locked->IsHit());
    Map()->StartGame();
    EnemyBase* e = Group(0)[0].get();
    int deaths = 0;
    e->DelDieCallback.Add([&deaths](EnemyBase*) { ++deaths; });
    e->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 0);
    // No frame passes between the three calls. The first hit decides, and neither a larger second
    // argument nor another kind of hit adds a death.
    e->SetBlendSkillDamage(BlendSkillType::Fire_Rock, 1000);
    e->GetSkillDamage(SkillType::Fire, 10);
    Run(3.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Map()->deadCount, 1);
}

}  // namespace

namespace {

struct ElementCase {
    SkillType type;
    float dieAfter;  // seconds from the hit to DIE
    // Whether the body is more than 2.5 units above its starting height when the death is checked.
    bool rises;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << engine::EnumName(c.type); }

class ElementReactionTest : public CombatTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementReactionTest, TheElementHitEndsInDeathOnTime) {
    const ElementCase c = GetParam();
    StartGameAt(1);
    Map()->StartGame();
    EnemyBase* e = Group(0)[0].get();
    const float y = e->transform()->position().y;
    e->GetSkillDamage(c.type, 10);
    EXPECT_TRUE(e->IsHit());
    // A time of 0 means that the hit call itself kills, with no frame in between. There is no
    // flight to measure, so the test ends here.
    if (c.dieAfter <= 0) {
        EXPECT_EQ(e->CurrentState(), EnemyStateID::DIE);
        return;
    }
    // Brackets the death: for a time of 2 the enemy must still be alive at about 1.9 s and dead at
    // about 2.1 s.
    Run(c.dieAfter - 0.1f);
    EXPECT_NE(e->CurrentState(), EnemyStateID::DIE);
    Run(0.2f);
    EXPECT_EQ(e->CurrentState(), EnemyStateID::DIE);
    // Comparing the two booleans checks both directions: an enemy that should stay down fails the
    // test if it rises.
    EXPECT_EQ(e->transform()->position().y > y + 2.5f, c.rises);
}

// An ultra form need not react like its plain one: Fire kills at once but Fireultra after 2 s, and
// Ice stays down while Iceultra lifts. Max is hit too and has a time of its own, 1 s.
INSTANTIATE_TEST_SUITE_P(
    Elements, ElementReactionTest,
    ::testing::Values(ElementCase{SkillType::Fire, 0, false}, ElementCase{SkillType::Lightning, 0, false},
                      ElementCase{SkillType::Rock, 2, false}, ElementCase{SkillType::Ice, 2, false},
                      ElementCase{SkillType::Water, 2, true}, ElementCase{SkillType::Wind, 2, true},
                      ElementCase{SkillType::Fireultra, 2, false}, ElementCase{SkillType::Lightningultra, 0, false},
                      ElementCase{SkillType::Rockultra, 2, false}, ElementCase{SkillType::Iceultra, 2, true},
                      ElementCase{SkillType::Waterultra, 2, true}, ElementCase{SkillType::Windultra, 2, true},
                      ElementCase{SkillType::Max, 1, false}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return std::string(engine::EnumName(info.param.type)); });

TEST_F(CombatTest, KeyboardShortcutsReleaseTheSingleElementSkills) {
    StartGameAt(1);
    Map()->StartGame();
    engine::LogCapture log;
    // The first argument goes to the left hand and the second to the right, as the check of
    // leftSkill shows.
    Player()->ReleaseSkillMagic_1(static_cast<int>(SkillType::Wind), static_cast<int>(SkillType::Fire));
    ASSERT_TRUE(Player()->leftSkill);
    ASSERT_TRUE(Player()->rightSkill);
    EXPECT_EQ(Player()->leftSkill->skillType, SkillType::Wind);
    Run(0.6f);  // both shots released, each carrying its projectile
    EXPECT_GE(SkillItemsInFlight(), 2);
    Player()->ReleaseSkillMagic_2(static_cast<int>(SkillType::Windultra));
    ASSERT_TRUE(Player()->ultraSkill);
    Run(1.0f);
    EXPECT_GE(SkillItemsInFlight(), 3);  // the gush streams
    EXPECT_FALSE(log.Contains("no skill template", engine::LogLevel::Error));
    bool over = false;
    // Added only after the ultra cast has run for a second, so only an end that comes later sets
    // the flag.
    Player()->DelSkillOver.Add([&over] { over = true; });
    Run(4.0f);
    EXPECT_TRUE(over);
}

}  // namespace
