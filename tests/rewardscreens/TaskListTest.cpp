// The hub's task list against the loopback service: rows, progress and badges from the records, the
// redeem chain (diamonds taken once, never below zero), the video button and the rank query.
#include <string>
#include <vector>

#include "RewardScreensTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUITop.h"
#include "rewards/MMOUserData.h"
#include "rewards/ResBar.h"
#include "rewards/ResShower.h"

namespace {

// The tests steer the list through the player's task records: they change a record, let the list
// read it by LoadData or by opening the hub afterwards, then look up the row by its TaskID.
// OpenTasks has to come before the helpers that read rows, since it sets the list pointer they
// use. Redeeming and videos go through the buttons or the list's and module's own calls, and the
// results are compared with the records, the agent's balance and the texts on screen.
class TaskListTest : public RewardScreensTest {
protected:
    void OpenTasks() {
        module->Enter(0);
        RunFrames(0.4f);
        ASSERT_TRUE(Open<MMOUIMain>());
        list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
        ASSERT_NE(list, nullptr);
    }
    // Null and inactive cells are skipped, so the size of the result is the number of visible rows
    // and not the number of cells the list holds.
    std::vector<MMOTaskCell*> Shown() const {
        std::vector<MMOTaskCell*> out;
        for (MMOTaskCell* c : list->Cells())
            if (c && c->gameObject()->activeSelf()) out.push_back(c);
        return out;
    }
    static std::string Progress(MMOTaskCell* c) {
        return TextOf(c->gameObject()->FindChild("Normal/ProgressBg/TxtProgress")->GetComponent<engine::Text>());
    }
    static float Fill(MMOTaskCell* c) {
        return c->gameObject()->FindChild("Normal/ProgressBg/ImgProgress")->GetComponent<engine::Image>()->fillAmount();
    }
    static bool Active(MMOTaskCell* c, const char* path) { return c->gameObject()->FindChild(path)->activeSelf(); }
    // Matches the record a cell shows now, so a row that moved along its chain is found under its
    // new ID and null under the old one. The tests use that null as proof that a task has left the
    // list.
    MMOTaskCell* CellOf(int taskID) const {
        for (MMOTaskCell* c : Shown())
            if (c->Record().TaskID == taskID) return c;
        return nullptr;
    }
    // Writes to the record alone; a list that is already open is brought up to date by a LoadData
    // call afterwards.
    static void SetValue(int taskID, int value) {
        auto data = MMOUserData::Instance();
        for (const MMOTaskRecord& r : data->TaskRecordList())
            if (r.TaskID == taskID) data->SetTaskValue(r.RecordKey(), value);
    }
    // Stops at the first match, so the loop does not go on over the records after one of them was
    // changed.
    static void Modify(int fromID, int toID) {
        auto data = MMOUserData::Instance();
        for (const MMOTaskRecord& r : data->TaskRecordList())
            if (r.TaskID == fromID) {
                data->ModifyTaskRecord(r.RecordID, toID);
                return;
            }
    }
    MMOTaskList* list = nullptr;
};

TEST_F(TaskListTest, RowsShowTheRecordsProgressBadgesAndButtons) {
    LogIn();
    OpenTasks();
    // The daily reward and the invitation task have widgets of their own.
    ASSERT_EQ(Shown().size(), 3u);
    // The video row leads although its ID is the highest of the three, so the order does not
    // follow the IDs.
    EXPECT_EQ(Shown()[0]->Record().TaskID, 202);
    MMOTaskCell* video = CellOf(202);
    MMOTaskCell* diamond = CellOf(101);
    MMOTaskCell* level = CellOf(201);
    ASSERT_TRUE(video && diamond && level);
    EXPECT_EQ(Progress(video), "0/3");
    EXPECT_TRUE(video->WatchAdButton()->gameObject()->activeSelf());
    EXPECT_FALSE(video->RedeemButton()->gameObject()->activeSelf());
    EXPECT_TRUE(level->RedeemButton()->gameObject()->activeSelf());  // shown while unfinished
    EXPECT_TRUE(Active(diamond, "BadgeOther"));
    EXPECT_FALSE(Active(diamond, "Badge5000"));
    EXPECT_EQ(TextOf(diamond->gameObject()->FindChild("TxtReward")->GetComponent<engine::Text>()),
              MMOTaskCell::PrizeText(200));
    Snapshot("hub_task_list");

    // A finished row: redeem button, finished mark.
    SetValue(201, 10);
    list->LoadData();
    // The cell pointer was taken before the reload, so this also expects the same cell to go on
    // showing task 201.
    EXPECT_TRUE(Active(level, "Normal/GobRedeemOK"));
    EXPECT_FLOAT_EQ(Fill(level), 1.0f);
}

TEST_F(TaskListTest, PrizeTextPadsShortAndNegativePrizes) {
    engine::Frontend::PublishScreenSize(540, 960);
    const std::string sep = MMOLangText::Get(MMOTaskCell::PrizeSeparatorKey);
    struct Case {
        int prize;
        std::string shown;
    };
    // The last two digits go behind the separator and at least one digit stays in front: 5 gives 0
    // and 05. For -5 the integer quotient is 0 and has no sign, so the minus must be added
    // separately; for -1234 the remainder must lose its own sign to give -12 and 34.
    const Case cases[] = {{5000, "50" + sep + "00"}, {12345, "123" + sep + "45"}, {100, "1" + sep + "00"},
                          {5, "0" + sep + "05"},     {0, "0" + sep + "00"},       {-5, "-0" + sep + "05"},
                          {-1234, "-12" + sep + "34"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        EXPECT_EQ(MMOTaskCell::PrizeText(c.prize), c.shown);
    }
}

TEST_F(TaskListTest, RedeemingADiamondTaskTakesTheDiamondsOnceAndMovesAlongTheChain) {
    LogIn();
    // Set before the hub opens; taking the target of 5000 from 5200 must leave 200 in the agent
    // and on the top bar.
    agent.diamond = 5200;
    OpenTasks();
    SetValue(101, 5000);
    list->LoadData();
    MMOTaskCell* diamond = CellOf(101);
    ASSERT_NE(diamond, nullptr);
    ASSERT_TRUE(Tap(diamond->RedeemButton()));
    EXPECT_EQ(agent.diamond, 200);
    ResShower* shower = Form<MMOUITop>()->DiamondBar()->Shower();
    EXPECT_EQ(shower->Count(), 200);
    EXPECT_EQ(TextOf(shower->ChangeText()), "-5000");
    EXPECT_EQ(CellOf(101), nullptr);
    MMOTaskCell* next = CellOf(102);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Record().RewardNum, 200);  // the prize stays with the record
    // The record moved from 101 to 102 in place, so the number of rows is unchanged.
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(TaskListTest, ADiamondTaskIsNotRedeemedWhenTheBalanceFellBelowItsTarget) {
    LogIn();
    // The record below says 5000 while the agent holds 3000, so the redeem has to check the live
    // balance and not just the record.
    agent.diamond = 3000;
    OpenTasks();
    SetValue(101, 5000);  // finished by its record, but diamonds were spent since
    list->LoadData();
    ASSERT_TRUE(Tap(CellOf(101)->RedeemButton()));
    EXPECT_EQ(agent.diamond, 3000);
    // Rules out even a write of the same balance, which the value check above could not notice.
    EXPECT_EQ(agent.Count("SetDiamond"), 0);
    EXPECT_NE(CellOf(101), nullptr);
}

TEST_F(TaskListTest, UnfinishedRedeemChangesNothingAndTheLastRowOfAChainIsRemoved) {
    LogIn();
    OpenTasks();
    // A copy by value, so the comparison after the tap is against the old state and not against
    // the live list.
    const auto before = MMOUserData::Instance()->TaskRecordList();
    ASSERT_TRUE(Tap(CellOf(201)->RedeemButton()));
    EXPECT_EQ(MMOUserData::Instance()->TaskRecordList(), before);

    // A chain's closing row has no next row: redeeming it removes the record.
    Modify(201, 231);
    list->LoadData();
    ASSERT_EQ(Shown().size(), 3u);
    MMOTaskCell* final = CellOf(231);
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(Active(final, "Final"));
    EXPECT_FALSE(Active(final, "Normal"));
    list->Redeem(final->Index);
    // Three rows become two, unlike a step to a next task, which keeps the count.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(CellOf(231), nullptr);
}

TEST_F(TaskListTest, WatchButtonAsksForTheTaskVideoAndASuccessfulVideoRefreshesTheRows) {
    LogIn();
    OpenTasks();
    const int shownBefore = agent.Count("LogEvent");
    ASSERT_TRUE(Tap(CellOf(202)->WatchAdButton()));
    EXPECT_EQ(agent.lastRVPlacement, MMOTaskList::RVPlacement);
    // Reports the success straight to the module; the callback held by the agent stays unanswered.
    // One video moves the row from 0/3 to 1/3.
    module->WatchRVSuccessfully();
    EXPECT_EQ(Progress(CellOf(202)), "1/3");
    EXPECT_GT(agent.Count("LogEvent"), shownBefore);  // the button-shown report of the refreshed row
}

TEST_F(TaskListTest, RankRowTakesItsRankFromTheService) {
    LogIn();
    // The records are changed before the hub opens, so its first load already shows the rank task
    // and no LoadData is needed.
    Modify(202, 222);
    SetValue(222, 1500);
    OpenTasks();
    MMOTaskCell* rank = CellOf(222);
    ASSERT_NE(rank, nullptr);
    // Waits for the text as well as the request, since the request is counted before its answer
    // has reached the row. The cell is looked up anew on each poll.
    ASSERT_TRUE(WaitFor([this] { return mServer->RequestCount("queryRank") >= 1 && Progress(CellOf(222)) == MMOLangText::GetFormat(MMOTaskCell::RankFormatKey, {"1"}); }));
    // Rank 1 gives 0.9995, just short of a full bar; the tolerance of 0.0001 is tight enough to
    // tell the two apart.
    EXPECT_NEAR(Fill(CellOf(222)), 1999.0f / 2000.0f, 1e-4);
    EXPECT_TRUE(CellOf(222)->RedeemButton()->gameObject()->activeSelf());  // rank 1 within the top 100
}

}  // namespace

namespace {

TEST_F(TaskListTest, TheInvitationTickerMovesItsTextWithItsBar) {
    OpenTasks();
    // A failed ASSERT in OpenTasks leaves that helper alone, so without this check the test would
    // go on with a null list.
    if (HasFatalFailure()) return;
    engine::Text* text = list->TickerText();
    engine::Scrollbar* bar = list->TickerBar();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(bar, nullptr);
    // Keeps the width and makes the text 600 high, so that there is a distance to scroll.
    text->rectTransform()->SetSizeDelta(engine::Vector2(text->rectTransform()->sizeDelta().x, 600));
    auto* sr = bar->transform()->parent()->gameObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(sr, nullptr);
    ASSERT_EQ(sr->content(), text->rectTransform());
    ASSERT_NE(sr->viewport(), nullptr);
    sr->gameObject()->SetActive(true);  // shown once somebody used the player's code
    // Value 1 is the top of the text and 0 its end; each is followed by a frame before the
    // position is read.
    bar->SetValue(1);
    Frame();
    const float top = text->rectTransform()->anchoredPosition().y;
    bar->SetValue(0);
    Frame();
    EXPECT_GT(text->rectTransform()->anchoredPosition().y, top + 100);  // scrolled down to its last lines
}

}  // namespace
