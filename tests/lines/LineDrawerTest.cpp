// The line drawer in the game scene: strokes that are too short, too long or drawn over a no-draw zone
// are refused (no line, no event, drawing still allowed); an accepted line wakes the level's gadgets once;
// the point spacing; the reward module's screens take a half-drawn line away.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "LinesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/Line.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct RefusedCase {
    const char* name;
    std::vector<Vector2> stroke;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedLineTest : public LinesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLineTest, IsRemovedWithoutEventAndDrawingStaysAllowed) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    engine::GameObject* rock = BasicLevelLogic::Instance()->levelInstance->FindChild("Rock");
    ASSERT_NE(rock, nullptr);
    Stroke(GetParam().stroke);
    Frame();
    EXPECT_EQ(mEndDrags, 0);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_TRUE(LinesDrawer::Instance()->isCanDraw);
    EXPECT_FALSE(LinesDrawer::Instance()->isDrawing);
    Run(1.0f);
    // The level still waits for a line: its rock is held where it was.
    EXPECT_FLOAT_EQ(rock->transform()->position().y, 3.5f);
    EXPECT_TRUE(rock->GetComponent<engine::Rigidbody2D>()->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, RefusedLineTest,
    ::testing::Values(RefusedCase{"ATap", {{-3, 1}, {-3, 1}}},
                      RefusedCase{"TooShort", {{-3, 1}, {-2.3f, 1}}},
                      RefusedCase{"TooLong", {{-5, 4}, {5, 4}, {-5, 2}}},
                      // Starts over the no-draw zone and stays there: no point at all.
                      RefusedCase{"InsideTheNoDrawZone", {{-0.8f, -4.0f}, {0.8f, -4.0f}}},
                      // Touches the zone after 0.6 units: frozen there, so too short when let go.
                      RefusedCase{"FrozenOnTheNoDrawZone", {{-0.6f, -2.6f}, {0, -3.4f}, {0, -4.2f}, {3, -2.0f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinesTest, TheFirstAcceptedLineWakesTheGadgetsOnce) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    engine::GameObject* level = BasicLevelLogic::Instance()->levelInstance.get();
    engine::GameObject* rock = level->FindChild("Rock");
    engine::GameObject* arrow = level->FindChild("Sign")->FindChild("Arrow");
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(rock->GetComponent<engine::Rigidbody2D>()->isKinematic());

    Stroke({{-2.2f, -2.4f}, {2.2f, -2.4f}});
    EXPECT_EQ(mEndDrags, 1);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(rock->GetComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(LinesDrawer::Instance()->isCanDraw);
    engine::GameObject* line = LinesDrawer::Instance()->FirstLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->tag(), "Line");
    EXPECT_EQ(line->layer(), 8);
    EXPECT_FALSE(line->GetComponent<engine::Rigidbody2D>()->isKinematic());

    // Further presses draw nothing until the level is reset; a second EndDrag changes nothing.
    Stroke({{-4, 4}, {-1, 4}});
    EXPECT_EQ(mEndDrags, 1);
    EXPECT_EQ(LineCount(), 1u);
    rock->GetComponent<engine::Rigidbody2D>()->SetIsKinematic(true);
    arrow->SetActive(false);
    EventUtil::SendMessage(GameEventID::EndDrag);
    EXPECT_TRUE(rock->GetComponent<engine::Rigidbody2D>()->isKinematic());
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(LinesTest, PointsAreLaidAtTheSpacingAndASpacingOfZeroMakesNone) {
    const auto points = LinesDrawer::GenerateSmoothPoints({0, 0, 0}, {0.25f, 0, 0}, 0.1f);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 0.1f, 1e-5f);
    EXPECT_NEAR(points[1].x, 0.2f, 1e-5f);
    EXPECT_TRUE(LinesDrawer::GenerateSmoothPoints({0, 0, 0}, {0.05f, 0, 0}, 0.1f).empty());
    engine::LogCapture log;
    EXPECT_TRUE(LinesDrawer::GenerateSmoothPoints({0, 0, 0}, {5, 0, 0}, 0).empty());
    EXPECT_TRUE(LinesDrawer::GenerateSmoothPoints({0, 0, 0}, {5, 0, 0}, -1).empty());
    EXPECT_TRUE(log.Contains(LinesDrawer::BadSpacingText, engine::LogLevel::Error));
}

TEST_F(LinesTest, EnteringTheRewardScreensRemovesAHalfDrawnLine) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    const Vector3 a = ToScreen({-4, 4}), b = ToScreen({-2, 4});
    engine::InputFeed::PointerDown(a.x, a.y);
    Frame();
    engine::InputFeed::PointerMove(b.x, b.y);
    Frame();
    ASSERT_EQ(LineCount(), 1u);
    EventUtil::SendMessage(GameEventID::EnterMMO, std::any(true));
    EXPECT_EQ(LinesDrawer::Instance()->FirstLine(), nullptr);
    EXPECT_FALSE(LinesDrawer::Instance()->isCanDraw);
    engine::InputFeed::PointerUp(b.x, b.y);
    Frame();
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_EQ(mEndDrags, 0);
    // Leaving them allows drawing again.
    EventUtil::SendMessage(GameEventID::EnterMMO, std::any(false));
    EXPECT_TRUE(LinesDrawer::Instance()->isCanDraw);
    Stroke({{-2.2f, -2.4f}, {2.2f, -2.4f}});
    EXPECT_EQ(mEndDrags, 1);
}

}  // namespace
