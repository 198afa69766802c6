// The UI and effect helpers of Utilities and the click counter: counting labels, the fly-in tip,
// particle restart and point conversions.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/CommonTool.h"
#include "framework/Utilities.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::Vector2;
using engine::Vector3;

namespace {
using UtilitiesUiTest = EngineTest;
}  // namespace

TEST_F(UtilitiesUiTest, CountingLabelShowsWholeNumbersUpwardAndEndsExactly) {
    auto* label = engine::GameObject::CreateUI("Label")->AddComponent<engine::Text>();
    // Counts from 3 to 10 within one second. The prefix and suffix are empty, so whatever the
    // label shows must consist of digits alone.
    Utilities::SetTextNumAnim(3, 10, label, 1.0f, "", "");
    int last = 3;
    // 60 ticks of 0.02 make 1.2 s, enough to see the end value stay in place.
    for (int i = 0; i < 60; ++i) {
        Engine::Tick(0.02f);
        // The label can still be empty before the first update, and std::stoi throws on empty
        // text.
        if (label->text().empty()) continue;
        for (char ch : label->text())
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << label->text();
        int value = std::stoi(label->text());
        EXPECT_GE(value, last);
        last = value;
    }
    EXPECT_EQ(label->text(), "10");

    // Counting down works too, and the prefix and suffix surround the number.
    Utilities::SetTextNumAnim(10, 0, label, 0.5f, "x", " coins");
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(label->text(), "x0 coins");
}

TEST_F(UtilitiesUiTest, FlyToEndsAboveTheStartTransparentAndCallsBackOnce) {
    engine::GameObject* tip = engine::GameObject::CreateUI("Tip");
    tip->transform()->SetPosition(Vector3(5, 100, 0));
    auto* image = tip->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1));
    int calls = 0;
    // Both distances are measured from the start height of 100: the tip passes 300 after the first
    // half second and ends at 500. The image is made transparent within the call itself, before a
    // frame has run.
    Utilities::FlyTo(image, 200, 400, [&] { ++calls; });
    EXPECT_EQ(image->color().a, 0.0f);
    Engine::RunFor(0.5f, 0.02f);
    Engine::Tick(0.02f);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4);
    EXPECT_NEAR(tip->transform()->position().y, 300, 1e-3);
    Engine::RunFor(2.0f, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(tip->transform()->position().y, 500, 1e-3);
    EXPECT_NEAR(image->color().a, 0.0f, 1e-4);
    // The fade changes alpha and must leave the image's own colour alone.
    EXPECT_NEAR(image->color().r, 0.2f, 1e-4);
}

TEST_F(UtilitiesUiTest, PlayParticleRestartsAndActivates) {
    engine::GameObject* fx = engine::GameObject::Create("Fx");
    auto* particle = fx->AddComponent<engine::ParticleSystem>();
    particle->Play();
    // Half a second of play moves the particle time away from 0, so the check at the end tells a
    // restart from a resume.
    Engine::RunFor(0.5f, 0.02f);
    fx->SetActive(false);
    Utilities::PlayParticle(particle);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(particle->isPlaying());
    EXPECT_NEAR(particle->time(), 0.0f, 1e-6);
}

TEST_F(UtilitiesUiTest, PointConversionsBetweenScreenAndTheRootCanvas) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(root->transform());
    ASSERT_NE(canvasRect, nullptr);
    engine::GameObject* item = engine::GameObject::CreateUI("Item", root);
    auto* itemRect = dynamic_cast<engine::RectTransform*>(item->transform());
    itemRect->SetAnchoredPosition(Vector2(135, -240));
    Engine::Tick(0.02f);

    // The canvas is the screen's size here, so the anchored position just moves to the screen's centre.
    EXPECT_EQ(Utilities::UI2Screen(itemRect, canvasRect), Vector2(675, 720));
    // The canvas is now half the screen's size, so the anchored position is scaled by 2 before the
    // screen centre is added: (135, -240) becomes (270, -480) and then (810, 480). The new size
    // counts at once, without a tick.
    canvasRect->SetSizeDelta(Vector2(540, 960));
    EXPECT_EQ(Utilities::UI2Screen(itemRect, canvasRect), Vector2(270 + 540, -480 + 960));
    // This tick fits the canvas to the screen again, and the table below depends on it. With a
    // canvas of 540 by 960 the screen corner would give (270, 480), not (540, 960).
    Engine::Tick(0.02f);

    engine::LogCapture capture;
    EXPECT_EQ(Utilities::Screen2UI(Vector2(10, 10)), Vector2::zero());  // no root canvas known yet
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    Utilities::UIRootCanvas = [canvas] { return canvas; };
    // The screen centre is the canvas origin. For example, (675, 720) less (540, 960) is (135,
    // -240), the reverse of the first conversion above.
    struct Case {
        Vector2 screen, local;
    } cases[] = {
        {{540, 960}, {0, 0}}, {{1080, 1920}, {540, 960}}, {{675, 720}, {135, -240}}, {{0, 0}, {-540, -960}}};
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::Screen2UI(c.screen), c.local) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(Utilities::World2UI(Vector3(1, 2, 3)), Vector2::zero());  // no main camera
    // The function is static and holds a pointer to this test's canvas, so it must not stay set
    // for later tests.
    Utilities::UIRootCanvas = nullptr;
}

TEST_F(UtilitiesUiTest, CommonToolCountsClicksIntoItsText) {
    engine::GameObject* button = engine::GameObject::CreateUI("Counter");
    auto* text = button->AddComponent<engine::Text>();
    auto* counter = button->AddComponent<CommonTool>();
    // The format is read when the text is written, so it has to be set before the first click.
    counter->strFomat = "clicks: {0}";
    counter->AddNum();
    counter->AddNum();
    EXPECT_EQ(counter->clickCount, 2);
    EXPECT_EQ(text->text(), "clicks: 2");
}
