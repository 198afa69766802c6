// The small widgets: the jelly click animation keeps the form's own click listeners when it is disabled,
// the heartbeat wobble, the draggable window and the fixed form's hand-over to the reward economy.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/BaseUIForm.h"
#include "screens/ButtonClickAnim.h"
#include "screens/LoopTweenAnim.h"
#include "screens/UIFixed.h"
#include "screens/UITopInfo.h"
#include "screens/UIWindow.h"

namespace {

class SmallWidgets : public HudTest {};

// The coin bar's add-coins button carries a ButtonClickAnim next to the form's own listeners (the
// click sound and the handler bound in ListenerAdd).
TEST_F(SmallWidgets, ADisabledClickAnimationLeavesTheFormsOwnListenersWorking) {
    auto* bar = dynamic_cast<UITopInfo*>(UIManager::GetInstance()->ShowUIForms(UIManager::TopInfoFormName));
    ASSERT_NE(bar, nullptr);
    Frame();
    engine::GameObject* buttonObject = Child(bar->gameObject(), UITopInfo::AddCoinButtonName);
    ASSERT_NE(buttonObject, nullptr);
    auto* button = buttonObject->GetComponent<engine::Button>();
    auto* anim = buttonObject->GetComponent<ButtonClickAnim>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(anim, nullptr);
    int formClicks = 0;
    button->onClick.AddListener([&formClicks] { ++formClicks; }, bar);
    const size_t listeners = button->onClick.listeners.Count();

    TapOn(buttonObject);
    EXPECT_EQ(formClicks, 1);
    EXPECT_TRUE(engine::Tween::IsTweening(buttonObject->transform())) << "a click squashes the button";

    struct Case {
        const char* how;
        void (*disable)(engine::GameObject*, ButtonClickAnim*);
        void (*enable)(engine::GameObject*, ButtonClickAnim*);
    };
    const Case cases[] = {
        {"component disabled", [](engine::GameObject*, ButtonClickAnim* a) { a->SetEnabled(false); },
         [](engine::GameObject*, ButtonClickAnim* a) { a->SetEnabled(true); }},
        {"object hidden", [](engine::GameObject* g, ButtonClickAnim*) { g->SetActive(false); },
         [](engine::GameObject* g, ButtonClickAnim*) { g->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RunFor(0.5f);
        c.disable(buttonObject, anim);
        EXPECT_EQ(button->onClick.listeners.Count(), listeners - 1) << "only the animation's listener goes";
        c.enable(buttonObject, anim);
        EXPECT_EQ(button->onClick.listeners.Count(), listeners) << "and it comes back once";
        const int before = formClicks;
        TapOn(buttonObject);
        EXPECT_EQ(formClicks, before + 1);
        EXPECT_TRUE(engine::Tween::IsTweening(buttonObject->transform()));
    }

    // Disabled and clicked: the form's listener still runs, no squash.
    RunFor(0.5f);
    anim->SetEnabled(false);
    const int before = formClicks;
    TapOn(buttonObject);
    EXPECT_EQ(formClicks, before + 1);
    EXPECT_FALSE(engine::Tween::IsTweening(buttonObject->transform()));
}

TEST_F(SmallWidgets, JellyPunchesTheScaleAndReturnsToOne) {
    engine::GameObject* go = engine::GameObject::CreateUI("Btn", UIManager::GetInstance()->TraPopUp()->gameObject());
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* anim = go->AddComponent<ButtonClickAnim>();
    anim->clcikType = BtnClcikType::Jelly;
    go->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    anim->OnClcik();
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    RunFor(0.1f);
    EXPECT_NE(go->transform()->localScale().x, 1.0f);
    EXPECT_EQ(go->transform()->localScale().z, 1.0f);
    RunFor(0.4f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);

    anim->clcikType = BtnClcikType::None;
    anim->OnClcik();
    EXPECT_FALSE(engine::Tween::IsTweening(go->transform()));
}

TEST_F(SmallWidgets, HeartBeatRocksAndBreathesWithoutEnd) {
    engine::GameObject* go = engine::GameObject::CreateUI("Hint");
    go->AddComponent<LoopTweenAnim>();  // HeartBeat by default: starts on creation
    EXPECT_NEAR(go->transform()->localScale().x, 0.8f, 1e-4f);
    RunFor(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 10.0f, 0.05f);
    RunFor(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.8f, 1e-3f);
    RunFor(10.0f);
    EXPECT_TRUE(engine::Tween::IsTweening(go->transform()));
}

TEST_F(SmallWidgets, AWindowFollowsTheDragAndComesToTheFrontWhenPressed) {
    engine::GameObject* parent = UIManager::GetInstance()->TraPopUp()->gameObject();
    engine::GameObject* window = engine::GameObject::CreateUI("Window", parent);
    auto* rt = dynamic_cast<engine::RectTransform*>(window->transform());
    rt->SetSizeDelta({200, 200});
    window->AddComponent<engine::Image>();
    window->AddComponent<UIWindow>();
    engine::GameObject::CreateUI("Other", parent);
    ASSERT_NE(window->transform()->GetSiblingIndex(), static_cast<int>(parent->childCount()) - 1);
    Frame();

    const engine::Vector2 p = ScreenCentre(window);
    const engine::Vector3 before = window->transform()->position();
    engine::InputFeed::PointerDown(p.x, p.y);
    Frame();
    EXPECT_EQ(window->transform()->GetSiblingIndex(), static_cast<int>(parent->childCount()) - 1);
    for (int i = 1; i <= 10; ++i) {
        engine::InputFeed::PointerMove(p.x + 4.0f * static_cast<float>(i), p.y - 2.0f * static_cast<float>(i));
        Frame();
    }
    engine::InputFeed::PointerUp(p.x + 40, p.y - 20);
    Frame();
    const engine::Vector3 after = window->transform()->position();
    // Drags start once the pointer passed the drag threshold; from then on the window follows exactly.
    EXPECT_GT(after.x - before.x, 20.0f);
    EXPECT_LE(after.x - before.x, 40.0f + 1e-3f);
    EXPECT_NEAR((after.y - before.y) / (after.x - before.x), -0.5f, 1e-3f);
    EXPECT_EQ(after.z, before.z);
}

// The reward economy's controller stores what it is handed and shows nothing of it; what the form hands
// over is what its Binding found on that show.
TEST_F(SmallWidgets, EveryShowOfTheFixedFormFindsItsPiecesAfreshAndWorksWithoutThem) {
    auto* form = dynamic_cast<UIFixed*>(UIManager::GetInstance()->ShowUIForms("UIFixed"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentUIType().UIForms_Type, UIFormType::Normal);
    ASSERT_NE(form->Btns(), nullptr);
    ASSERT_NE(UIFixed::LevelBar(), nullptr);

    // New pieces in place of the old ones are the ones found on the next show.
    engine::GameObject* oldBtns = Child(form->gameObject(), UIFixed::MMOBtnsName);
    engine::GameObject* oldBar = Child(form->gameObject(), UIFixed::MMOLevelBarName);
    engine::Object::DestroyImmediate(oldBtns);
    engine::Object::DestroyImmediate(oldBar);
    engine::GameObject* btns = engine::GameObject::CreateUI(std::string(UIFixed::MMOBtnsName), form->gameObject());
    auto* newBtns = btns->AddComponent<MMOBtns>();
    UIManager::GetInstance()->CloseUIForms("UIFixed");
    Frame();
    UIManager::GetInstance()->ShowUIForms("UIFixed");
    EXPECT_EQ(form->Btns(), newBtns);
    EXPECT_EQ(UIFixed::LevelBar(), nullptr) << "a form without a level bar hands over none";

    // Without either piece the show still completes.
    engine::Object::DestroyImmediate(btns);
    UIManager::GetInstance()->CloseUIForms("UIFixed");
    Frame();
    EXPECT_EQ(UIManager::GetInstance()->ShowUIForms("UIFixed"), form);
    EXPECT_EQ(form->Btns(), nullptr);
    EXPECT_TRUE(form->gameObject()->activeSelf());
}

}  // namespace
