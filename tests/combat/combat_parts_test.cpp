// The casting controller's tables and aim, the hand effects, the jet's division, the enemy's re-armed
// agent and the element unlock after a win.
#include "CombatFixture.h"
#include "combat/BlendSkill_Jet.h"
#include "combat/HandMagicShow.h"
#include "combat/MagicItem.h"
#include "combat/SkillProgress.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/ui/Text.h"
#include "sdk/ORXSDKCallback.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs on the plain engine fixture without a combat scene: the tests build the one component they
// need and set its fields by hand. Tests that need a map or its enemies use CombatTest instead.
class CombatPartsTest : public EngineTest {};

// Elements are numbered 1 to 6, and the numbers 0 and 7 on either side must give an empty list.
TEST_F(CombatPartsTest, PartnerTableAndBlendNumbers) {
    GameObject* go = GameObject::Create("Player");
    auto* p = go->AddComponent<PlayerLogic>();
    p->Init();
    EXPECT_EQ(p->GetMatchingSkillType(6), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(p->GetMatchingSkillType(0).empty());
    EXPECT_TRUE(p->GetMatchingSkillType(7).empty());
    // A caller may change the list it received; the table must answer as before.
    auto copy = p->GetMatchingSkillType(1);
    copy.push_back(4);
    EXPECT_EQ(p->GetMatchingSkillType(1), (std::vector<int>{2, 3, 6}));
    // Partnership has to hold both ways, and each pair must name a blend. For example 6 lists 5,
    // so 5 must list 6, and the pair's number 56 must be a named BlendSkillType. A new entry on
    // one side alone fails here.
    for (const auto& [key, partners] : p->blendPartners)
        for (int other : partners) {
            const auto back = p->GetMatchingSkillType(other);
            EXPECT_NE(std::find(back.begin(), back.end(), key), back.end()) << key << " and " << other;
            EXPECT_FALSE(engine::EnumName(static_cast<BlendSkillType>(PlayerLogic::GetBlendMagic(key, other))).empty());
        }
    // The smaller element gives the tens digit whatever the order of the arguments, so 2 with 1 is
    // 12 and 6 with 5 is 56.
    EXPECT_EQ(PlayerLogic::GetBlendMagic(2, 1), 12);
    EXPECT_EQ(PlayerLogic::GetBlendMagic(6, 5), 56);
    EXPECT_EQ(PlayerLogic::GetBlendMagic(3, 3), 33);
}

struct AimCase {
    float base, value, expected;
};

class AimClampTest : public CombatPartsTest, public ::testing::WithParamInterface<AimCase> {};

// The result is an angle beside the base, not one folded into 0 to 360. With base 330, the value
// 20 counts as 380, 50 to the right, and is cut to 330 + 45 = 375. Folding it back to 15 would
// make the body turn the long way round.
TEST_P(AimClampTest, YawIsClampedAroundThePointContinuouslyAcrossTheSeam) {
    auto* p = GameObject::Create("Player")->AddComponent<PlayerLogic>();
    p->bodyBaseAngles = {0, GetParam().base, 0};
    EXPECT_NEAR(p->ClampMouseX(GetParam().value), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AimClampTest,
                         ::testing::Values(AimCase{0, 410, 45},     // 350 + 60 normalises to 50, clamps to 45
                                           AimCase{0, 350, -10},    // just left of the seam
                                           AimCase{90, 140, 135},   // no seam near: plain clamp
                                           AimCase{330, 10, 370},   // past 360 seen as 10: still beside 330
                                           AimCase{330, 20, 375},   // and clamped at its right limit
                                           AimCase{330, 300, 300},  // left of the point
                                           AimCase{10, 355, -5}));  // left across the seam from 10

TEST_F(CombatPartsTest, PitchNormalisesBelowZero) {
    auto* p = GameObject::Create("Player")->AddComponent<PlayerLogic>();
    // 356 is the same pitch as -4 and lies within the limits, while 60 is cut to 45. Without the
    // normalising step 356 would be cut to 45 too.
    EXPECT_NEAR(p->ClampMouseY(356), -4, 1e-4f);
    EXPECT_NEAR(p->ClampMouseY(60), 45, 1e-4f);
}

// ShowMagic counts elements from 1 and the list from 0, so element 3 is index 2. The picked one
// starts at scale 0 and has reached 1 after 0.52 s.
TEST_F(CombatPartsTest, HandShowsThePickedElementGrowingInAndHidesTheOthers) {
    GameObject* hand = GameObject::Create("Hand");
    auto* show = hand->AddComponent<HandMagicShow>();
    for (int i = 0; i < 6; ++i) show->magicList.emplace_back(GameObject::Create("E" + std::to_string(i), hand));
    show->ShowMagic(3);
    EXPECT_EQ(show->curMagicIndex, 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(show->magicList[i]->activeSelf(), i == 2);
    EXPECT_NEAR(show->magicList[2]->transform()->localScale().x, 0, 1e-4f);
    engine::Engine::RunFor(0.52f, 0.02f);
    EXPECT_NEAR(show->magicList[2]->transform()->localScale().x, 1, 1e-3f);
    show->SetCurMagicActive(false, 0.5f);
    // Slightly longer than the 0.5 s passed above, so the delayed hiding has surely come due.
    engine::Engine::RunFor(0.56f, 0.02f);
    EXPECT_FALSE(show->magicList[2]->activeSelf());
    // Element 0 stands for none: all entries are hidden, but curMagicIndex keeps the last pick
    // instead of becoming -1.
    show->ShowMagic(0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(show->magicList[i]->activeSelf());
    EXPECT_EQ(show->curMagicIndex, 2);
}

// The first two numbers go in, the stream's length and its total damage; the last two are
// expected, the number of projectiles that hurt and the damage of one.
struct JetCase {
    int items, damage, hitItems, perHit;
};

class JetDivisionTest : public CombatPartsTest, public ::testing::WithParamInterface<JetCase> {};

// ReleaseSkill overwrites skillDamage: it holds the total before the call and the damage of one
// hit after it.
TEST_P(JetDivisionTest, DamageIsDividedOverTheStream) {
    auto* jet = GameObject::Create("Jet")->AddComponent<BlendSkill_Jet>();
    jet->gushItemNum = GetParam().items;
    jet->skillDamage = GetParam().damage;
    jet->ReleaseSkill();
    EXPECT_EQ(jet->hitItemNum, GetParam().hitItems);
    EXPECT_EQ(jet->skillDamage, GetParam().perHit);
    EXPECT_TRUE(jet->isReleasing);
}

// Hits times damage per hit must not exceed the total. 30 projectiles with 240 give 24 hits of 10,
// and 5 with 10 give 5 hits of 2. With 100 over 24 hits the whole-number division gives 4, so 96
// is dealt and 4 is lost. A stream of one carries all 7.
INSTANTIATE_TEST_SUITE_P(Cases, JetDivisionTest,
                         ::testing::Values(JetCase{30, 240, 24, 10}, JetCase{10, 80, 8, 10}, JetCase{5, 10, 5, 2},
                                           JetCase{25, 21, 21, 1}, JetCase{30, 100, 24, 4}, JetCase{1, 7, 1, 7}));

TEST_F(CombatPartsTest, AStreamOfZeroProjectilesIsRefusedWithALoggedError) {
    engine::LogCapture log;
    GameObject* go = GameObject::Create("Jet");
    engine::Ref<GameObject> ref(go);
    auto* jet = go->AddComponent<BlendSkill_Jet>();
    jet->gushItemNum = 0;
    jet->skillDamage = 240;
    jet->ReleaseSkill();
    EXPECT_FALSE(jet->isReleasing);
    EXPECT_TRUE(log.Contains("zero projectiles", engine::LogLevel::Error));
    // The refused jet destroys its own object, which takes effect as frames run, so the reference
    // is checked after two of them.
    engine::Engine::RunFrames(2, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(CombatTest, EnemyRefusedBeforeTheMeshWalksOnceItIsThere) {
    StartGameAt(1);
    engine::NavMesh::Clear();  // the agents are off any mesh: every destination is refused
    Map()->StartGame();
    EnemyBase* e = Group(0)[0].get();
    const Vector3 start = e->transform()->position();
    Run(1.0f);
    EXPECT_LT(Vector3::Distance(e->transform()->position(), start), 1e-3f);
    EXPECT_EQ(e->CurrentState(), EnemyStateID::IDLE);
    // StartGame is not called again: the enemy has to ask for its path anew by itself once a mesh
    // exists.
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    Run(1.0f);
    EXPECT_GT(Vector3::Distance(e->transform()->position(), start), 0.5f);
}

TEST_F(CombatTest, AWinUnlocksTheNextElementByLevel) {
    // Rock opens at level 3, so winning level 2 is the step that unlocks it.
    StartGameAt(2);
    GameObject* button = GameObject::Create("Rock");
    auto* item = button->AddComponent<MagicItem>();
    GameObject* lock = GameObject::Create("Lock", button);
    item->text_Lock = GameObject::Create("Label", lock)->AddComponent<engine::Text>();
    item->Init(SkillType::Rock);
    EXPECT_TRUE(item->IsLocked());
    EXPECT_EQ(item->text_Lock->text(), "Lv.3");

    Map()->StartGame();
    const size_t groups = Map()->enemyGroups.size();
    for (size_t g = 0; g < groups; ++g) {
        // Waits for the walk as well as the index: the next group counts as ready once its first
        // enemy is unlocked.
        ASSERT_TRUE(RunUntil([&] { return Map()->moveIndex == static_cast<int>(g) && Group(g)[0]->IsUnlocked(); }, 20.0f));
        Player()->SetIsSkillAnimOver(true);  // no cast runs: the walk starts at the group's last death
        for (const auto& e : Group(g)) e->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 1);
        Frame();
    }
    ASSERT_TRUE(RunUntil([] { return MapManager::GetInfoByLevelType().CurSelectLv == 3; }, 5.0f));
    // The button is initialised again so that it reads the progress stored by the win.
    item->Init(SkillType::Rock);
    EXPECT_FALSE(item->IsLocked());
    float progress = 0;
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(static_cast<int>(SkillType::Rock), progress));
    EXPECT_FLOAT_EQ(progress, 100);

    // The win form's bar filled to 100 starts the next element.
    GameObject* bar = GameObject::Create("Bar");
    auto* pro = bar->AddComponent<SkillProgress>();
    pro->Img_Pro = GameObject::Create("Fill", bar)->AddComponent<engine::Image>();
    pro->Tex_Pro = GameObject::Create("Text", bar)->AddComponent<engine::Text>();
    pro->SetData(3);
    pro->SetPro(100, 0.5f);
    // The fill takes 0.5 s, and the stored progress is checked after it has ended. Element 3 being
    // full must have created a record for element 4 that starts at 0.
    Run(0.6f);
    EXPECT_EQ(pro->Tex_Pro->text(), "100%");
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(4, progress));
    EXPECT_FLOAT_EQ(progress, 0);
}

// A back-end whose rewarded videos are always watched to the end.
class RewardingBackEnd : public ORXNativeInterfaceDefault {
public:
    using ORXNativeInterfaceDefault::showRewardAd;
    // Reports a fully watched video from inside the call itself, so the reward doesn't depend on a
    // device or on an advertisement being available.
    void showRewardAd(const std::string&, int) override { ORXSDKCallback::RunRewardCallback(true); }
};

TEST_F(CombatTest, AnEarnedTryUseOpensALockedElementForTheLevel) {
    StartGameAt(1);
    // The back-end is shared by the whole process, so the previous one is kept and put back at the
    // end for the tests that follow.
    auto previous = ORXNativeInterface::SetInstance(std::make_shared<RewardingBackEnd>());
    GameObject* button = GameObject::Create("Wind");
    auto* item = button->AddComponent<MagicItem>();
    GameObject* lock = GameObject::Create("Lock", button);
    item->text_Lock = GameObject::Create("Label", lock)->AddComponent<engine::Text>();
    item->Btn_LockTryUse = GameObject::Create("TryUse", lock)->AddComponent<engine::Button>();
    item->Init(SkillType::Wind);
    ASSERT_TRUE(item->IsLocked());
    item->ADTryUse();
    Run(3.0f);  // the no-device back-end grants the reward
    EXPECT_FALSE(item->IsLocked());
    float progress = 0;
    // The try lasts for the level and must not count as acquiring the element: either there is no
    // record or its progress is below 100.
    EXPECT_FALSE(UserInfo::GetAcquiredMagic(static_cast<int>(SkillType::Wind), progress) && progress >= 100);
    EXPECT_FALSE(item->Btn_LockTryUse->gameObject()->activeSelf());
    ORXNativeInterface::SetInstance(previous);
}

TEST_F(CombatPartsTest, ProgressTextRoundsHalvesToEven) {
    // A half goes to the even neighbour, so 12.5 becomes 12 where std::round would give 13, and
    // 37.5 becomes 38.
    EXPECT_EQ(SkillProgress::RoundHalfEven(12.5f), 12);
    EXPECT_EQ(SkillProgress::RoundHalfEven(37.5f), 38);
    EXPECT_EQ(SkillProgress::RoundHalfEven(45.2f), 45);
}

}  // namespace
