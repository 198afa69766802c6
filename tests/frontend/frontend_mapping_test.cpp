// Window points, back-buffer pixels, game screen points and canvas units, letter-boxing included, and
// camera projection agreeing with Camera's own screen points.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/CameraProjection.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/LetterBox.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One row of inputs and expected results. Buffer sizes are in pixels and window sizes in window
// points, which differ on high-density displays. Window y runs down from the top, screen y up from
// the bottom of the picture.
struct FitCase {
    const char* name;
    int bufferW, bufferH, windowW, windowH;
    Vector2 reference;
    // The picture's expected place inside the buffer, in buffer pixels; what lies outside it is
    // bar.
    int x, y, width, height;
    Vector2 window;  // a window point
    Vector2 screen;  // where it lands on the game screen
    // Screen pixels per canvas unit, for example 540 / 1080 = 0.5; canvas points are screen points
    // divided by it.
    float scaleFactor;
    Vector2 canvas;  // and in canvas units
    // False for points on a bar. Those are still mapped, to coordinates outside the screen, and
    // are not clamped.
    bool inside;
};

class LetterBoxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterBoxFit, MapsWindowToScreenAndCanvas) {
    const FitCase& c = GetParam();
    const LetterBox box = LetterBox::Fit(c.bufferW, c.bufferH, c.reference, c.windowW, c.windowH);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(box.height, c.height);

    // Traced for wide_on_bar: the picture starts at x 230, so window (100, 480) becomes screen x
    // 100 - 230 = -130 and y 960 - 480 = 480; divided by 0.5 that is canvas (-260, 960).
    const Vector2 screen = box.WindowToScreen(c.window);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    EXPECT_EQ(box.ContainsWindowPoint(c.window), c.inside);
    const Vector2 canvas = LetterBox::ScreenToCanvas(screen, c.scaleFactor);
    EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f);
    EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f);

    // And back again.
    const Vector2 window = box.ScreenToWindow(LetterBox::CanvasToScreen(canvas, c.scaleFactor));
    // The way back must work for points on the bars too, which holds only because nothing was
    // clamped on the way there.
    EXPECT_NEAR(window.x, c.window.x, 1e-3f);
    EXPECT_NEAR(window.y, c.window.y, 1e-3f);
}

// The picture is the largest one of the reference's shape that fits, centred. At 1000 x 960 the
// height decides: 960 * 1080 / 1920 = 540 wide, with bars of (1000 - 540) / 2 = 230. The landscape
// case needs rounding: 540 * 1080 / 1920 = 303.75 becomes 304, placed at (960 - 304) / 2 = 328;
// its scale stays 540 / 1920, so 152 pixels are 540.4444 units. The lambda at the end names each
// test after its case, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterBoxFit,
    ::testing::Values(
        // The default portrait window shows the whole picture: the top-left corner is the screen's top.
        FitCase{"exact_top_left",
                540,
                960,
                540,
                960,
                {1080, 1920},
                0,
                0,
                540,
                960,
                {0, 0},
                {0, 960},
                0.5f,
                {0, 1920},
                true},
        FitCase{"exact_centre",
                540,
                960,
                540,
                960,
                {1080, 1920},
                0,
                0,
                540,
                960,
                {270, 480},
                {270, 480},
                0.5f,
                {540, 960},
                true},
        // A wider window: bars left and right, the picture keeps 9:16.
        FitCase{"wide_left_edge",
                1000,
                960,
                1000,
                960,
                {1080, 1920},
                230,
                0,
                540,
                960,
                {230, 959},
                {0, 1},
                0.5f,
                {0, 2},
                true},
        FitCase{"wide_on_bar",
                1000,
                960,
                1000,
                960,
                {1080, 1920},
                230,
                0,
                540,
                960,
                {100, 480},
                {-130, 480},
                0.5f,
                {-260, 960},
                false},
        // A taller window: bars above and below.
        FitCase{"tall_top_edge",
                540,
                1200,
                540,
                1200,
                {1080, 1920},
                0,
                120,
                540,
                960,
                {0, 120},
                {0, 960},
                0.5f,
                {0, 1920},
                true},
        FitCase{"tall_on_bottom_bar",
                540,
                1200,
                540,
                1200,
                {1080, 1920},
                0,
                120,
                540,
                960,
                {270, 1150},
                {270, -70},
                0.5f,
                {540, -140},
                false},
        // A high-density display: twice the pixels per window point.
        FitCase{"high_density",
                1080,
                1920,
                540,
                960,
                {1080, 1920},
                0,
                0,
                1080,
                1920,
                {270, 480},
                {540, 960},
                1.0f,
                {540, 960},
                true},
        // A landscape reference in a portrait window.
        FitCase{"landscape_reference",
                540,
                960,
                540,
                960,
                {1920, 1080},
                0,
                328,
                540,
                304,
                {270, 480},
                {270, 152},
                540.0f / 1920.0f,
                {960, 540.4444f},
                true},
        // No usable reference: the whole buffer.
        FitCase{"no_reference",
                300,
                200,
                300,
                200,
                {0, 0},
                0,
                0,
                300,
                200,
                {10, 20},
                {10, 180},
                1.0f,
                {10, 180},
                true}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Zero and negative sizes must still give a picture of at least one pixel, so that its width and
// height can be divided by.
TEST(LetterBoxFit, DegenerateBufferGivesOnePixel) {
    const LetterBox box = LetterBox::Fit(0, -5, {1080, 1920});
    EXPECT_EQ(box.width, 1);
    EXPECT_EQ(box.height, 1);
}

class CameraMapping : public EngineTest {};

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 cameraPosition;
    Vector3 cameraEuler;
    Vector3 world;
};

