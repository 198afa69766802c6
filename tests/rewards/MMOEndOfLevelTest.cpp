// End of level and rewards: the win screens' diamond rule (a table of cases), the bonus chain with its
// one end callback, the level report, the skin-piece award, rewarded-video progress, and the HUD pieces'
// set-up with the module off.
#include "RewardServerTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLevelBar.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORequestLogin.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOTableLevelDiamond.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"

namespace {

class MMOEndOfLevelTest : public RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        agent.isMMOUser = true;
        agent.configByKey["BonusLevel"] = "";
        MMOAgentManager::Instance()->Init(&agent);
        module = MMOModule::Instance();
    }
    void TearDown() override {
        MMOTableLevelDiamond::ResetForTests();
        MMOTableTask::ResetForTests();
        MMOTableSkin::ResetForTests();
        RewardServerTest::TearDown();
    }
    // Module on, logged in, registered.
    void MakeAccessible() {
        module->EnableMMO(true, false);
        MMORespondLogin login;
        login.orvik_id = "OV1";
        MMOAPIRequestManager::Instance()->SetData(login);
        MMOUserData::Instance()->SetUsername("Neo");
        ASSERT_TRUE(module->IsAccessible());
    }
    int EndGameAt(int level, bool perfect = false) {
        agent.level = level;
        int calls = 0;
        module->EndGame(
            [&calls](bool ok) {
                EXPECT_TRUE(ok);
                ++calls;
            },
            perfect);
        // A bonus or skin-piece pop-up that opened is closed at once, as its buttons would; its close
        // goes on with the chain.
        if (MMOUIManager* manager = module->UIMgr())
            for (std::string_view name : {MMOUINames::UIBonusInstall, MMOUINames::UISkinPiece})
                if (MMOUIBase* form = manager->GetUIByName(name); form && form->IsOpened()) manager->CloseUI(form);
        return calls;
    }

    RecordingAgent agent;
    MMOModule* module = nullptr;
};

TEST_F(MMOEndOfLevelTest, DiamondRewardFollowsTheTargetOfTheLastUnfinishedDiamondTask) {
    MMOTableLevelDiamond::LoadFromText(R"({"mDataList":[{"Level":2,"Diamond":20},{"Level":10,"Diamond":20},
        {"Level":11,"Diamond":50}]})");
    MMOTableTask::LoadFromText(R"({"mDataList":[{"TaskID":101,"TaskType":"GetDiamond","TargetNum":5000}]})");
    // No unfinished diamond task (the module is off, nothing checked): 1000 whatever the level.
    module->EnableMMO(false, true);
    EXPECT_EQ(module->GetRewardDiamondOfLevel(0, 10), 1000);
    MMOUserData::Instance()->GenerateTaskRecord(101);
    struct Case {
        int diamonds, level, reward;
    };
    const Case cases[] = {{4700, 10, 20}, {4790, 10, 10}, {4850, 10, 10}, {4920, 10, 3}, {4960, 10, 1},
                          {4700, 11, 33}, {4770, 2, 20},  {4770, 10, 10}, {0, 99, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diamonds << " diamonds at level " << c.level);
        // The record's own value stays below the target, so the task is unfinished whatever `d` says.
        EXPECT_EQ(module->GetRewardDiamondOfLevel(c.diamonds, c.level), c.reward);
    }
    // Finished: back to 1000.
    MMOUserData::Instance()->SetTaskValue(MMOUserData::Instance()->TaskRecordList().back().RecordKey(), 5000);
    EXPECT_EQ(module->GetRewardDiamondOfLevel(4700, 10), 1000);
}

TEST_F(MMOEndOfLevelTest, ModuleOffEndsAtOnceButTheRewardStepStillReports) {
    module->EnableMMO(false, true);
    const int64_t version = MMOUserData::Instance()->DataVersion();
    EXPECT_EQ(EndGameAt(3), 1);
    module->WatchRVSuccessfully();
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), version);
    agent.calls.clear();
    module->RewardGet(true);
    module->RewardGet(false);
    int reports = 0;
    for (const auto& call : agent.calls) reports += call.find("Get_More") != std::string::npos ||
                                                    call.find("Normal_Get") != std::string::npos;
    EXPECT_EQ(reports, 2);
    Pump(0.1);
    EXPECT_EQ(mServer->RequestCount("setLevel"), 0);
}

