/*
 * Checks the geometry an Image generates, and its hit testing, against numbers worked out by hand.
 * The fixture puts one 100 by 100 Image under a Canvas. The fill and slice tests change its
 * settings, call PopulateMesh directly and measure the triangles by total area and by sample
 * points, while the hit test goes through EventSystem with screen positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Null when the object has a plain transform. Callers dereference the result unchecked, so pass
// only objects that have a RectTransform.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Sums absolute triangle areas, so winding does not matter, but overlapping triangles count twice
// and show up as too much area.
float MeshArea(const UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs(Cross(a, b, c)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when the three edge cross products do not have mixed signs,
// whichever way the triangle winds. A zero counts as neither sign, so points on an edge are
// covered; keep sample points away from fill boundaries.
bool MeshCovers(const UIMesh& mesh, Vector2 p) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

class UiImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        go = GameObject::CreateUI("Image", canvas);
        RectOf(go)->SetSizeDelta({100, 100});  // centred: local rect (-50, -50) to (50, 50)
        image = go->AddComponent<Image>();
    }
    GameObject* go = nullptr;
    Image* image = nullptr;
};

TEST_F(UiImageTest, FillsCoverTheirShareFromTheOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        // Its meaning depends on the method: 0 is the left edge for Horizontal, the bottom for
        // Vertical and the bottom-left corner for Radial90.
        int origin;
        bool clockwise;
        float amount;
        Vector2 inside, outside;  // local points
    };
    // The radial amounts are fractions where symmetry makes the share of the angle equal the share
    // of the area. A straight cut at a tenth of a full turn, 36 degrees, would cover about 908
    // units of this square, not 1000.
    const Case cases[] = {
        {"left to right", FillMethod::Horizontal, 0, true, 0.3f, {-40, 0}, {0, 0}},
        {"right to left", FillMethod::Horizontal, 1, true, 0.3f, {40, 0}, {0, 0}},
        {"bottom up", FillMethod::Vertical, 0, true, 0.25f, {0, -40}, {0, 0}},
        {"radial 360 from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, {25, 25}, {-25, 25}},
        {"radial 360 from the top, anticlockwise",
         FillMethod::Radial360,
         2,
         false,
         0.25f,
         {-25, 25},
         {25, 25}},
        {"radial 360 from the bottom, an eighth",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         {-30, -45},
         {30, -45}},
        {"radial 180 from the bottom", FillMethod::Radial180, 0, true, 0.5f, {-25, 0}, {25, 0}},
        {"radial 90 from the bottom-left", FillMethod::Radial90, 0, true, 0.5f, {-25, 25}, {25, -25}},
        {"radial 90 from the bottom-left, anticlockwise",
         FillMethod::Radial90,
         0,
         false,
         0.5f,
         {25, -25},
         {-25, 25}},
    };
    image->SetType(ImageType::Filled);
    UIMesh mesh;
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        image->PopulateMesh(mesh);
        // Area proves the amount and the two points prove the place. For 0.3 from the left the
        // fill is x from -50 to -20, area 3000, so (-40, 0) is in and (0, 0) is out.
        EXPECT_NEAR(MeshArea(mesh), c.amount * 100 * 100, 1.0f) << c.name;
        EXPECT_TRUE(MeshCovers(mesh, c.inside)) << c.name;
        EXPECT_FALSE(MeshCovers(mesh, c.outside)) << c.name;
    }
    image->SetFillAmount(0);
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.triangleCount(), 0u);
    image->SetFillAmount(1);
    image->PopulateMesh(mesh);
    EXPECT_NEAR(MeshArea(mesh), 100 * 100, 1e-2f);
}

TEST_F(UiImageTest, SpritesSetSizeAspectAndSlices) {
    auto sprite = std::make_unique<Sprite>();
    sprite->mRect = {0, 0, 64, 32};
    sprite->mBorder = {10, 10, 10, 10};
    image->SetSprite(sprite.get());
    image->SetNativeSize();
    EXPECT_EQ(RectOf(go)->rect().size(), Vector2(64, 32));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 64);

    RectOf(go)->SetSizeDelta({100, 100});
    // The sprite is 2:1, so at the full width of 100 it is 50 high, centred from y -25 to 25.
    image->SetPreserveAspect(true);
    EXPECT_EQ(image->GetDrawingRect(), Rect(-50, -25, 100, 50));

    image->SetType(ImageType::Sliced);
    image->SetFillCenter(false);
    UIMesh mesh;
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.triangleCount(), 16u);  // eight quads around an empty centre
    // Preserve aspect is still on, yet the slices fill the whole rectangle: 10000 - 6400 = 3600.
    // The fitted 100 by 50 area would give 5000 - 80 * 30 = 2600.
    EXPECT_NEAR(MeshArea(mesh), 100 * 100 - 80 * 80, 1e-2f);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20);  // the borders
}

TEST_F(UiImageTest, TransparentPixelsLetHitsThroughPastTheThreshold) {
    // The two pixels split the image at x = 540: 520 lands on the clear left one, 560 on the
    // opaque right one.
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color(1, 1, 1, 0));
    texture.SetPixel(1, 0, Color(1, 1, 1, 1));
    auto sprite = std::make_unique<Sprite>();
    sprite->mRect = {0, 0, 2, 1};
    sprite->mTexture = &texture;
    image->SetSprite(sprite.get());
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The image spans (490, 910) to (590, 1010) on screen.
    EXPECT_TRUE(EventSystem::RaycastAll({520, 960}).empty());
    EXPECT_EQ(EventSystem::RaycastAll({560, 960}).size(), 1u);
    image->SetAlphaHitTestMinimumThreshold(0);
    EXPECT_EQ(EventSystem::RaycastAll({520, 960}).size(), 1u);
}

}  // namespace
}  // namespace engine