// Joins the engine fixture with gtest's parameter interface, so the cases below run with the same
// set-up as the plain camera test at the end.
class CameraMappingCases : public CameraMapping, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraMappingCases, BufferPixelIsCameraScreenPointPlacedByTheLetterBox) {
    const CameraCase& c = GetParam();
    // A wide window: the picture is 540 x 960 at x = 230.
    const LetterBox box = LetterBox::Fit(1000, 960, {1080, 1920});
    // Gives the engine the picture's size, 540 x 960, not the buffer's 1000 x 960, so that the
    // camera's own screen points and the projection describe the same picture.
    Frontend::PublishScreenSize(box.width, box.height);
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(c.orthographic);
    go->transform()->SetPosition(c.cameraPosition);
    go->transform()->SetEulerAngles(c.cameraEuler);

    const CameraProjection projection(*camera, box);
    Vector3 buffer;
    // An assertion, because the buffer point is compared below and means something only when the
    // projection succeeded.
    ASSERT_TRUE(projection.WorldToBuffer(c.world, buffer));
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    // Two separate routes have to meet: the projection goes straight to buffer pixels, while this
    // one takes the camera's screen point and lets the letter-box shift and flip it.
    const Vector2 expected = box.ScreenToBuffer({screen.x, screen.y});
    EXPECT_NEAR(buffer.x, expected.x, 0.01f);
    EXPECT_NEAR(buffer.y, expected.y, 0.01f);
    // The letter-box moves only x and y; the depth has to match the camera's own value.
    EXPECT_NEAR(buffer.z, screen.z, 1e-3f);
}

// The cases cover both projection kinds, with the camera moved and turned. In ortho_corner the
// point is 2.8125 right of and 5 above the camera; at an orthographic size of 5 that is the
// picture's top right corner, as 5 * 540 / 960 = 2.8125.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMappingCases,
    ::testing::Values(CameraCase{"ortho_centre", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}},
                      CameraCase{"ortho_corner", true, {1, 2, -10}, {0, 0, 0}, {3.8125f, 7, 0}},
                      CameraCase{"perspective_ahead", false, {0, 5, -10}, {20, 0, 0}, {1, 0, 4}},
                      CameraCase{"perspective_turned", false, {2, 1, 0}, {10, 35, 5}, {6, 0, 9}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST_F(CameraMapping, OrthographicCentreIsThePictureCentreAndSizeSpansItsHeight) {
    const LetterBox box = LetterBox::Fit(1000, 960, {1080, 1920});
    Frontend::PublishScreenSize(box.width, box.height);
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height: 10 units fill 960 pixels, which gives the 96 pixels per
    // unit checked at the end.
    camera->SetOrthographicSize(5);
    go->transform()->SetPosition({0, 0, -10});
    const CameraProjection projection(*camera, box);
    Vector3 centre, top;
    ASSERT_TRUE(projection.WorldToBuffer({0, 0, 0}, centre));
    ASSERT_TRUE(projection.WorldToBuffer({0, 5, 0}, top));
    // The 230-pixel bar plus half of the 540-pixel picture.
    EXPECT_NEAR(centre.x, 230 + 270, 0.01f);
    EXPECT_NEAR(centre.y, 480, 0.01f);
    // Five units above the centre is 480 - 5 * 96 = 0, the top row, since buffer y runs downwards.
    EXPECT_NEAR(top.y, 0, 0.01f);
    EXPECT_NEAR(projection.PixelsPerUnitAt(1), 96, 0.01f);
}

}  // namespace
