// UI and render helpers: fades and colours of graphics, canvas groups, sprites and materials, image fill,
// anchored position (with jump and punch), pivot, size and scroll values.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
void Frames(int n) { Engine::RunFrames(n, kStep); }

// Anything with value() / SetValue(float), as scroll bars and sliders have.
class FakeScrollbar : public Behaviour {
    ENGINE_TYPE(FakeScrollbar, Behaviour)
public:
    float value() const { return mValue; }
    void SetValue(float v) { mValue = Mathf::Clamp01(v); }
    // Starts at 1 to leave the tween to 0 a way to go.
    float mValue = 1;
};
ENGINE_REGISTER_TYPE(FakeScrollbar) {}

// The overloads bring colours, points and single values into one type, so one table can compare
// them all. Parts a value does not have are 0, and a colour's alpha lands in w.
Vector4 Of(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector4 Of(Vector2 v) { return {v.x, v.y, 0, 0}; }
Vector4 Of(float v) { return {v, 0, 0, 0}; }

class TweenTargetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* ui = GameObject::CreateUI("ui");
        mRect = dynamic_cast<RectTransform*>(ui->transform());
        mImage = ui->AddComponent<Image>();
        // A coloured start shows whether a fade leaves r, g and b alone.
        mImage->SetColor(Color::red());
        mGroup = ui->AddComponent<CanvasGroup>();
        mScrollbar = ui->AddComponent<FakeScrollbar>();
        mText = GameObject::CreateUI("label", ui)->AddComponent<Text>();
        mSprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
        mMaterial = Material::Create(nullptr);
        // A second colour property beside _Color, for the fade that is given a property name.
        mMaterial->SetColor("_TintColor", Color(0, 0, 1, 1));
    }
    RectTransform* mRect = nullptr;
    Image* mImage = nullptr;
    Text* mText = nullptr;
    CanvasGroup* mGroup = nullptr;
    FakeScrollbar* mScrollbar = nullptr;
    SpriteRenderer* mSprite = nullptr;
    Material* mMaterial = nullptr;
};

}  // namespace