TEST_F(MMOEndOfLevelTest, BonusChainEndsOnceReportsTheLevelAndAwardsSkinPieces) {
    MakeAccessible();
    MMOUserData::Instance()->CheckTask();
    MMOUtils::SetRandomSource([](float, float max) { return max; });  // the last skin in the walk order
    agent.configByKey["BonusLevel"] = "10, x,20";
    const MMODataSkin first = MMOTableSkin::Instance()->GetAll().front();
    struct Case {
        int level;
        int pieces;  // added to the first skin of the table
    };
    // Skin-piece levels 3..30 by 3, 35..60 by 5, 70 and on by 10; bonus levels get the install bonus instead.
    const Case cases[] = {{3, 10}, {31, 0}, {33, 0}, {35, 10}, {10, 0}, {20, 0}, {61, 0}, {65, 0}, {70, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int before = MMOUserData::Instance()->GetSkinPieceCount(first.SkinID);
        EXPECT_EQ(EndGameAt(c.level), 1);
        EXPECT_EQ(MMOUserData::Instance()->GetSkinPieceCount(first.SkinID) - before, c.pieces);
    }
    ASSERT_TRUE(WaitFor([this] { return mServer->RequestCount("setLevel") == 9; }));
    Pump(0.05);
    ASSERT_TRUE(mServer->Find(Uid()));
    EXPECT_GT(mServer->Find(Uid())->level, 0);

    // Past the reduce count a drop gives 2 pieces; at the max count no pop-up and no pieces.
    MMOUserData::Instance()->AddSkinPieceCount(first.SkinID, first.ReduceCount);
    const int atReduce = MMOUserData::Instance()->GetSkinPieceCount(first.SkinID);
    EXPECT_EQ(EndGameAt(6), 1);
    EXPECT_EQ(MMOUserData::Instance()->GetSkinPieceCount(first.SkinID), atReduce + 2);
}

TEST_F(MMOEndOfLevelTest, ASkinDrawOnNoWeightShowsNothingAndTheChainEnds) {
    MakeAccessible();
    MMOTableSkin::LoadFromText(R"({"mDataList":[{"SkinID":4,"MaxCount":10,"Ratio":0},{"SkinID":5,"MaxCount":10,"Ratio":0}]})");
    EXPECT_EQ(EndGameAt(3), 1);
    EXPECT_EQ(MMOUserData::Instance()->GetSkinPieceCount(4), 0);
    EXPECT_EQ(MMOUserData::Instance()->GetSkinPieceCount(5), 0);
    EXPECT_FALSE(module->IsOn());
}

TEST_F(MMOEndOfLevelTest, DailyLevelAndRewardedVideoProgress) {
    MakeAccessible();
    MMOTableTask::LoadFromText(R"({"mDataList":[{"TaskID":1,"TaskType":"DailyLevel","TargetNum":2},
        {"TaskID":2,"TaskType":"WatchRV","TargetNum":5},{"TaskID":3,"TaskType":"DailyAds","TargetNum":5},
        {"TaskID":4,"TaskType":"RiseRank","InitialMin":100,"InitialMax":100}]})");
    for (int id : {1, 2, 3, 4}) MMOUserData::Instance()->GenerateTaskRecord(id);
    auto value = [](int index) {
        const auto& r = MMOUserData::Instance()->TaskRecordList()[static_cast<size_t>(index)];
        return MMOUserData::Instance()->GetTaskValue(r.RecordKey());
    };
    EndGameAt(1);
    EndGameAt(2);
    EXPECT_EQ(value(0), 2);
    MMOUserData::Instance()->FinishTaskRecord(MMOUserData::Instance()->TaskRecordList()[0]);
    EndGameAt(4);
    EXPECT_EQ(value(0), 2);  // a daily-level task finished today stops the count
    module->WatchRVSuccessfully();
    module->WatchRVSuccessfully();
    EXPECT_EQ(value(1), 2);
    EXPECT_EQ(value(2), 2);
    EXPECT_EQ(value(3), 200);
}

TEST_F(MMOEndOfLevelTest, HudPiecesAreSetUpWhenHandedInAndHiddenWithTheModuleOff) {
    module->EnableMMO(false, true);
    const auto* tpl = engine::Resources::Load<engine::GameObject>(MMOBtns::HudTemplatePath);
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* hud = engine::Instantiate(tpl);
    auto* btns = hud->GetComponentInChildren<MMOBtns>(true);
    auto* bar = hud->GetComponentInChildren<MMOLevelBar>(true);
    module->SetMMOUI(btns, bar);
    EXPECT_FALSE(btns->IsShown());
    EXPECT_FALSE(bar->IsShown());

    MakeAccessible();
    module->SetMMOUI(btns, bar);
    EXPECT_TRUE(btns->IsShown());
    EXPECT_TRUE(bar->IsShown());
}

}  // namespace
