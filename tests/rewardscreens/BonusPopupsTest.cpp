// The post-level bonus pop-ups and the bubble through the module's end-of-level and start-of-level
// chains: the general bonus formula, plain and doubled payment, the install bonus paid only after a
// video, the bubble's flight and tap; and the multiplier roller's ranges.
#include <string>
#include <vector>

#include "RewardScreensTest.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "rewards/MMOUIBonusGeneral.h"
#include "rewards/MMOUIBonusInstall.h"
#include "rewards/MMOUIBubble.h"
#include "rewards/MMOUtils.h"
#include "rewards/MultipleRoller.h"

namespace {

class BonusPopupsTest : public RewardScreensTest {
protected:
    // The events sent with `value` anywhere in them, since `from`.
    int Logged(const std::string& value, size_t from = 0) const {
        int n = 0;
        for (size_t i = from; i < agent.calls.size(); ++i)
            n += agent.calls[i].rfind("LogEvent", 0) == 0 && agent.calls[i].find(value) != std::string::npos;
        return n;
    }
    // A perfect level outside the bonus-level list: the perfect-pass bonus opens.
    void EndPerfectLevel(int level, int& ended) {
        agent.level = level;
        module->EndGame([&ended](bool) { ++ended; }, true);
        RunFrames(0.4f);
    }
};

TEST_F(BonusPopupsTest, BonusFormulaNearTheDiamondCap) {
    struct Case {
        int diamond;
        float draw;  // where in its range the draw lands: 0 the low end, 1 the high end
        int bonus;
    };
    const Case cases[] = {
        {94999, 0, 55}, {94999, 1, 99}, {95000, 0, 30},  {95000, 1, 49},  {99000, 0, 1},
        {99000, 1, 9},  {99950, 1, 1},  {100000, 0, 1},  {100050, 1, 1},  {250000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamond);
        MMOUtils::SetRandomSource([&c](float min, float max) { return c.draw == 0 ? min : max; });
        EXPECT_EQ(MMOUIBonusGeneral::DrawBonus(c.diamond), c.bonus);
    }
}

TEST_F(BonusPopupsTest, PerfectPassBonusIsTakenPlainlyOrDoubledByAVideo) {
    LogIn();
    MakeHud();
    MMOUtils::SetRandomSource([](float min, float) { return min; });
    agent.diamond = 1000;
    struct Case {
        bool watch;
        int paid;
    };
    const Case cases[] = {{false, 55}, {true, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watch);
        agent.bonuses.clear();
        int ended = 0;
        const size_t from = agent.calls.size();
        EndPerfectLevel(7, ended);
        ASSERT_TRUE(Open<MMOUIBonusGeneral>());
        auto* form = Form<MMOUIBonusGeneral>();
        EXPECT_EQ(TextOf(Part<engine::Text, MMOUIBonusGeneral>("Panel/TxtTitle")),
                  MMOLangText::Get(MMOUIBonusGeneral::TitlePerfectPassKey));
        EXPECT_EQ(TextOf(Part<engine::Text, MMOUIBonusGeneral>("Panel/TxtBonus")), "+55");
        EXPECT_EQ(TextOf(Part<engine::Text, MMOUIBonusGeneral>("Panel/BtnAd/TxtAdBonus")), "+110");
        // The button-shown report carries this opening's placement.
        EXPECT_EQ(Logged(std::string(MMOUIBonusGeneral::PerfectPassPlacement), from), 1);
        Snapshot("bonus_general");
        if (c.watch) {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUIBonusGeneral>("Panel/BtnAd")));
            EXPECT_EQ(agent.lastRVPlacement, MMOUIBonusGeneral::PerfectPassPlacement);
            agent.FinishRV(false);  // not paid: the form stays, nothing paid
            EXPECT_TRUE(form->IsOpened());
            EXPECT_TRUE(agent.bonuses.empty());
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUIBonusGeneral>("Panel/BtnAd")));
            agent.FinishRV(true);
        } else {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUIBonusGeneral>("Panel/BtnNo")));
        }
        EXPECT_EQ(agent.bonuses, std::vector<int>{c.paid});
        RunFrames(0.4f);
        EXPECT_FALSE(form->IsOpened());
        EXPECT_EQ(ended, 1);  // the end-of-level chain went on
        EXPECT_FALSE(module->IsOn());
    }
}

