// Line renderers: positions, widths, colour gradients, and their copy through the type registry.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using LineRendererTest = EngineTest;

// Checks the points, widths and colours of line renderers, and that cloning an object keeps them.
// Points live in a list whose length is set first and then filled by index. Width comes from a
// start and end value or from a curve, then times a multiplier; colour comes from a gradient,
// which is also tested alone. Expected values are mostly taken between two keys, where mixing
// shows.
TEST_F(LineRendererTest, PositionsGrowShrinkAndRefuseBadIndices) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(2, {2, 1, 0});
    EXPECT_EQ(line->positionCount(), 3);
    // Point 1 was never set: points added by SetPositionCount start at zero.
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(2), Vector3(2, 1, 0));

    LogCapture log;
    // Index 3 is one past the end. The write is logged and ignored and does not lengthen the line;
    // the bad read below logs the second error and returns zero.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(line->positionCount(), 3);

    line->SetPositionCount(2);
    // Shrinking cuts from the end, so the point (2, 1, 0) is lost and the first two stay.
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}}));
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, LocalPositionsFollowTheObject) {
    GameObject* go = GameObject::Create("line");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{1, 2, 0}});
    // Points count as world positions at first, so the object's x 10 is not added; in local space
    // below, 10 + 1 gives 11.
    EXPECT_EQ(line->GetWorldPosition(0), Vector3(1, 2, 0));
    line->SetUseWorldSpace(false);
    EXPECT_EQ(line->GetWorldPosition(0), Vector3(11, 2, 0));
    Bounds b = line->bounds();
    EXPECT_TRUE(b.Contains({11, 2, 0}));
}

TEST_F(LineRendererTest, WidthRunsFromStartToEndOrAlongTheCurve) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetStartWidth(1);
    line->SetEndWidth(3);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 2);
    line->SetWidthMultiplier(0.5f);
    EXPECT_FLOAT_EQ(line->WidthAt(1), 1.5f);
    // Each key is a time and a width, so in order the widths are 4 at 0, 2 at 0.5 and 0 at 1.
    line->SetWidthCurve({{1, 0}, {0, 4}, {0.5f, 2}});  // unsorted keys are sorted
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 1.5f);       // (4 + 2) / 2 x 0.5
    // Past the last key the width stays at that key's value, 0.
    EXPECT_FLOAT_EQ(line->WidthAt(2), 0);
    line->SetStartWidth(0.2f);  // a start width replaces the curve
    EXPECT_TRUE(line->widthCurve().empty());
    // The multiplier outlives the curve: 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(line->WidthAt(0), 0.1f);
}

TEST(GradientTest, EvaluateBlendsOrStepsBetweenKeys) {
    struct Case {
        GradientMode mode;
        float t;
        Color expected;
    };
    // Colour keys red 0, green 0.5, blue 1; alpha 1 at 0, 0 at 1.
    const Case cases[] = {
        {GradientMode::Blend, 0, {1, 0, 0, 1}},       {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0.75f}},
        {GradientMode::Blend, 0.5f, {0, 1, 0, 0.5f}}, {GradientMode::Blend, 1, {0, 0, 1, 0}},
        {GradientMode::Blend, -3, {1, 0, 0, 1}},      {GradientMode::Blend, 7, {0, 0, 1, 0}},
        {GradientMode::Fixed, 0.25f, {0, 1, 0, 0}},   {GradientMode::Fixed, 0.75f, {0, 0, 1, 0}},
        {GradientMode::Fixed, 0, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Gradient g({{Color::blue(), 1}, {Color::red(), 0}, {Color::green(), 0.5f}}, {{1, 0}, {0, 1}});
        g.SetMode(c.mode);
        // Blend at 0.25 is halfway from red to green, with alpha 0.75. Fixed takes the next key at
        // or after t: green at 0.5 and alpha 0 at 1. Times outside 0 to 1 give the end keys.
        EXPECT_EQ(g.Evaluate(c.t), c.expected) << "t = " << c.t << " mode " << EnumName(c.mode);
    }
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::white());
}

TEST_F(LineRendererTest, StartAndEndColoursAreTheGradientEnds) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->startColor(), Color::white());
    line->SetStartColor(Color::red());
    line->SetEndColor(Color(0, 0, 1, 0));
    EXPECT_EQ(line->ColorAt(0), Color::red());
    EXPECT_EQ(line->ColorAt(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0));
}

TEST_F(LineRendererTest, CopiesKeepPointsWidthsAndGradient) {
    GameObject* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    line->SetStartWidth(0.3f);
    line->SetEndWidth(0.1f);
    line->SetLoop(true);
    line->SetUseWorldSpace(false);
    line->SetColorGradient(Gradient({{Color::red(), 0}, {Color::green(), 1}}, {{1, 0}, {0.5f, 1}}));
    line->SetSortingOrder(7);

    auto* copy = Instantiate(go)->GetComponent<LineRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPositions(), line->GetPositions());
    // Halfway between the copied widths 0.3 and 0.1.
    EXPECT_FLOAT_EQ(copy->WidthAt(0.5f), 0.2f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->useWorldSpace());
    // Colour is half red and half green; alpha runs from 1 to 0.5, so its middle is 0.75.
    EXPECT_EQ(copy->ColorAt(0.5f), Color(0.5f, 0.5f, 0, 0.75f));
    EXPECT_EQ(copy->sortingOrder(), 7);
}

}  // namespace
