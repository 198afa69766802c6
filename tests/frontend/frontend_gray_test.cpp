// Off-screen drawing of UI graphics with the grey material: flat colours, run-time textures and PNG
// sprites come out as the luminance of their texture times their colour, alpha kept; the same graphic
// without the material keeps its colours, and taking the material off brings them back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TestImages.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FrontendGray : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Frontend::PublishScreenSize(540, 960);
        // Canvas scaled from 1080 x 1920: one canvas unit is half a pixel.
        mCanvas = GameObject::CreateUI("Canvas");
        mCanvas->AddComponent<Canvas>();
        mCanvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        mGray = Material::Create(Shader::Find("UI/Grayscale"));
    }

    // A child centred at `position` canvas units from the canvas centre.
    GameObject* Child(const char* name, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, mCanvas);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return go;
    }

    void Render() {
        Engine::Tick(1.0f / 60.0f);
        ASSERT_TRUE(mFrontend.RenderOffscreen(mTarget));
        if (const char* dump = std::getenv("FRONTEND_TEST_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            mTarget.SavePng(std::string(dump) + "/" + info->name() + ".png");
        }
    }

    // The pixel at the centre of a child placed at `position` canvas units (the screen is 540 x 960,
    // pixel rows from the top).
    Color32 At(Vector2 position) {
        return mTarget.ReadPixel(270 + static_cast<int>(position.x / 2),
                                 480 - static_cast<int>(position.y / 2));
    }

    static int Luma(int r, int g, int b) { return (299 * r + 587 * g + 114 * b + 500) / 1000; }

    static void ExpectGray(Color32 c, int level, int tolerance = 3) {
        EXPECT_NEAR(c.r, level, tolerance);
        EXPECT_NEAR(c.g, level, tolerance);
        EXPECT_NEAR(c.b, level, tolerance);
    }

    GameObject* mCanvas = nullptr;
    Material* mGray = nullptr;
    Frontend mFrontend;
    OffscreenTarget mTarget;
};

TEST_F(FrontendGray, GrayMaterialDrawsTheLuminanceOfTextureTimesColour) {
    // Flat colours, grey and plain side by side.
    struct Flat {
        Color color;
        Vector2 at;
    };
    const Flat flats[] = {{Color(90 / 255.0f, 180 / 255.0f, 1.0f), {-300, 600}},
                          {Color(1.0f, 127 / 255.0f, 184 / 255.0f), {0, 600}},
                          {Color(1.0f, 0.0f, 0.0f), {300, 600}}};
    std::vector<Image*> grays, plains;
    for (const Flat& f : flats) {
        Image* gray = Child("Gray", f.at, {200, 200})->AddComponent<Image>();
        gray->SetColor(f.color);
        gray->SetMaterial(mGray);
        grays.push_back(gray);
        Image* plain = Child("Plain", {f.at.x, f.at.y - 300}, {200, 200})->AddComponent<Image>();
        plain->SetColor(f.color);
        plains.push_back(plain);
    }

    // A run-time texture (orange) under a white colour, and under a half-grey colour.
    Texture2D* orange = Texture2D::Create(4, 4);
    orange->SetPixels(std::vector<Color>(16, Color(1.0f, 0.5f, 0.0f)));
    orange->Apply();
    auto* orangeWhite = Child("OrangeWhite", {-300, -200}, {200, 200})->AddComponent<Image>();
    orangeWhite->SetSprite(Sprite::Create(orange, Rect(0, 0, 4, 4)));
    orangeWhite->SetMaterial(mGray);
    auto* orangeHalf = Child("OrangeHalf", {0, -200}, {200, 200})->AddComponent<Image>();
    orangeHalf->SetSprite(Sprite::Create(orange, Rect(0, 0, 4, 4)));
    orangeHalf->SetColor(Color(0.5f, 0.5f, 0.5f));
    orangeHalf->SetMaterial(mGray);

    // A PNG sprite: the top half green, the bottom half blue, half transparent.
    const std::vector<uint8_t> bytes = MakePng(16, 16, [](int, int y) {
        return y < 8 ? SDL_Color{0, 200, 0, 255} : SDL_Color{0, 0, 255, 128};
    });
    ASSERT_FALSE(bytes.empty());
    std::unique_ptr<Texture2D> png = Texture2D::FromPng("halves.png", bytes);
    ASSERT_NE(png, nullptr);
    png->SetFilterMode(FilterMode::Point);
    auto* picture = Child("Picture", {300, -200}, {200, 200})->AddComponent<Image>();
    picture->SetSprite(Sprite::Create(png.get(), Rect(0, 0, 16, 16)));
    picture->SetMaterial(mGray);

    Render();
    const Flat* f = flats;
    for (size_t i = 0; i < grays.size(); ++i, ++f) {
        SCOPED_TRACE(i);
        const Color32 want = Color32::From(f->color);
        ExpectGray(At(f->at), Luma(want.r, want.g, want.b));
        const Color32 plain = At({f->at.x, f->at.y - 300});
        EXPECT_NEAR(plain.r, want.r, 3);
        EXPECT_NEAR(plain.g, want.g, 3);
        EXPECT_NEAR(plain.b, want.b, 3);
    }
    const int orangeLuma = Luma(255, 128, 0);
    ExpectGray(At({-300, -200}), orangeLuma);
    ExpectGray(At({0, -200}), orangeLuma / 2, 4);
    // The green half over the black background, then the half-transparent blue half.
    ExpectGray(At({300, -150}), Luma(0, 200, 0));
    ExpectGray(At({300, -250}), Luma(0, 0, 255) / 2, 4);

    // Without the material the same graphics draw in colour again.
    for (Image* gray : grays) gray->SetMaterial(nullptr);
    picture->SetMaterial(nullptr);
    Render();
    const Color32 blue = At(flats[0].at);
    EXPECT_NEAR(blue.r, 90, 3);
    EXPECT_NEAR(blue.b, 255, 3);
    const Color32 green = At({300, -150});
    EXPECT_NEAR(green.g, 200, 3);
    EXPECT_NEAR(green.r, 0, 3);
}

}  // namespace
