// Off-screen drawing of a small scene, checked by the colours of pixels at known places: a canvas with
// an image, a text and a filled bar; a 2D sprite; a 3D box; rippling water; masks, canvas groups and
// sorting.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestImages.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class FrontendRender : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frontend::PublishScreenSize(kWidth, kHeight);
    }

    // A screen-space canvas scaled from 1080 x 1920, so one canvas unit is half a pixel.
    GameObject* MakeCanvas(int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI("Canvas");
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        return go;
    }

    // An orthographic camera on the origin from z -10, 96 pixels per unit, clearing to black.
    static Camera* MakeFlatCamera() {
        GameObject* eye = GameObject::Create("Eye");
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::black());
        eye->transform()->SetPosition({0, 0, -10});
        return camera;
    }

    // A UI child centred at `position` canvas units from the canvas centre.
    static GameObject* MakeChild(GameObject* parent, const char* name, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, parent);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return go;
    }

    static Image* MakeImage(GameObject* parent, const char* name, Vector2 position, Vector2 size,
                            Color color) {
        auto* image = MakeChild(parent, name, position, size)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    static Texture2D* SolidTexture(int w, int h, Color color) {
        Texture2D* texture = Texture2D::Create(w, h);
        texture->SetPixels(std::vector<Color>(static_cast<size_t>(w * h), color));
        texture->Apply();
        return texture;
    }

    OffscreenTarget& Render() {
        Engine::Tick(1.0f / 60.0f);
        EXPECT_TRUE(mFrontend.RenderOffscreen(mTarget));
        if (const char* dump = std::getenv("FRONTEND_TEST_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            mTarget.SavePng(std::string(dump) + "/" + info->name() + ".png");
        }
        return mTarget;
    }

    Color32 At(int x, int y) { return mTarget.ReadPixel(x, y); }

    Frontend mFrontend;
    OffscreenTarget mTarget;
};

void ExpectColor(Color32 actual, int r, int g, int b, int tolerance = 12) {
    EXPECT_NEAR(actual.r, r, tolerance);
    EXPECT_NEAR(actual.g, g, tolerance);
    EXPECT_NEAR(actual.b, b, tolerance);
}

int BrightPixels(OffscreenTarget& t, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 c = t.ReadPixel(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
        }
    return n;
}

TEST_F(FrontendRender, FixtureSceneShowsUiSpriteAndBoxWhereTheyBelong) {
    // 3D: a red box two units right of a perspective camera's axis, ten units away.
    GameObject* eye = GameObject::Create("Eye");
    auto* perspective = eye->AddComponent<Camera>();
    constexpr int kFlatLayer = 8;
    perspective->SetCullingMask(~(1 << kFlatLayer));
    perspective->SetClearFlags(CameraClearFlags::SolidColor);
    perspective->SetBackgroundColor({0, 0, 0.2f, 1});
    eye->transform()->SetPosition({0, 0, -10});
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->SetPrimitive("Cube");
    auto* boxRenderer = box->AddComponent<MeshRenderer>();
    Material* red = boxRenderer->material();
    red->SetColorMain(Color::red());
    box->transform()->SetPosition({2, 0, 0});
    box->transform()->SetLocalScale({2, 2, 2});

    // 2D: an orthographic camera on top (no clear) with a yellow one-unit sprite two units left.
    GameObject* flat = GameObject::Create("Flat");
    auto* ortho = flat->AddComponent<Camera>();
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5);
    ortho->SetDepth(1);
    ortho->SetClearFlags(CameraClearFlags::Depth);
    ortho->SetCullingMask(1 << kFlatLayer);
    flat->transform()->SetPosition({0, 0, -10});
    GameObject* spriteObject = GameObject::Create("Sprite");
    Sprite* sprite = Sprite::Create(SolidTexture(4, 4, Color::yellow()), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4);
    spriteObject->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    spriteObject->transform()->SetPosition({-2, 0, 0});
    spriteObject->SetLayer(kFlatLayer);

    // UI: a green panel near the top, a white text in it, a bar filled a quarter near the bottom.
    GameObject* canvas = MakeCanvas();
    MakeImage(canvas, "Panel", {0, 600}, {600, 300}, {0, 0.6f, 0, 1});
    auto* text = MakeChild(canvas, "Label", {0, 600}, {560, 200})->AddComponent<Text>();
    text->SetText("Hello 你好");
    text->SetFontSize(80);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::white());
    Image* bar = MakeImage(canvas, "Bar", {0, -600}, {400, 40}, {1, 0.5f, 0, 1});
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);

    OffscreenTarget& t = Render();
    ASSERT_EQ(t.width(), kWidth);
    ASSERT_EQ(t.height(), kHeight);

    // Background of the perspective camera.
    ExpectColor(At(20, 470), 0, 0, 51);
    // The box's front face, shaded but clearly red; at 83 px per unit, centre at x = 270 + 2 * 83.
    const Color32 face = At(436, 480);
    EXPECT_GT(face.r, 100);
    EXPECT_LT(face.g, 30);
    EXPECT_LT(face.b, 30);
    // The sprite: 96 px per unit, centre at x = 270 - 2 * 96.
    ExpectColor(At(78, 480), 255, 235, 4);
    ExpectColor(At(78 + 40, 480 + 40), 255, 235, 4);
    ExpectColor(At(78 + 60, 480), 0, 0, 51);
    // The panel: 300 x 150 px centred at (270, 180); its corner is free of text.
    ExpectColor(At(130, 115), 0, 153, 0);
    // The text: white glyph pixels inside the panel, none outside it.
    EXPECT_GT(BrightPixels(t, 130, 130, 410, 230), 200);
    EXPECT_EQ(BrightPixels(t, 0, 0, kWidth, 100), 0);
    // The bar spans x 170..370 at y 780; a quarter of it is filled from the left.
    ExpectColor(At(175, 780), 255, 128, 0);
    ExpectColor(At(215, 780), 255, 128, 0);
    ExpectColor(At(240, 780), 0, 0, 51);
    ExpectColor(At(360, 780), 0, 0, 51);
}

