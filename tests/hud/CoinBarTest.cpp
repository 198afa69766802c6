// The coin bar: a coin change flies icons from the bar's fly start to the coin icon, the counter lands on
// the new value 1.5 s later, and the difference pops in the gain or loss colour. The fly animation itself:
// the last `count` icons fly, each hides on arrival, and the copy removes itself.
#include <gtest/gtest.h>

#include <vector>

#include "HudFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "framework/LoadAssetTool.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOUserData.h"
#include "sdk/SDKUtilityTool.h"
#include "screens/CurrencyShow.h"
#include "screens/UITopInfo.h"

namespace {

class CoinBar : public HudTest {
protected:
    // Returns null when the form does not open or is not a UITopInfo, so each test asserts the
    // result before using it.
    UITopInfo* ShowBar() {
        auto* bar = dynamic_cast<UITopInfo*>(UIManager::GetInstance()->ShowUIForms(UIManager::TopInfoFormName));
        Frame();
        return bar;
    }
    // Inactive copies are included, but those already marked for destruction are skipped, since
    // they can still hang under the pop-up node when the test looks.
    static std::vector<CurrencyShow*> Flies() {
        engine::Transform* popUp = UIManager::GetInstance()->TraPopUp();
        std::vector<CurrencyShow*> out;
        for (CurrencyShow* fly : popUp->gameObject()->GetComponentsInChildren<CurrencyShow>(true))
            if (!fly->IsDestroying()) out.push_back(fly);
        return out;
    }
    // Passing false leaves out inactive images, so icons that were hidden at the start or on
    // arrival are not counted.
    static int ActiveIcons(const CurrencyShow* fly) {
        return static_cast<int>(fly->gameObject()->GetComponentsInChildren<engine::Image>(false).size());
    }
};

TEST_F(CoinBar, IsTheLoadedTopBarOnTheFixedLayerAndShowsTheCoins) {
    // The key is the coin count the bar shows. It is set before the bar opens, so the bar has to
    // pick it up on opening rather than from a change message.
    UserInfo::SetKey(120);
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(UIManager::GetInstance()->GetUITopInfo(), bar);
    EXPECT_EQ(bar->CurrentUIType().UIForms_Type, UIFormType::Fixed);
    EXPECT_EQ(bar->CoinText()->text(), "120");
    EXPECT_EQ(bar->mShownCoin, 120);
    // The reward economy is off here: the add-coins look is up, the second-currency look is down.
    EXPECT_TRUE(Child(bar->gameObject(), UITopInfo::MMOOffName)->activeSelf());
    EXPECT_FALSE(Child(bar->gameObject(), UITopInfo::MMOOnName)->activeSelf());
}

// A gain of 3 flies 3 icons, while a gain of 25 flies only 10; the counter still lands on the full
// value, 125.
TEST_F(CoinBar, AGainFliesTheLastIconsAndTheCounterLandsOnTheNewValue) {
    struct Case {
        int gain;
        int flying;
    };
    // Both cases run on the same UI. The second starts from 103, so its reset to 100 is itself a
    // loss of 3 whose pop has to run out first.
    for (const Case c : {Case{3, 3}, Case{25, 10}}) {
        SCOPED_TRACE(c.gain);
        UserInfo::SetKey(100);
        UITopInfo* bar = ShowBar();
        ASSERT_NE(bar, nullptr);
        RunFor(2.5f);  // the pop of the reset above is over
        ASSERT_TRUE(Flies().empty());

        // No frame runs between the change and the search, so the copy has to exist by the time
        // SetKey returns.
        UserInfo::SetKey(100 + c.gain);
        std::vector<CurrencyShow*> flies = Flies();
        ASSERT_EQ(flies.size(), 1u);
        CurrencyShow* fly = flies[0];
        EXPECT_EQ(ActiveIcons(fly), c.flying);
        // The first (template order) children are the hidden ones.
        const engine::GameObject* root = fly->gameObject();
        EXPECT_EQ(root->GetChild(root->childCount() - 1)->activeSelf(), true);
        // When every child flies there is no hidden one to check.
        if (c.flying < static_cast<int>(root->childCount())) {
            EXPECT_FALSE(root->GetChild(0)->activeSelf());
        }
        EXPECT_EQ(bar->ChangeText()->text(), "+" + std::to_string(c.gain));
        // Green tells the two colours apart: it is 1 for a gain and 0 for a loss.
        EXPECT_EQ(bar->ChangeText()->color().g, 1.0f);

        // The checks fall at 1.0 s, before the first icon arrives, at 1.6 s, just after the
        // counter lands, and at 2.3 s, when the copy is gone.
        RunFor(1.0f);
        EXPECT_EQ(bar->CoinText()->text(), "100") << "the counter waits for the icons";
        EXPECT_EQ(ActiveIcons(fly), c.flying) << "no icon arrives before 1.1 s";
        RunFor(0.6f);
        EXPECT_EQ(bar->CoinText()->text(), std::to_string(100 + c.gain));
        RunFor(0.7f);
        EXPECT_TRUE(Flies().empty()) << "the copy removes itself after its last icon";
        EXPECT_EQ(bar->CoinText()->text(), std::to_string(100 + c.gain));
    }
}

TEST_F(CoinBar, IconsEndAtTheCoinIconThenHide) {
    UserInfo::SetKey(0);
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    UserInfo::SetKey(2);
    // With no copy in flight, at() throws and fails the test instead of reading past the end.
    CurrencyShow* fly = Flies().at(0);
    // Only active icons are collected, so icons[0] is the first one that flies, not the template's
    // first child. The pointers stay usable after arrival because an icon is hidden, not
    // destroyed.
    std::vector<engine::Image*> icons = fly->gameObject()->GetComponentsInChildren<engine::Image>(false);
    ASSERT_EQ(icons.size(), 2u);
    const engine::Vector3 coin = Child(bar->gameObject(), UITopInfo::CoinIconName)->transform()->position();
    const engine::Vector3 start = Child(bar->gameObject(), UITopInfo::FlyStartName)->transform()->position();
    EXPECT_LT((fly->transform()->position() - start).magnitude(), 0.01f) << "the copy starts at the fly start";
    // Icon 0 of 2 arrives at 0.1 + 0 + 0.75 s and hides at 1.1 s; icon 1 arrives at 1.35 s.
    RunFor(0.95f);
    EXPECT_LT((icons[0]->transform()->position() - coin).magnitude(), 0.5f);
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    // Now 1.2 s in, between the moment icon 0 hides and the arrival of icon 1, so exactly one of
    // the two is still visible.
    RunFor(0.25f);
    EXPECT_FALSE(icons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(icons[1]->gameObject()->activeSelf());
    EXPECT_NEAR(icons[0]->transform()->localScale().x, LoadAssetTool::FlyEndScale, 1e-3f);
}

TEST_F(CoinBar, ALossPopsRedWithoutAFlyAndTheNextChangePopsEverythingSinceTheLastShownValue) {
    UserInfo::SetKey(50);
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    UserInfo::SetKey(45);
    EXPECT_TRUE(Flies().empty());
    EXPECT_EQ(bar->ChangeText()->text(), "-5");
    EXPECT_EQ(bar->ChangeText()->color().r, 1.0f);
    EXPECT_EQ(bar->ChangeText()->color().g, 0.0f);
    // Just past the 1.5 s at which the counter lands; a loss keeps this delay although no icons
    // fly.
    RunFor(1.6f);
    EXPECT_EQ(bar->CoinText()->text(), "45");

    // While the bar is closed the changes are not heard; the next heard one pops the whole difference.
    UIManager::GetInstance()->CloseUIForms(UIManager::TopInfoFormName);
    Frame();
    UserInfo::SetKey(60);
    EXPECT_TRUE(Flies().empty());
    UIManager::GetInstance()->ShowUIForms(UIManager::TopInfoFormName);
    Frame();
    // Read through the pointer from before the close, so the test relies on the form being kept
    // and shown again as the same object.
    EXPECT_EQ(bar->CoinText()->text(), "60");
    // Reopening already brought the shown value to 60, so the pop is 61 - 60 = +1, not the +16
    // since the 45 shown before the close.
    UserInfo::SetKey(60 + 1);
    EXPECT_EQ(bar->ChangeText()->text(), "+1");
}

TEST_F(CoinBar, APopOfNothingShowsTheGainPrefixInTheLossColourAndTheDeltaTextDropsAndFades) {
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    // Zero is the edge where the two choices part: the prefix treats it as a gain, the colour as a
    // loss.
    bar->PopCoinChange(0);
    engine::Text* delta = bar->ChangeText();
    EXPECT_EQ(delta->text(), "+0");
    EXPECT_EQ(delta->color().r, 1.0f);
    EXPECT_EQ(delta->color().a, 0.0f);
    // The text starts transparent, is fully opaque at y = -70 after 0.5 s, and is back at 0 and
    // transparent 1.5 s after the pop.
    RunFor(0.5f);
    EXPECT_NEAR(delta->rectTransform()->anchoredPosition().y, -70.0f, 1e-3f);
    EXPECT_NEAR(delta->color().a, 1.0f, 1e-3f);
    RunFor(1.0f);
    EXPECT_NEAR(delta->rectTransform()->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(delta->color().a, 0.0f, 1e-3f);
}

TEST_F(CoinBar, WhileTheRewardEconomyIsReachableGainsFlyToTheSecondCurrencyIcon) {
    UserInfo::SetKey(30);
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    // The bar opens with the economy off, so the switch checked below must come from the calls
    // that follow.
    ASSERT_FALSE(Child(bar->gameObject(), UITopInfo::MMOOnName)->activeSelf());

    MMOModule::Instance()->EnableMMO(true, false);
    MMOAPIRequestManager::Instance()->SetData(MMORespondLogin{});  // a cached login answer
    MMOUserData::Instance()->SetHasBeenInvited(true);
    ASSERT_TRUE(SDKUtilityTool::MMO_IsAccessible());
    // The look is checked straight after the send, with no frame between, so the bar has to handle
    // the message before SendMessage returns.
    EventUtil::SendMessage(UIEventID::ChangeOutcoin);
    EXPECT_TRUE(Child(bar->gameObject(), UITopInfo::MMOOnName)->activeSelf());
    EXPECT_FALSE(Child(bar->gameObject(), UITopInfo::MMOOffName)->activeSelf());

    UserInfo::SetKey(34);
    std::vector<CurrencyShow*> flies = Flies();
    ASSERT_EQ(flies.size(), 1u);
    // The name is compared without its clone suffix, which shows that the copy came from the
    // second currency's template and not the coin one.
    EXPECT_EQ(engine::StripCloneSuffix(flies[0]->gameObject()->name()), "OutcoinFly");
    std::vector<engine::Image*> icons = flies[0]->gameObject()->GetComponentsInChildren<engine::Image>(false);
    // One icon for each coin gained: 34 - 30 = 4.
    ASSERT_EQ(icons.size(), 4u);
    const engine::Vector3 target = Child(bar->gameObject(), UITopInfo::OutcoinIconName)->transform()->position();
    RunFor(0.95f);
    EXPECT_LT((icons[0]->transform()->position() - target).magnitude(), 0.5f);
    // 1.65 s after the change, past the counter's landing at 1.5 s.
    RunFor(0.7f);
    EXPECT_EQ(bar->CoinText()->text(), "34") << "the counter still shows coins";
}

// A fly copy without any active icon can never call back, so it removes itself at once.
TEST_F(CoinBar, AFlyTemplateWithoutIconsLeavesNoObjectBehind) {
    engine::GameObject* root = engine::GameObject::CreateUI("EmptyFly", UIManager::GetInstance()->TraPopUp()->gameObject());
    auto* fly = root->AddComponent<CurrencyShow>();
    engine::GameObject* hiddenIcon = engine::GameObject::CreateUI("Icon", root);
    hiddenIcon->AddComponent<engine::Image>();
    // The only icon is inactive, so although ShowAnim is asked for 3 there is none to fly.
    hiddenIcon->SetActive(false);
    // The Ref turns false once the object is destroyed; the raw root pointer could not be tested
    // after that.
    engine::Ref<engine::GameObject> ref(root);
    bool called = false;
    fly->ShowAnim({0, 0, 0}, {100, 100, 0}, 1.2f, [&called] { called = true; }, 3, 200);
    Frame();
    EXPECT_FALSE(ref) << "the empty fly copy must not stay";
    // The callback stays silent, so a caller cannot count on it when nothing flies.
    EXPECT_FALSE(called);

    // A count of zero hides every icon of a real template: the copy goes as well.
    UserInfo::SetKey(10);
    UITopInfo* bar = ShowBar();
    ASSERT_NE(bar, nullptr);
    bar->ShowCoinGetAnim(0);
    Frame();
    EXPECT_TRUE(Flies().empty());
}

// The lower bound is 0.1 units, not a tenth of the radius, which would be 20 here. The points are
// random, so 200 are drawn; the small tolerance absorbs float rounding in the length, while z has
// to be exactly 0 to keep the burst in the UI plane.
TEST_F(CoinBar, ABurstOffsetLiesBetweenATenthAndTheRadius) {
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = CurrencyShow::GetRandomPointInRange(200);
        const float length = p.magnitude();
        EXPECT_GE(length, 0.1f - 1e-3f);
        EXPECT_LE(length, 200.0f + 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

}  // namespace
