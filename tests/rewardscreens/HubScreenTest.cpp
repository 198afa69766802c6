// The reward hub and its diamond bar: the identity line from the login answer, the part switch, the
// exit, the short number forms, the change label and the fly that counts to exactly the final value.
#include <string>
#include <vector>

#include "RewardScreensTest.h"
#include "engine/core/Log.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUITop.h"
#include "rewards/ResBar.h"
#include "rewards/ResShower.h"

namespace {

// These tests drive the hub and its top bar from outside: OpenHub enters the module and waits
// until both forms are open, and Shower reaches the counter inside the diamond bar. Balances set
// on the agent before LogIn show up in the bar, while the fly and label tests feed the bar
// directly. Timing matters throughout, because the pop-out, the label's fade and the count all
// advance only as frames run.
class HubScreenTest : public RewardScreensTest {
protected:
    // Call after LogIn. The part number goes straight to Enter, and the 0.4 s of frames come
    // before the forms are checked.
    void OpenHub(int part = 0) {
        module->Enter(part);
        RunFrames(0.4f);
        ASSERT_TRUE(Open<MMOUIMain>());
        ASSERT_TRUE(Open<MMOUITop>());
    }
    ResShower* Shower() const { return Form<MMOUITop>()->DiamondBar()->Shower(); }
    // Flying icons under the currency icon (the template itself is inactive).
    int FlyingIcons() const {
        engine::GameObject* icon = Form<MMOUITop>()->gameObject()->FindChild("Bar/DiamondBar/Bg/Icon");
        int n = 0;
        // Only active children count, and the one named Mark is left out because it is not a
        // flying icon.
        for (size_t i = 0; i < icon->childCount(); ++i)
            n += icon->GetChild(i)->activeSelf() && icon->GetChild(i)->name() != "Mark";
        return n;
    }
};

TEST_F(HubScreenTest, IdentityLineFollowsTheLoginAnswerAndTheUserData) {
    agent.diamond = 12345;
    LogIn("Neo");
    OpenHub();
    // The expected ID is read from the cached login answer, so the test does not depend on which
    // ID the service hands out.
    const std::string orvik = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>()->PlayerID();
    ASSERT_FALSE(orvik.empty());
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUIMain>("Panel/Identity/TxtPlayerID")),
              MMOLangText::Get(MMOUIMain::PlayerIDPrefixKey) + orvik);
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUIMain>("Panel/Identity/TxtUsername")), "Neo");
    EXPECT_TRUE(Form<MMOUIMain>()->gameObject()->FindChild("Panel/Identity/GobMale")->activeSelf());
    EXPECT_FALSE(Form<MMOUIMain>()->gameObject()->FindChild("Panel/Identity/GobFemale")->activeSelf());
    // The top bar shows the agent's diamonds in the short form.
    EXPECT_EQ(TextOf(Shower()->ValueText()), "12.3K");
    Snapshot("hub_tasks");

    // Changing the user data is followed by an explicit UpdateUserInfo, which moves the identity
    // line from the male to the female mark.
    MMOUserData::Instance()->SetSex(0);
    Form<MMOUIMain>()->UpdateUserInfo();
    EXPECT_FALSE(Form<MMOUIMain>()->gameObject()->FindChild("Panel/Identity/GobMale")->activeSelf());
    EXPECT_TRUE(Form<MMOUIMain>()->gameObject()->FindChild("Panel/Identity/GobFemale")->activeSelf());
}

TEST_F(HubScreenTest, ExitButtonPopsTheHubOutAndHandsTheScreenBack) {
    LogIn();
    OpenHub();
    EXPECT_TRUE(module->IsOn());
    ASSERT_TRUE(Tap(Part<engine::Button, MMOUIMain>("Panel/BtnExit")));
    // The top bar closes and the module goes off at the tap itself; only the hub needs more
    // frames, for its pop-out.
    EXPECT_FALSE(Open<MMOUITop>());
    EXPECT_FALSE(module->IsOn());
    EXPECT_TRUE(Open<MMOUIMain>());  // still popping out
    RunFrames(0.4f);
    EXPECT_FALSE(Open<MMOUIMain>());
    EXPECT_TRUE(UI()->Stack().empty());
}

