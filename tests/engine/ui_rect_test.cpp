/*
 * Checks how UI rectangles follow from anchors, pivot, position and size, and how they reach the
 * screen through a canvas, its scaler and a camera. The fixture supplies a canvas with a centred
 * panel; the tests hang children on that panel or change the panel or canvas, then compare
 * corners, local positions and hit tests with figures worked out by hand. Screen size and platform
 * are set through static calls, so changes to them reach beyond the fixture's own objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Gives null when the object's transform is not a RectTransform. The callers use the result
// unchecked, so pass only objects made with CreateUI.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// Compares x and y only, and suits rectangles whose sides are parallel to the axes: two opposite
// corners then fix all four. The order is bottom-left, top-left, top-right, bottom-right, so a
// wrong winding fails too.
void ExpectCorners(const RectTransform* rt, Vector2 bottomLeft, Vector2 topRight, const char* what) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f) << what;
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f) << what;
    EXPECT_NEAR(c[1].x, bottomLeft.x, 1e-3f) << what;  // top-left
    EXPECT_NEAR(c[1].y, topRight.y, 1e-3f) << what;
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f) << what;
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f) << what;
    EXPECT_NEAR(c[3].x, topRight.x, 1e-3f) << what;  // bottom-right
    EXPECT_NEAR(c[3].y, bottomLeft.y, 1e-3f) << what;
}

// GoogleTest builds a new fixture for each test, so resizing or turning the panel in one test does
// not reach the next.
class UiRectTest : public EngineTest {
protected:
    // An overlay canvas over the default 1080 x 1920 screen (world space is screen pixels) with a
    // 400 x 200 panel in its centre, spanning (340, 860) to (740, 1060).
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        panel = RectOf(GameObject::CreateUI("Panel", canvas));
        panel->SetSizeDelta({400, 200});
    }
    GameObject* canvas = nullptr;
    RectTransform* panel = nullptr;
};

// In "stretched, inset" the anchors span the whole 400 x 200 panel, so a size delta of (-20, -40)
// leaves 380 x 160. The centred pivot puts the local rect's origin at (-190, -80), and adding the
// panel's centre (540, 960) gives the corner (350, 880).
TEST_F(UiRectTest, AnchorsPivotAndPositionGiveRectAndWorldCorners) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        // Measured from the element's own pivot, so its origin is negative wherever the pivot is
        // not on the left or bottom edge.
        Rect localRect;
        Vector2 bottomLeft, topRight;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {490, 935},
         {590, 985}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {350, 880},
         {450, 930}},
        {"stretched, inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {350, 880},
         {730, 1040}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 50},
         {-50, -50, 50, 50},
         {685, 1005},
         {735, 1055}},
        {"bottom strip",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {-200, 0, 400, 30},
         {340, 870},
         {740, 900}},
        {"pivot top-left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {0, -50, 100, 50},
         {540, 910},
         {640, 960}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = RectOf(GameObject::CreateUI(c.name, panel->gameObject()));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt->rect(), c.localRect) << c.name;
        ExpectCorners(rt, c.bottomLeft, c.topRight, c.name);
    }
}

TEST_F(UiRectTest, LocalPositionFollowsTheParentAndRoundTrips) {
    RectTransform* rt = RectOf(GameObject::CreateUI("Child", panel->gameObject()));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({10, 20});
    // The anchor reference point is the panel's bottom-left corner, (-200, -100) in its space.
    EXPECT_EQ(rt->localPosition(), Vector3(-190, -80, 0));
    // Widening the panel to 600 moves its left edge to -300 in its own space. The child keeps its
    // anchored position and shifts to -300 + 10 = -290; the height is unchanged, and so is y.
    panel->SetSizeDelta({600, 200});
    EXPECT_EQ(rt->localPosition(), Vector3(-290, -80, 0));
    // Setting the local position works backwards to the anchored one: (0, 0) minus the reference
    // point (-300, -100) is (300, 100), while z passes through unchanged.
    rt->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(300, 100));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(300, 100, 5));
    rt->SetPosition({540, 960, 0});  // world: the panel's centre
    EXPECT_EQ(rt->anchoredPosition(), Vector2(300, 100));
}

TEST_F(UiRectTest, OffsetsAndEdgeHelpersResizeWithinTheParent) {
    RectTransform* rt = RectOf(GameObject::CreateUI("Child", panel->gameObject()));
    rt->SetAnchors({0, 0}, {1, 1});
    // Each offset runs from an anchor corner to the matching corner of the rectangle, so insets
    // are positive at the minimum and negative at the maximum. The right edge is 740 - 30 = 710.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    ExpectCorners(rt, {350, 880}, {710, 1020}, "offsets");

    // The anchors still span 400 units here, so a width of 100 needs a negative size delta rather
    // than a delta of 100.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);

    // Each call settles one axis and must leave the other alone. The top edge lies at 1060 - 10 =
    // 1050 and the bottom 50 below it; the left edge lies at 340 + 5 = 345 and the right 80
    // further on.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 80);
    ExpectCorners(rt, {345, 1000}, {425, 1050}, "edges");
}

TEST_F(UiRectTest, CanvasFitsTheScreenThroughItsScaler) {
    struct Case {
        int width, height;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    // The expected scales come from a 1080 x 1920 reference. At 1080 x 1080 the width ratio is 1
    // and the height ratio 0.5625: match 0 takes the first and match 1 the second, Expand takes
    // the smaller and Shrink the larger.
    const Case cases[] = {
        {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {540, 960, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {1080, 1080, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {1080, 1080, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5625f},
        {2160, 1920, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},  // geometric mean of 2 and 1
        {1080, 1080, ScreenMatchMode::Expand, 0, 0.5625f},
        {1080, 1080, ScreenMatchMode::Shrink, 0, 1.0f},
    };
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    Canvas* c = canvas->GetComponent<Canvas>();
    for (const Case& k : cases) {
        scaler->SetScreenMatchMode(k.mode);
        scaler->SetMatchWidthOrHeight(k.match);
        // The scale is read straight after the resize with no frame run in between, so it has to
        // be up to date on reading.
        Screen::SetSize(k.width, k.height);
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f) << k.width << "x" << k.height;
        // The canvas covers the screen exactly: its size in units times the scale is the screen.
        EXPECT_NEAR(c->rectTransform()->rect().width * k.scale, k.width, 1e-2f);
        ExpectCorners(c->rectTransform(), {0, 0}, {static_cast<float>(k.width), static_cast<float>(k.height)},
                      "canvas");
    }
    // A panel of 400 x 200 units in the middle of a half-size screen is 200 x 100 pixels.
    Screen::SetSize(540, 960);
    ExpectCorners(panel, {170, 430}, {370, 530}, "half-size screen");
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {270, 480}, nullptr, local));
    EXPECT_EQ(local, Vector2(0, 0));
}

TEST_F(UiRectTest, ScreenPointsMapIntoRectangles) {
    panel->SetLocalEulerAngles({0, 0, 90});  // turned a quarter: 200 wide, 400 tall on screen
    struct Case {
        Vector2 screen;
        bool inside;
    };
    // The turned panel covers x 440 to 640 and y 760 to 1160. The points (540, 1150) and (700,
    // 960) would give the opposite answers if the rotation were ignored.
    const Case cases[] = {{{540, 960}, true},
                          {{540, 1150}, true},
                          {{630, 960}, true},
                          {{700, 960}, false},
                          {{540, 1200}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(panel, c.screen), c.inside)
            << c.screen.x << "," << c.screen.y;
    Vector2 local;
    // A point 100 pixels above the centre lies along the panel's own x axis after the quarter
    // turn, hence (100, 0).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {540, 1060}, nullptr, local));
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), Vector2(12, 34));
}

TEST_F(UiRectTest, CameraCanvasProjectsOntoTheSameScreenPoints) {
    // Set hands back the platform it replaces, which is kept here for the closing call.
    auto previous = Platform::Set(std::make_unique<TestPlatform>());  // 1080 x 1920, like the UI screen
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({3, 1, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // Under perspective the apparent size depends on distance, so the canvas must be scaled to its
    // plane for the pixel positions to hold.
    camera->SetOrthographic(false);
    Canvas* c = canvas->GetComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    c->SetPlaneDistance(20);

    // The panel lies in front of the camera now, yet shows where an overlay would put it.
    EXPECT_GT(panel->position().z, 5.0f);
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    EXPECT_NEAR(bottomLeft.x, 340, 0.05f);
    EXPECT_NEAR(bottomLeft.y, 860, 0.05f);
    EXPECT_NEAR(topRight.x, 740, 0.05f);
    EXPECT_NEAR(topRight.y, 1060, 0.05f);
    Vector2 local;
    // The way back needs the same camera: the pixel at the panel's top-right corner must return
    // half its size, (200, 100).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {740, 1060}, camera, local));
    EXPECT_NEAR(local.x, 200, 0.05f);
    EXPECT_NEAR(local.y, 100, 0.05f);
    Platform::Set(std::move(previous));
}

}  // namespace
}  // namespace engine
