// Off-screen pictures of the coin bar (icons in flight, the popped gain) and of the tutorial's steps
// (the dimmed screen with its hole over the target), checked by the colours at known places. With
// HUD_TEST_DUMP set to a folder the pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HudFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/ui/Image.h"
#include "lines/GuideController.h"
#include "screens/UITopInfo.h"

namespace {

class HudRender : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::Frontend::PublishScreenSize(kScreenWidth, kScreenHeight);
    }

    engine::OffscreenTarget& Render(const std::string& name) {
        EXPECT_TRUE(mFrontend.RenderOffscreen(mTarget));
        if (const char* dump = std::getenv("HUD_TEST_DUMP")) mTarget.SavePng(std::string(dump) + "/" + name + ".png");
        return mTarget;
    }
    // The picture's pixel under a screen point (origin bottom-left).
    engine::Color32 At(engine::Vector2 p) {
        return mTarget.ReadPixel(static_cast<int>(p.x), kScreenHeight - 1 - static_cast<int>(p.y));
    }
    static int Brightness(engine::Color32 c) { return c.r + c.g + c.b; }

    // A plain coloured backdrop standing for the combat HUD under the overlay.
    engine::GameObject* AddBackdrop() {
        engine::GameObject* go = engine::GameObject::CreateUI("Backdrop", UIManager::GetInstance()->UICanvas()->gameObject());
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        go->AddComponent<engine::Image>()->SetColor(engine::Color(0.35f, 0.6f, 0.9f, 1));
        return go;
    }

    engine::Frontend mFrontend;
    engine::OffscreenTarget mTarget;
};

TEST_F(HudRender, CoinBarWithIconsInFlightAndThePoppedGain) {
    UserInfo::SetKey(1234);
    auto* bar = dynamic_cast<UITopInfo*>(UIManager::GetInstance()->ShowUIForms(UIManager::TopInfoFormName));
    ASSERT_NE(bar, nullptr);
    Frame();
    Render("coin_bar");
    const engine::Vector2 coin = ScreenCentre(Child(bar->gameObject(), UITopInfo::CoinIconName));
    const engine::Color32 gold = At({coin.x - 15, coin.y + 15});
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 120);

    UserInfo::SetKey(1240);
    RunFor(0.5f);
    Render("coin_bar_flying");
    // Gold icons are somewhere around the fly start in the middle of the screen.
    int goldPixels = 0;
    for (int y = 280; y < 680; y += 2)
        for (int x = 70; x < 470; x += 2) {
            const engine::Color32 c = mTarget.ReadPixel(x, y);
            if (c.r > 200 && c.g > 150 && c.b < 120) ++goldPixels;
        }
    EXPECT_GT(goldPixels, 100);
    RunFor(1.2f);
    Render("coin_bar_landed");
    EXPECT_EQ(bar->CoinText()->text(), "1240");
}

TEST_F(HudRender, TutorialStepsDimTheScreenAroundTheirTarget) {
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified}) {
        mPlatform->SetLanguage(language);
        const std::string suffix = language == engine::SystemLanguage::English ? "_en" : "_zh";
        engine::GameObject* backdrop = AddBackdrop();
        auto* original = engine::Resources::Load<engine::GameObject>(GuideController::TemplatePath);
        ASSERT_NE(original, nullptr);
        engine::GameObject* overlay =
            engine::Instantiate(original, UIManager::GetInstance()->UICanvas()->gameObject()->transform());
        const char* targets[] = {"Target_Elements", "Target_Picks", "Target_Field"};
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            RunFor(1.0f);  // framed and scaled in
            Render("tutorial_step" + std::to_string(n) + suffix);
            const engine::Vector2 inside = ScreenCentre(Child(overlay, targets[n - 1]));
            const engine::Vector2 outside{10, static_cast<float>(kScreenHeight) - 10};
            const engine::Color32 bright = At(inside);
            const engine::Color32 dim = At(outside);
            EXPECT_NEAR(bright.b, 230, 12) << "the hole shows the HUD as it is";
            EXPECT_LT(Brightness(dim), Brightness(bright) / 3) << "around the hole the screen is dimmed";
            TapOn(Child(Child(overlay, "Step_" + std::to_string(n)), "Btn_Next"));
        }
        EXPECT_FALSE(overlay->activeSelf());
        engine::Object::DestroyImmediate(overlay);
        engine::Object::DestroyImmediate(backdrop);
    }
}

}  // namespace