TEST_F(BonusPopupsTest, InstallBonusIsPaidOnlyAfterAVideo) {
    agent.configByKey["BonusLevel"] = "8,9";
    LogIn();
    struct Case {
        std::string remote;
        bool watch;
        bool paidVideo;
        std::vector<int> paid;
        int interstitials;
    };
    const Case cases[] = {{"3000", true, true, {3000}, 0},
                          {"3000", true, false, {}, 0},
                          {"3000", false, false, {}, 1},
                          {"lots", true, true, {0}, 0}};
    int level = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote + (c.watch ? " watch" : " decline"));
        agent.configByKey["BonusDiamond"] = c.remote;
        agent.configByKey["BonusLevel"] = std::to_string(level);
        agent.bonuses.clear();
        const int ivBefore = agent.Count("ShowIV");
        agent.level = level++;
        int ended = 0;
        module->EndGame([&ended](bool) { ++ended; }, false);
        RunFrames(0.4f);
        ASSERT_TRUE(Open<MMOUIBonusInstall>());
        EXPECT_EQ(TextOf(Part<engine::Text, MMOUIBonusInstall>("Panel/TxtBonus")),
                  "+" + std::to_string(Form<MMOUIBonusInstall>()->Bonus()));
        if (c.watch) {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUIBonusInstall>("Panel/BtnYes")));
            agent.FinishRV(c.paidVideo);
        } else {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUIBonusInstall>("Panel/BtnNo")));
        }
        EXPECT_EQ(agent.bonuses, c.paid);
        EXPECT_EQ(agent.Count("ShowIV") - ivBefore, c.interstitials);
        RunFrames(0.4f);
        EXPECT_FALSE(Open<MMOUIBonusInstall>());
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(BonusPopupsTest, BubbleFloatsUpForTenSecondsOrOpensTheBubbleBonusWhenTapped) {
    agent.configByKey["BubbleDelta"] = "2";
    LogIn();
    MMOUtils::SetRandomSource([](float min, float) { return min; });
    agent.level = 2;
    module->StartGame({});
    ASSERT_TRUE(Open<MMOUIBubble>());
    auto* bubble = Form<MMOUIBubble>();
    EXPECT_FLOAT_EQ(bubble->Bubble()->anchoredPosition().y, -1320.0f);
    EXPECT_FLOAT_EQ(bubble->Bubble()->anchoredPosition().x, -370.0f);
    RunFrames(9.9f);
    EXPECT_TRUE(bubble->IsOpened());
    RunFrames(0.2f);
    EXPECT_FALSE(bubble->IsOpened());
    EXPECT_FLOAT_EQ(bubble->Bubble()->anchoredPosition().y, 1320.0f);
    EXPECT_FALSE(Open<MMOUIBonusGeneral>());

    // Next multiple: tapped half-way up, it closes at once and the bubble bonus opens.
    agent.level = 4;
    module->StartGame({});
    ASSERT_TRUE(bubble->IsOpened());
    RunFrames(5.0f);
    ASSERT_TRUE(Tap(bubble->BubbleButton()));
    EXPECT_FALSE(bubble->IsOpened());
    RunFrames(0.4f);
    ASSERT_TRUE(Open<MMOUIBonusGeneral>());
    EXPECT_EQ(Form<MMOUIBonusGeneral>()->Type(), MMOBonusType::Bubble);
    EXPECT_EQ(TextOf(Part<engine::Text, MMOUIBonusGeneral>("Panel/TxtTitle")),
              MMOLangText::Get(MMOUIBonusGeneral::TitleBubbleKey));
}

TEST_F(BonusPopupsTest, RollerTurnsExactlyAtItsEndsAndPicksTheMultiplierByRange) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    const auto* tpl = engine::Resources::Load<engine::GameObject>("mmo/MultipleRoller");
    ASSERT_NE(tpl, nullptr);
    auto* roller = engine::Instantiate(tpl, canvas->transform())->GetComponent<MultipleRoller>();
    ASSERT_NE(roller, nullptr);
    auto* needle = roller->gameObject()->FindChild("Needle")->transform();
    std::vector<float> seen;
    roller->DelRolling = [&seen](float m) { seen.push_back(m); };
    // 600 units a second over a range of -300..300: from the centre the needle reaches +300 after 0.5 s,
    // turns there clamped, and reaches -300 a second later.
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_FLOAT_EQ(needle->localPosition().x, 300.0f);
    EXPECT_EQ(roller->Direction(), -1);
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_FLOAT_EQ(needle->localPosition().x, -300.0f);
    EXPECT_EQ(roller->Direction(), 1);
    EXPECT_FALSE(seen.empty());

    // The ranges at their bounds: lower bound in, upper bound out.
    roller->IsRolling = false;
    struct Case {
        float x;
        float multiple;
    };
    const Case cases[] = {{0, 3}, {59.9f, 3}, {60, 2}, {-60, 2}, {149.9f, 2}, {150, 1.5f}, {-239, 1.5f},
                          {240, 1}, {300, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        needle->SetLocalPosition(engine::Vector3(c.x, 0, 0));
        roller->IsRolling = true;
        engine::Engine::Tick(0.0f);  // a step of no time keeps the needle where it is
        roller->IsRolling = false;
        EXPECT_FLOAT_EQ(roller->Multiple(), c.multiple);
    }
}

}  // namespace
