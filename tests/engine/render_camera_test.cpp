// Camera projections: world, viewport and screen points agree both ways, rays pass through their
// points, and Camera::main picks the tagged camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Checks how a camera converts between world, viewport and screen points, the rays and matrices
// that must agree with this, and the choice of the main camera. The fixture sets the screen to 800
// by 600 for each test, which the expected pixels and the 4:3 aspect rely on. It does so after the
// base set-up and resets the screen before the base tear-down. MakeCamera places and turns a new
// object and adds the camera to it; ExpectNear then compares results component by component.
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
    Camera* MakeCamera(Vector3 position, Vector3 euler, bool orthographic) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(orthographic);
        return cam;
    }
};

// Tolerances depend on the unit: callers allow about 1e-2 for pixels but 1e-4 for viewport values,
// which run from 0 to 1 across the view.
void ExpectNear(Vector3 a, Vector3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(CameraTest, KnownPointsLandWhereTheConventionsSay) {
    // Looking along +Z from the origin; screen origin bottom-left; z is the distance in front.
    struct Case {
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    };
    const float aspect = 800.0f / 600.0f;
    const Case cases[] = {
        {true, {0, 0, 5}, {400, 300, 5}},
        {true, {5 * aspect, 5, 2}, {800, 600, 2}},
        {true, {-5 * aspect, -5, 7}, {0, 0, 7}},
        {false, {0, 0, 10}, {400, 300, 10}},
        // Field of view 90: at distance 10 the view is 20 high.
        {false, {10 * aspect, 10, 10}, {800, 600, 10}},
        {false, {-5 * aspect, 0, 5}, {0, 300, 5}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, c.orthographic);
        // The orthographic size is half the view height: y -5 to 5 and x -6.67 to 6.67 fill the
        // screen at any depth, so (6.67, 5) lands on (800, 600).
        cam->SetOrthographicSize(5);
        // Half of 90 degrees has tangent 1, so half the view height equals the distance. At
        // distance 5 the left edge is x -5 * 4 / 3 = -6.67, which lands on pixel 0.
        cam->SetFieldOfView(90);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f,
                   c.orthographic ? "orthographic" : "perspective");
        // Viewport x and y are the pixels divided by the screen size, 400 / 800 = 0.5, while z
        // stays the distance in world units.
        ExpectNear(cam->WorldToViewportPoint(c.world), {c.screen.x / 800, c.screen.y / 600, c.screen.z},
                   1e-4f, "viewport");
    }
}

TEST_F(CameraTest, WorldScreenAndViewportRoundTrips) {
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect rect;
        Vector3 world;
    };
    const Case cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {1.5f, -2, 3}},
        {true, {3, 4, -2}, {10, 30, 5}, {0, 0, 1, 1}, {-1, 2, 8}},
        {true, {0, 0, 0}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}, {2, 1, 4}},
        {false, {0, 1, -10}, {0, 0, 0}, {0, 0, 1, 1}, {0.5f, 0.25f, 2}},
        {false, {2, 5, -3}, {35, -20, 0}, {0, 0, 1, 1}, {1, 1, 4}},
        {false, {0, 0, 0}, {0, 90, 0}, {0.25f, 0.25f, 0.5f, 0.5f}, {12, -1, 0.5f}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.position, c.euler, c.orthographic);
        cam->SetRect(c.rect);
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        // The way back needs the z of the screen point: x and y alone fix only a line of sight,
        // and z says how far along it the point lies.
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f, "screen round trip");
        Vector3 viewport = cam->WorldToViewportPoint(c.world);
        ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, 1e-3f, "viewport round trip");
        // The direct step must give the same pixel as the conversion from world space, also where
        // the camera's rect covers only part of the screen.
        ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f, "viewport to screen");
        // Guards the test data. In the last case the camera is turned 90 degrees and looks along
        // +X, so x 12 is the depth.
        EXPECT_GT(screen.z, 0) << "the point lies in front of the camera";
    }
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughThePoint) {
    for (bool orthographic : {true, false}) {
        Camera* cam = MakeCamera({1, 2, -6}, {15, -25, 0}, orthographic);
        Vector3 target{0.5f, 1.5f, 3};
        Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
        Vector3 toTarget = target - ray.origin;
        // The direction has length 1, so the dot product is the distance along the ray to the
        // point nearest the target. If that point is the target itself, the ray passes through it.
        float along = Vector3::Dot(toTarget, ray.direction);
        EXPECT_GT(along, 0) << "the ray points away from the camera";
        EXPECT_NEAR((ray.GetPoint(along) - target).magnitude(), 0, 1e-3f);
        EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
        // Only x and y are compared, as the origin and the target lie at different depths.
        EXPECT_NEAR(Vector2::Distance(cam->WorldToScreenPoint(ray.origin), cam->WorldToScreenPoint(target)),
                    0, 1e-2f)
            << "the ray starts on the same screen point";
        // Viewport z is the distance in front of the camera, so the ray must start on the near
        // plane and not at the camera itself.
        EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane(), 1e-4f);
    }
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    Camera* cam = MakeCamera({1, -2, -5}, {20, 40, 0}, false);
    Vector3 world{2, 1, 6};
    // The right-hand matrix applies first: world to camera, then projection. The result runs from
    // -1 to 1, and * 0.5 + 0.5 maps that to the viewport's 0 to 1.
    Vector3 clip = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(world);
    Vector3 viewport = cam->WorldToViewportPoint(world);
    EXPECT_NEAR(clip.x * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y * 0.5f + 0.5f, viewport.y, 1e-4f);
    // Depth counts as positive in viewport points but lies along -Z in camera space, hence the
    // minus sign.
    ExpectNear(cam->cameraToWorldMatrix().MultiplyPoint3x4({0, 0, -viewport.z}),
               cam->transform()->position() + cam->transform()->forward() * viewport.z, 1e-3f,
               "camera space looks down -Z");
}

TEST_F(CameraTest, RenderTextureTargetSetsTheViewportAndAspect) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, true);
    EXPECT_NEAR(cam->aspect(), 800.0f / 600.0f, 1e-5f);
    // The target replaces the screen as the source of the pixel size, so the aspect becomes 256 /
    // 512 = 0.5.
    cam->SetTargetTexture(RenderTexture::Create(256, 512));
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 512);
    EXPECT_NEAR(cam->aspect(), 0.5f, 1e-5f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 1}), {128, 256, 1}, 1e-3f, "centre of the texture");
    // An aspect set by hand wins over the target's until ResetAspect returns to the computed
    // value.
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    cam->ResetAspect();
    EXPECT_NEAR(cam->aspect(), 0.5f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {}, true);
    Camera* second = MakeCamera({}, {}, true);
    // Neither camera has the tag yet, so the one made first is chosen.
    EXPECT_EQ(Camera::main(), first);
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    // The tag counts only while the camera is enabled, so the choice falls back to the untagged
    // first one.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    second->SetEnabled(true);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{second});
    // Destroys at once, so the very next line can already rely on the camera being gone.
    Object::DestroyImmediate(second->gameObject());
    // The first camera still exists, but its object is inactive, so there is no main camera until
    // it is activated again.
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