TEST_F(FrontendRender, FillAmountFollowsMethodAndOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Vector2 filledPoint, emptyPoint;  // buffer pixels
    };
    // A 200 x 200 px image centred on the screen (270, 480), filled halfway.
    const Case cases[] = {
        {FillMethod::Horizontal, static_cast<int>(OriginHorizontal::Right), {360, 480}, {180, 480}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Bottom), {270, 570}, {270, 390}},
        {FillMethod::Vertical, static_cast<int>(OriginVertical::Top), {270, 390}, {270, 570}},
        {FillMethod::Radial360, static_cast<int>(Origin360::Bottom), {200, 480}, {340, 480}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Frontend::PublishScreenSize(kWidth, kHeight);
        Image* image = MakeImage(MakeCanvas(), "Fill", {0, 0}, {400, 400}, Color::white());
        image->SetType(ImageType::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.5f);
        Render();
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        ExpectColor(At(static_cast<int>(c.filledPoint.x), static_cast<int>(c.filledPoint.y)), 255, 255, 255);
        ExpectColor(At(static_cast<int>(c.emptyPoint.x), static_cast<int>(c.emptyPoint.y)), 0, 0, 0);
    }
}

TEST_F(FrontendRender, MaskClipsChildrenAndCanvasGroupFadesThem) {
    GameObject* canvas = MakeCanvas();
    // A 200 x 200 canvas-unit window (100 px) at the centre clips a much larger white child.
    GameObject* window = MakeChild(canvas, "Window", {0, 0}, {200, 200});
    window->AddComponent<RectMask2D>();
    MakeImage(window, "Big", {0, 0}, {800, 800}, Color::white());
    // A group at half alpha over a white image near the top.
    GameObject* faded = MakeChild(canvas, "Faded", {0, 700}, {200, 200});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage(faded, "Half", {0, 0}, {200, 200}, Color::white());

    Render();
    ExpectColor(At(270, 480), 255, 255, 255);
    ExpectColor(At(310, 480), 255, 255, 255);
    ExpectColor(At(330, 480), 0, 0, 0);  // beyond the mask's right edge at 320
    ExpectColor(At(270, 420), 0, 0, 0);  // above its top at 430
    ExpectColor(At(270, 130), 128, 128, 128, 6);
}

TEST_F(FrontendRender, CanvasesDrawInSortingOrderWhateverTheirCreationOrder) {
    MakeImage(MakeCanvas(5), "Front", {0, 0}, {200, 200}, Color::blue());
    MakeImage(MakeCanvas(1), "Back", {0, 0}, {400, 400}, Color::red());
    Render();
    ExpectColor(At(270, 480), 0, 0, 255);
    ExpectColor(At(270 + 80, 480), 255, 0, 0);
}

TEST_F(FrontendRender, PngSpriteIsDecodedAndDrawnUpright) {
    // A 16 x 16 PNG: the top half magenta, the bottom half cyan.
    const std::vector<uint8_t> bytes = MakePng(16, 16, [](int, int y) {
        return y < 8 ? SDL_Color{255, 0, 255, 255} : SDL_Color{0, 255, 255, 255};
    });
    ASSERT_FALSE(bytes.empty());
    std::unique_ptr<Texture2D> texture = Texture2D::FromPng("pixels.png", bytes);
    ASSERT_NE(texture, nullptr);
    texture->SetFilterMode(FilterMode::Point);
    auto* raw = MakeChild(MakeCanvas(), "Picture", {0, 0}, {400, 400})->AddComponent<RawImage>();
    raw->SetTexture(texture.get());
    Render();
    // The picture spans y 380..580 on screen.
    ExpectColor(At(270, 420), 255, 0, 255);
    ExpectColor(At(270, 540), 0, 255, 255);
}

