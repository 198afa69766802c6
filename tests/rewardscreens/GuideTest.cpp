// The module's guide over the HUD and the hub: each marked step dims the screen but for its hole; a tap
// in the hole reaches the control beneath (the HUD's hub button, the daily widget, the claim button,
// the hub's exit) and moves the guide on, without the step's own action doing the same again; a tap
// elsewhere is blocked. The dim is drawn around the hole.
#include <string>

#include "RewardScreensTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerSource.h"
#include "rewards/MMODailyTask.h"
#include "rewards/MMOGuideTap.h"
#include "rewards/MMOHole.h"
#include "rewards/MMOHoleImg.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIDailyClaim.h"
#include "rewards/MMOUIGuide.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUITop.h"
#include "rewards/MMOUserData.h"

namespace {

class GuideTest : public RewardScreensTest {
protected:
    // A module player who gave a name but has not been through the guide: the start-up opens it over
    // the HUD.
    void StartWithGuide() {
        auto data = MMOUserData::Instance();
        data->SetUsername("Neo");
        data->FinishMovie();
        data->FinishFirstSubmit();
        module->EnableMMO(true, false);
        engine::Ref<MMOModule> ref(module);
        module->Init(&agent, [this, ref] {
            ++initOver;
            if (ref) ref->StartGame([this] { ++startOver; });
        });
        ASSERT_TRUE(WaitFor([this] { return initOver == 1 && LoggedIn() && Open<MMOUIGuide>(); }, 5));
        MakeHud();
        RunFrames(0.5f);
    }
    MMOUIGuide* Guide() const { return Form<MMOUIGuide>(); }
    MMOGuideTap* Step() const { return dynamic_cast<MMOGuideTap*>(Guide()->CurrentStep()); }
    static engine::Vector2 Centre(const engine::RectTransform* rect) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    static engine::Vector2 Centre(const engine::Component* c) {
        return Centre(c->GetComponent<engine::RectTransform>());
    }
    static bool Inside(const engine::RectTransform* rect, engine::Vector2 p) {
        return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, p, nullptr);
    }
    static void TapAt(engine::Vector2 p) {
        engine::PointerSource::Tap(p);
        Frame();
    }
    // The shown step's hole lies over `control`; a tap at the control's centre goes through it.
    void TapThroughHole(const engine::Component* control) {
        ASSERT_NE(control, nullptr);
        MMOGuideTap* step = Step();
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(step->IsArmed());
        ASSERT_NE(step->FocusArea(), nullptr) << "step " << Guide()->StepIndex() << " has no hole";
        const engine::Vector2 at = Centre(control);
        ASSERT_TRUE(Inside(step->FocusArea(), at))
            << "step " << Guide()->StepIndex() << " misses its control";
        TapAt(at);
    }
    // Hub entries on the task part, by their logged Outcoin action.
    int TasksEntries() const {
        const std::string tail = " " + std::string(MMOModule::TasksEntryValue);
        int n = 0;
        for (const std::string& call : agent.calls)
            n +=
                call.size() >= tail.size() && call.compare(call.size() - tail.size(), tail.size(), tail) == 0;
        return n;
    }
    MMODailyTask* HubDaily() const {
        auto* list = dynamic_cast<MMOTaskList*>(Form<MMOUIMain>()->TaskPart());
        return list ? list->DailyTask() : nullptr;
    }
};

TEST_F(GuideTest, TapsThroughTheHoleReachTheControlsBeneathAndMoveTheGuideOn) {
    agent.diamond = 1000;
    StartWithGuide();
    ASSERT_EQ(Guide()->StepIndex(), 0);
    ASSERT_TRUE(btns->HubButton()->gameObject()->activeInHierarchy());

    // Step 0: the dim is cut around the HUD's hub button; the skin button beside it is blocked.
    MMOHoleImg* dim = Step()->gameObject()->GetComponentInChildren<MMOHoleImg>();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->Hole(), Step()->gameObject()->GetComponentInChildren<MMOHole>());
    engine::UIMesh mesh;
    dim->PopulateMesh(mesh);
    EXPECT_EQ(mesh.vertices.size(), 16u);  // four bands around the hole
    Snapshot("guide_hole");
    const int entries = TasksEntries();
    TapAt(Centre(btns->SkinButton()));
    RunFrames(0.2f);
    EXPECT_FALSE(Open<MMOUIMain>());
    EXPECT_EQ(Guide()->StepIndex(), 0);

    TapThroughHole(btns->HubButton());
    RunFrames(0.5f);
    EXPECT_TRUE(Open<MMOUIMain>());
    EXPECT_EQ(TasksEntries(), entries + 1);  // the HUD button opened the hub; the step did not again
    ASSERT_EQ(Guide()->StepIndex(), 1);

    // Step 1: the daily widget's open button, in the hub, beneath the guide.
    MMODailyTask* daily = HubDaily();
    ASSERT_NE(daily, nullptr);
    Snapshot("guide_step1");
    TapThroughHole(daily->OpenButton());
    RunFrames(0.5f);
    EXPECT_TRUE(Open<MMOUIDailyClaim>());
    ASSERT_EQ(Guide()->StepIndex(), 2);

    // Step 2: the claim button pays once.
    Snapshot("guide_step2");
    TapThroughHole(Part<engine::Button, MMOUIDailyClaim>("Panel/BtnClaim"));
    EXPECT_EQ(agent.diamond, 1050);
    ASSERT_EQ(Guide()->StepIndex(), 3);
    RunFrames(2.5f);
    EXPECT_EQ(agent.diamond, 1050);

    // Step 3 has no hole: its own button.
    ASSERT_EQ(Step()->FocusArea(), nullptr);
    ASSERT_TRUE(Tap(Step()->ExcuteButton()));
    ASSERT_EQ(Guide()->StepIndex(), 4);

    // Step 4: the hub's exit button closes the hub.
    Snapshot("guide_step4");
    TapThroughHole(Part<engine::Button, MMOUIMain>("Panel/BtnExit"));
    RunFrames(0.5f);
    EXPECT_FALSE(Open<MMOUIMain>());
    EXPECT_FALSE(Open<MMOUITop>());
    ASSERT_EQ(Guide()->StepIndex(), 5);

    ASSERT_TRUE(Tap(Step()->ExcuteButton()));
    EXPECT_FALSE(Open<MMOUIGuide>());
    EXPECT_TRUE(MMOUserData::Instance()->IsGuideFinished());
    EXPECT_FALSE(module->IsOn());
}

TEST_F(GuideTest, ATapOutsideTheHoleOrOneThatLeavesItDoesNothing) {
    StartWithGuide();
    MMOGuideTap* step = Step();
    ASSERT_NE(step->FocusArea(), nullptr);
    const engine::Vector2 inside = Centre(step->FocusArea());
    // Pressed in the hole, released far from it: no tap.
    engine::PointerSource::Press(inside);
    Frame();
    engine::PointerSource::MoveTo({20, 20});
    Frame();
    engine::PointerSource::Release({20, 20});
    Frame();
    EXPECT_EQ(Guide()->StepIndex(), 0);
    // The blocked screen: a tap in the middle reaches nothing beneath.
    TapAt({270, 480});
    EXPECT_EQ(Guide()->StepIndex(), 0);
    EXPECT_FALSE(Open<MMOUIMain>());
    // A hole over nothing still counts: the step's action opens the hub itself.
    btns->HubButton()->gameObject()->SetActive(false);
    TapAt(inside);
    RunFrames(0.5f);
    EXPECT_EQ(Guide()->StepIndex(), 1);
    EXPECT_TRUE(Open<MMOUIMain>());
}

}  // namespace