TEST_F(TweenTargetsTest, HelpersReachTheirEndValues) {
    struct Case {
        const char* name;
        std::function<Tween()> make;
        // Reads the property back as four numbers; the text fade reads the alpha alone, so there
        // it comes in x.
        std::function<Vector4()> read;
        Vector4 expected;
    };
    // The cases run in this order on the same objects, and some build on the one before. Anchored
    // position leaves (100, -50), so the x case expects (30, -50) and the y case (30, 70); the
    // jump then ends at (0, 0), where the punch starts and has to return. Moving or removing one
    // of them changes what the next must expect.
    const Case cases[] = {
        {"image fade keeps the colour",
         [&] { return Tweens::Fade(mImage, 0.25f, 0.5f); },
         [&] { return Of(mImage->color()); },
         {1, 0, 0, 0.25f}},
        {"image colour",
         [&] { return Tweens::ColorTo(mImage, Color(0, 1, 0, 0.5f), 0.5f); },
         [&] { return Of(mImage->color()); },
         {0, 1, 0, 0.5f}},
        {"text fade",
         [&] { return Tweens::Fade(mText, 0.0f, 0.5f); },
         [&] { return Of(mText->color().a); },
         {0, 0, 0, 0}},
        {"fill",
         [&] { return Tweens::FillAmount(mImage, 0.3f, 0.5f); },
         [&] { return Of(mImage->fillAmount()); },
         {0.3f, 0, 0, 0}},
        {"canvas group",
         [&] { return Tweens::Fade(mGroup, 0.0f, 0.5f); },
         [&] { return Of(mGroup->alpha()); },
         {0, 0, 0, 0}},
        {"sprite fade",
         [&] { return Tweens::Fade(mSprite, 0.5f, 0.5f); },
         [&] { return Of(mSprite->color()); },
         {1, 1, 1, 0.5f}},
        {"sprite colour",
         [&] { return Tweens::ColorTo(mSprite, Color::black(), 0.5f); },
         [&] { return Of(mSprite->color()); },
         {0, 0, 0, 1}},
        {"material property fade",
         [&] { return Tweens::Fade(mMaterial, 0.2f, 0.5f, "_TintColor"); },
         [&] { return Of(mMaterial->GetColor("_TintColor")); },
         {0, 0, 1, 0.2f}},
        {"material main colour",
         [&] { return Tweens::ColorTo(mMaterial, Color::green(), 0.5f); },
         [&] { return Of(mMaterial->GetColor("_Color")); },
         {0, 1, 0, 1}},
        {"anchored position",
         [&] {
             return Tweens::AnchorPos(mRect, {100, -50}, 0.5f);
         },
         [&] { return Of(mRect->anchoredPosition()); },
         {100, -50, 0, 0}},
        {"anchored x",
         [&] { return Tweens::AnchorPosX(mRect, 30, 0.5f); },
         [&] { return Of(mRect->anchoredPosition()); },
         {30, -50, 0, 0}},
        {"anchored y",
         [&] { return Tweens::AnchorPosY(mRect, 70, 0.5f); },
         [&] { return Of(mRect->anchoredPosition()); },
         {30, 70, 0, 0}},
        {"jump anchored",
         [&] {
             // One jump of height 200 back to the origin; at the end nothing of the height is left
             // in y.
             return Tweens::JumpAnchorPos(mRect, {0, 0}, 200, 1, 0.5f);
         },
         [&] { return Of(mRect->anchoredPosition()); },
         {0, 0, 0, 0}},
        {"punch anchored",
         [&] {
             // The punch of 15 along y swings about the (0, 0) the jump left, and is back there
             // after 0.5 s.
             return Tweens::PunchAnchorPos(mRect, {0, 15}, 0.5f);
         },
         [&] { return Of(mRect->anchoredPosition()); },
         {0, 0, 0, 0}},
        {"pivot",
         [&] {
             return Tweens::Pivot(mRect, {0, 1}, 0.5f);
         },
         [&] { return Of(mRect->pivot()); },
         {0, 1, 0, 0}},
        {"size",
         [&] {
             return Tweens::SizeDelta(mRect, {300, 40}, 0.5f);
         },
         [&] { return Of(mRect->sizeDelta()); },
         {300, 40, 0, 0}},
        {"scroll value",
         [&] { return Tweens::Value(mScrollbar, 0.0f, 0.5f); },
         [&] { return Of(mScrollbar->value()); },
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each tween lasts 0.5 s, the 25 frames run below, so it is over before the next case
        // touches the same object.
        Tween t = c.make();
        EXPECT_TRUE(t.IsActive());
        Frames(25);
        const Vector4 v = c.read();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
        EXPECT_NEAR(v.w, c.expected.w, 1e-4f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTargetsTest, TweensBelongToTheirComponentOrMaterial) {
    // Two tweens of different properties on one image: Kill by component ends both and returns
    // their count.
    Tweens::Fade(mImage, 0.0f, 1.0f);
    Tweens::FillAmount(mImage, 0.0f, 1.0f);
    // Loops without end, so it is Kill and not the passing of time that makes it inactive.
    Tween material =
        Tweens::Fade(mMaterial, 0.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    // The group sits on the same game object as the image, but its tween has another owner and
    // survives the kills of the image and the material.
    Tween group = Tweens::Fade(mGroup, 0.0f, 1.0f);
    Frames(5);
    EXPECT_EQ(Tween::Kill(mImage), 2);
    EXPECT_EQ(Tween::Kill(mMaterial), 1);
    EXPECT_FALSE(material.IsActive());
    EXPECT_TRUE(group.IsActive());
    // A destroyed component's tween ends silently.
    Object::DestroyImmediate(mGroup);
    // The tween has 0.9 s left, so a single frame cannot finish it; it ends because its target is
    // gone.
    Frames(1);
    EXPECT_FALSE(group.IsActive());
}