TEST_F(FrontendRender, BoxFacesAreShadedByTheLightAndSortedFarToNear) {
    GameObject* eye = GameObject::Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    // Looking down at a white box from above and in front, so its top and front faces show.
    eye->transform()->SetPosition({0, 6, -8});
    eye->transform()->LookAt({0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->SetType(LightType::Directional);
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down: tops lit fully, sides by ambient only
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->SetPrimitive("Cube");
    box->AddComponent<MeshRenderer>();
    box->transform()->SetLocalScale({3, 3, 3});
    // A small green box behind the white one and partly hidden by it.
    GameObject* behind = GameObject::Create("Behind");
    behind->AddComponent<MeshFilter>()->SetPrimitive("Cube");
    behind->AddComponent<MeshRenderer>()->material()->SetColorMain(Color::green());
    behind->transform()->SetPosition({0, 0, 4});

    Render();
    Vector3 top = camera->WorldToScreenPoint({0, 1.5f, 0});
    Vector3 front = camera->WorldToScreenPoint({0, 0, -1.5f});
    const Color32 topColor = At(static_cast<int>(top.x), kHeight - static_cast<int>(top.y));
    const Color32 frontColor = At(static_cast<int>(front.x), kHeight - static_cast<int>(front.y));
    EXPECT_GT(topColor.r, 240);
    EXPECT_LT(frontColor.r, 120);
    EXPECT_GT(frontColor.r, 60);
    // The green box's centre lies behind the white box on screen: the white one is drawn over it.
    Vector3 hidden = camera->WorldToScreenPoint({0, 0, 4});
    const Color32 hiddenColor = At(static_cast<int>(hidden.x), kHeight - static_cast<int>(hidden.y));
    EXPECT_LT(hiddenColor.g, hiddenColor.r + 10);
}

TEST_F(FrontendRender, LinesFollowWidthAndGradientAndParticlesShowAsDiscs) {
    MakeFlatCamera();

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetColorGradient(Gradient::Between(Color::red(), Color::blue()));

    auto* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    particles->main().simulationSpace = ParticleSystemSimulationSpace::World;
    particles->main().playOnAwake = false;
    Particle p;
    p.position = {0, 2, 0};
    p.startSize = 1;
    p.startColor = Color::green();
    p.startLifetime = p.remainingLifetime = 10;
    particles->SetParticles({p});

    Render();
    // The line runs x 78..462 at y 480, 48 px thick; red at its start, blue at its end.
    const Color32 start = At(84, 480), end = At(456, 480);
    EXPECT_GT(start.r, 220);
    EXPECT_LT(start.b, 40);
    EXPECT_GT(end.b, 220);
    EXPECT_LT(end.r, 40);
    ExpectColor(At(270, 480 - 20), 128, 0, 128, 20);
    ExpectColor(At(270, 480 - 30), 0, 0, 0);
    // The particle: a disc of one unit at (0, 2): solid at its centre, empty at the square's corner.
    ExpectColor(At(270, 288), 0, 255, 0, 20);
    ExpectColor(At(270 - 46, 288 - 46), 0, 0, 0);
}

TEST_F(FrontendRender, RippleMaterialDrawsTheSlopeTextureAsLitWater) {
    MakeFlatCamera();

    // Columns of slopes, one unit (two texels) wide each from x -2 to 2: flat, untouched (transparent
    // black), tilted one way, tilted the other.
    const Color columns[] = {{0.5f, 0.5f, 0, 1}, {0, 0, 0, 0}, {0.7f, 0.6f, 0, 1}, {0.3f, 0.4f, 0, 1}};
    std::vector<Color> pixels;
    for (int i = 0; i < 64; ++i) pixels.push_back(columns[i % 8 / 2]);
    Texture2D* slopes = Texture2D::Create(8, 8);
    slopes->SetPixels(pixels);
    slopes->Apply();
    slopes->SetFilterMode(FilterMode::Point);
    Material* water = Material::Create(Shader::Find("Water/Ripple"));
    water->SetColorMain({0.2f, 0.4f, 0.8f, 1});
    auto* pond = GameObject::Create("Pond")->AddComponent<SpriteRenderer>();
    pond->SetSprite(Sprite::Create(slopes, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 2));
    pond->SetSharedMaterial(water);

    Render();
    const Color32 flat = At(126, 480), calm = At(222, 480), lit = At(318, 480), shaded = At(414, 480);
    ExpectColor(flat, 51, 102, 204, 2);
    ExpectColor(calm, 51, 102, 204, 2);
    EXPECT_GT(lit.r, flat.r + 40);
    EXPECT_GT(lit.g, flat.g + 40);
    EXPECT_GT(lit.b, flat.b + 10);
    EXPECT_LT(shaded.r, flat.r - 10);
    EXPECT_LT(shaded.g, flat.g - 20);
    EXPECT_LT(shaded.b, flat.b - 40);
}

TEST_F(FrontendRender, ScreenshotIsAPngOfTheFrame) {
    MakeImage(MakeCanvas(), "Panel", {0, 0}, {1080, 1920}, Color::green());
    Engine::Tick(1.0f / 60.0f);
    const TempFolder dir("frontend_shot");
    const std::string path = (dir / "nested" / "frame.png").string();
    ASSERT_TRUE(mFrontend.RenderToPng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, kWidth);
    EXPECT_EQ(loaded->h, kHeight);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<uint32_t*>(rgba->pixels)[kWidth * 10 + 10], rgba->format, &r, &g, &b, &a);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(r, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

}  // namespace