TEST_F(HubScreenTest, ShortNumberForms) {
    struct Case {
        int value;
        std::string shown;
    };
    // Values below 10000, negatives included, are shown whole. From 10000 on, one decimal is kept
    // by cutting, not rounding: 999999 gives 999.9K and not 1000K. A zero decimal is dropped, so
    // 10050 gives 10K. The largest int checks the B range.
    const Case cases[] = {{9999, "9999"},     {10000, "10K"},        {10500, "10.5K"},
                          {10050, "10K"},     {999999, "999.9K"},    {1000000, "1M"},
                          {2147483647, "2.1B"}, {-20000, "-20000"}, {0, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ResShower::NumForShort(c.value), c.shown);
    }
}

TEST_F(HubScreenTest, ChangeLabelShowsTheSignedAmountInItsColour) {
    LogIn();
    OpenHub();
    struct Case {
        int change;
        std::string shown;
        bool green;
    };
    // Zero takes a plus sign but not the green colour, so the sign and the colour follow different
    // tests: green needs a change above zero.
    const Case cases[] = {{0, "+0", false}, {-300, "-300", false}, {5, "+5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Shower()->PopResChange(c.change);
        engine::Text* label = Shower()->ChangeText();
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(label->color().g > 0.5f, c.green);
        EXPECT_EQ(label->color().r > 0.5f, !c.green);
        // The label starts fully transparent, is opaque 0.3 s later and has faded out again after
        // 1.5 s in all.
        EXPECT_FLOAT_EQ(label->color().a, 0.0f);
        RunFrames(0.3f);
        EXPECT_NEAR(label->color().a, 1.0f, 0.01f);
        RunFrames(1.2f);
        EXPECT_NEAR(label->color().a, 0.0f, 0.01f);
    }
}

TEST_F(HubScreenTest, FlyCountsUpToExactlyTheFinalValue) {
    agent.diamond = 100;
    LogIn();
    OpenHub();
    struct Case {
        int add;
        int icons;
        std::vector<int> shown;  // the value after each counting step, the last one the final value
    };
    // 50 over 20 steps is 2 a step in whole numbers: 19 steps bring 100 to 138, and the last one
    // adds the remaining 12 to land on 150.
    std::vector<int> fifty;
    for (int k = 1; k <= 19; ++k) fifty.push_back(100 + 2 * k);
    fifty.push_back(150);  // the remainder lands with the last step
    // Small amounts send one icon per diamond, 50 sends 20, and zero still sends one icon whose
    // single step reports the unchanged 100.
    const Case cases[] = {{5, 5, {101, 102, 103, 104, 105}}, {50, 20, fifty}, {1, 1, {101}}, {0, 1, {100}}};
    ResBar* bar = Form<MMOUITop>()->DiamondBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        // Puts the counter back to 100, since the previous case left it at its own final value.
        Shower()->RefreshRes(100);
        std::vector<int> shown;
        // The callback holds a reference to this pass's local list, so it is cleared at the end of
        // the pass, before the list goes away.
        bar->DelResRefresh = [this, &shown] { shown.push_back(Shower()->Count()); };
        bar->FlyRes(engine::Vector3(270, 100, 0), c.add, 100 + c.add);
        Frame();
        EXPECT_EQ(FlyingIcons(), c.icons);
        EXPECT_EQ(Shower()->ChangeText()->text(), "+" + std::to_string(c.add));
        RunFrames(0.9f);
        EXPECT_TRUE(shown.empty());  // a second's wait before the count starts
        EXPECT_EQ(Shower()->Count(), 100);
        // The longest case needs about 1 s plus 20 steps of 0.02 s, or 1.4 s; with the 0.9 s
        // already run, this leaves room for the last step and the icons.
        RunFrames(1.0f);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Shower()->Count(), 100 + c.add);
        EXPECT_EQ(FlyingIcons(), 0);  // every icon reached home and is gone
        bar->DelResRefresh = {};
    }
}

TEST_F(HubScreenTest, ZeroFlyDeltaIsRefusedWithALoggedErrorAndTheFinalValueShown) {
    LogIn();
    OpenHub();
    // Must exist before FlyRes, so that the error logged inside the call is captured.
    engine::LogCapture log;
    ResBar* bar = Form<MMOUITop>()->DiamondBar();
    bar->SetFlyDelta(0);
    bar->FlyRes(engine::Vector3(), 30, 130);
    // No frames have run, so the final value is set within the call and not by a count.
    EXPECT_EQ(Shower()->Count(), 130);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(ResBar::ZeroFlyDeltaText, engine::LogLevel::Error));
}

}  // namespace
