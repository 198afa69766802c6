// The daily reward: the hub's widget, the claim pop-up paying once with the diamonds flying into the top
// bar, and a claim without a record paying nothing.
#include "RewardScreensTest.h"
#include "rewards/MMODailyTask.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIDailyClaim.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUITop.h"
#include "rewards/MMOUserData.h"
#include "rewards/ResBar.h"
#include "rewards/ResShower.h"

namespace {

// Both tests log in, enter the hub and find the daily widget through the hub's task part. The
// DailyReward record in MMOUserData decides the outcome. With it, a claim adds 50 to the agent's
// diamonds, removes the record and adds one finished entry; without it, the same call changes
// neither the balance nor the finished list.
class DailyRewardTest : public RewardScreensTest {
protected:
    // Needs a logged-in module. Gives null when the hub's task part is not an MMOTaskList, so
    // callers assert the result before using it.
    MMODailyTask* OpenHubDaily() {
        module->Enter(0);
        RunFrames(0.4f);
        auto* list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
        return list ? list->DailyTask() : nullptr;
    }
    static bool HasDailyRecord() {
        for (const MMOTaskRecord& r : MMOUserData::Instance()->TaskRecordList())
            if (r.TaskType == MMOTaskType::DailyReward) return true;
        return false;
    }
};

TEST_F(DailyRewardTest, TheDailyClaimPaysOnceAndFliesIntoTheTopBar) {
    agent.diamond = 1000;
    LogIn();
    MMODailyTask* daily = OpenHubDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(HasDailyRecord());
    EXPECT_TRUE(daily->OpenButton()->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(daily->OpenButton()));
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIDailyClaim>());
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUIDailyClaim>("Panel/TxtDiamond")), "+50");
    Snapshot("daily_claim");

    // Taken before the claim, so the later check measures growth by one and not a fixed total.
    const size_t finished = MMOUserData::Instance()->TaskFinishList().size();
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIDailyClaim>("Panel/BtnClaim")));
    // Checked before any further RunFrames: the payment does not wait for the icons to fly.
    EXPECT_EQ(agent.diamond, 1050);
    EXPECT_FALSE(HasDailyRecord());
    EXPECT_EQ(MMOUserData::Instance()->TaskFinishList().size(), finished + 1);
    EXPECT_FALSE(daily->OpenButton()->gameObject()->activeSelf());
    EXPECT_TRUE(daily->gameObject()->FindChild("GobClaimed")->activeSelf());
    ResShower* shower = Form<MMOUITop>()->DiamondBar()->Shower();
    EXPECT_EQ(TextOf(shower->ChangeText()), "+50");

    // A second claim (the guide's, or a stray press) pays nothing.
    Form<MMOUIDailyClaim>()->Claim();
    EXPECT_EQ(agent.diamond, 1050);

    // One second's wait, then 20 counting steps of 0.02 s, plus 0.1 s of margin; by then the bar
    // has counted from 1000 to 1050.
    RunFrames(1.0f + 20 * 0.02f + 0.1f);
    EXPECT_EQ(shower->Count(), 1050);
    RunFrames(0.5f);
    EXPECT_FALSE(Open<MMOUIDailyClaim>());  // popped out 1.5 s after the claim
}

TEST_F(DailyRewardTest, ClaimingWithoutARecordDoesNothing) {
    agent.diamond = 1000;
    LogIn();
    auto data = MMOUserData::Instance();
    // Walks a copy, because RemoveTaskRecord changes the list while the loop is running.
    for (const MMOTaskRecord& r : std::vector<MMOTaskRecord>(data->TaskRecordList()))
        if (r.TaskType == MMOTaskType::DailyReward) data->RemoveTaskRecord(r.RecordID);
    MMODailyTask* daily = OpenHubDaily();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->OpenButton()->gameObject()->activeSelf());
    const size_t finished = data->TaskFinishList().size();
    // Opened directly, since the widget hides its open button when there is no record.
    MMOUIDailyClaim* form = UI()->OpenUI<MMOUIDailyClaim>();
    ASSERT_NE(form, nullptr);
    form->Claim();
    EXPECT_EQ(agent.diamond, 1000);
    // An unchanged balance could also come from writing the same 1000 back, so the write itself is
    // ruled out too.
    EXPECT_EQ(agent.Count("SetDiamond"), 0);
    EXPECT_EQ(data->TaskFinishList().size(), finished);
}

}  // namespace
