/*
 * Checks layout groups, size fitters, text measurement and JSON templates by comparing final
 * rectangles with numbers worked out by hand. Tests build panels under the fixture's Canvas, give
 * children sizes through LayoutElement, then run layout either with Engine::Tick or at once
 * through LayoutRebuilder. Group results are mostly read back as placements relative to the
 * parent. The template test builds its own canvas and follows a button from JSON through a tap to
 * a copy.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// A rectangle's placement inside its parent: left and top edges measured from the parent's top-left
// corner (down is positive), and its size.
struct Placement {
    float left, top, width, height;
};

// Corner 0 is bottom-left, 1 top-left and 2 top-right. World y points up, so the child's top is
// subtracted from the parent's to make down positive. Plain differences like these describe only
// unrotated rectangles, and the parent must itself have a rectangle.
Placement PlacementOf(const RectTransform* rt) {
    Vector3 c[4], p[4];
    rt->GetWorldCorners(c);
    rt->parentRect()->GetWorldCorners(p);
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectPlacements(GameObject* parent, const std::vector<Placement>& expected, const char* what) {
    // Every child counts here, laid out or not. A mismatch leaves this helper before GetChild
    // could run past the end, but the calling test carries on.
    ASSERT_EQ(parent->childCount(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        const Placement got = PlacementOf(RectOf(parent->GetChild(i)));
        EXPECT_NEAR(got.left, expected[i].left, 1e-3f) << what << " child " << i;
        EXPECT_NEAR(got.top, expected[i].top, 1e-3f) << what << " child " << i;
        EXPECT_NEAR(got.width, expected[i].width, 1e-3f) << what << " child " << i;
        EXPECT_NEAR(got.height, expected[i].height, 1e-3f) << what << " child " << i;
    }
}

class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }
    GameObject* MakePanel(Vector2 size) {
        GameObject* go = GameObject::CreateUI("Panel", canvas);
        RectOf(go)->SetSizeDelta(size);
        return go;
    }
    // A child asking for a preferred size through a LayoutElement (-1: no opinion).
    GameObject* AddChild(GameObject* parent, Vector2 preferred, Vector2 ownSize = {30, 30}) {
        // ownSize matters only where no group drives the child, such as an ignored child or an
        // axis the group does not control.
        GameObject* go = GameObject::CreateUI("Child", parent);
        RectOf(go)->SetSizeDelta(ownSize);
        auto* e = go->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        return go;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiLayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    GameObject* panel = MakePanel({300, 400});
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 10, 10});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < 3; ++i) AddChild(panel, {-1, 50});
    Engine::Tick(0.02f);
    // Width is 300 less 10 of padding on each side. Each top is the previous one plus 50 of height
    // and 5 of spacing: 10, 65, 120.
    ExpectPlacements(panel, {{10, 10, 280, 50}, {10, 65, 280, 50}, {10, 120, 280, 50}}, "top");

    group->SetChildAlignment(TextAnchor::LowerCenter);
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    // The first pass stretched the children to 280, so they need a width of their own again now
    // that the group no longer controls it. The height of 0 has no effect, because the group still
    // controls height and sets 50.
    for (size_t i = 0; i < panel->childCount(); ++i) RectOf(panel->GetChild(i))->SetSizeDelta({30, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
    // 160 tall together, 10 above the bottom edge. Widths are the children's own, centred.
    ExpectPlacements(panel, {{135, 230, 30, 50}, {135, 285, 30, 50}, {135, 340, 30, 50}}, "bottom");

    // Flexible children share what is left.
    group->SetChildForceExpandHeight(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
    // 380 is the height inside the padding and 160 the children with their spacing, so each child
    // gains 220 / 3 and is about 123.33 tall. The last one then ends at 390, exactly on the bottom
    // padding.
    const float each = 50 + (380 - 160) / 3.0f;
    ExpectPlacements(panel, {{135, 10, 30, each}, {135, 15 + each, 30, each}, {135, 20 + 2 * each, 30, each}},
                     "expanded");
}

TEST_F(UiLayoutTest, HorizontalGroupRowsChildrenAndSkipsIgnoredOnes) {
    GameObject* panel = MakePanel({500, 100});
    auto* group = panel->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({20, 0, 0, 0});
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    AddChild(panel, {100, -1});
    GameObject* ignored = AddChild(panel, {100, -1});
    AddChild(panel, {60, -1});
    GameObject* hidden = AddChild(panel, {100, -1});
    // AddChild has already attached the LayoutElement, so this lookup finds one.
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectOf(ignored)->SetAnchoredPosition({0, 0});
    hidden->SetActive(false);
    Engine::Tick(0.02f);
    const Placement first = PlacementOf(RectOf(panel->GetChild(0)));
    // Index 2 in the hierarchy but second in the row: 20 + 100 + 10 = 130. The ignored child
    // before it takes neither width nor spacing.
    const Placement third = PlacementOf(RectOf(panel->GetChild(2)));
    EXPECT_NEAR(first.left, 20, 1e-3f);
    EXPECT_NEAR(first.width, 100, 1e-3f);
    EXPECT_NEAR(first.height, 100, 1e-3f);  // stretched across
    EXPECT_NEAR(third.left, 130, 1e-3f);
    EXPECT_NEAR(third.width, 60, 1e-3f);
    // (500 - 30) / 2 = 235.
    EXPECT_NEAR(PlacementOf(RectOf(ignored)).left, 235, 1e-3f);  // left where it was: centred, 30 wide
    // The group reports what it needs to a layout above it.
    EXPECT_NEAR(group->preferredWidth(), 20 + 100 + 10 + 60, 1e-3f);
}

TEST_F(UiLayoutTest, GridPlacesCellsRowByRowFromItsCorner) {
    struct Case {
        const char* name;
        GridCorner corner;
        GridAxis axis;
        std::vector<Placement> cells;
    };
    // Cells step by size plus spacing, 110 across and 60 down. In the lower-right case the start
    // corner changes only the order within the block: the 210 by 170 block itself stays at the
    // panel's top-left, so the first cell is at (110, 120), not in the panel's far corner.
    const Case cases[] = {
        {"rows from the top-left",
         GridCorner::UpperLeft,
         GridAxis::Horizontal,
         {{0, 0, 100, 50}, {110, 0, 100, 50}, {0, 60, 100, 50}, {110, 60, 100, 50}, {0, 120, 100, 50}}},
        {"columns from the top-left",
         GridCorner::UpperLeft,
         GridAxis::Vertical,
         {{0, 0, 100, 50}, {0, 60, 100, 50}, {0, 120, 100, 50}, {110, 0, 100, 50}, {110, 60, 100, 50}}},
        {"rows from the lower-right",
         GridCorner::LowerRight,
         GridAxis::Horizontal,
         {{110, 120, 100, 50}, {0, 120, 100, 50}, {110, 60, 100, 50}, {0, 60, 100, 50}, {110, 0, 100, 50}}},
    };
    for (const Case& c : cases) {
        GameObject* panel = MakePanel({400, 400});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.axis == GridAxis::Horizontal ? GridConstraint::FixedColumnCount
                                                           : GridConstraint::FixedRowCount);
        // Two columns or three rows give five cells the same 2 by 3 block, so the cases differ
        // only in the order of filling.
        grid->SetConstraintCount(c.axis == GridAxis::Horizontal ? 2 : 3);
        for (int i = 0; i < 5; ++i) AddChild(panel, {-1, -1});
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
        ExpectPlacements(panel, c.cells, c.name);
        Object::DestroyImmediate(panel);
    }
}

TEST_F(UiLayoutTest, FittersSizeToTextAndToTheirGroup) {
    GameObject* label = GameObject::CreateUI("Label", canvas);
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText("Coins 12345");
    label->AddComponent<ContentSizeFitter>()->SetHorizontalFit(FitMode::PreferredSize);
    Engine::Tick(0.02f);
    EXPECT_GT(text->preferredWidth(), 100);
    EXPECT_NEAR(RectOf(label)->rect().width, text->preferredWidth(), 1e-3f);
    EXPECT_EQ(text->visibleLineCount(), 1);

    // A column that grows with its children.
    GameObject* list = MakePanel({200, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    // The group and the fitter share one object: the group works out the preferred height and the
    // fitter applies it, replacing the initial 10 with 132.
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) AddChild(list, {-1, 30});
    Engine::Tick(0.02f);
    EXPECT_NEAR(RectOf(list)->rect().height, 4 * 30 + 3 * 4, 1e-3f);
}

TEST_F(UiLayoutTest, TextMeasuresItselfAndBestFitsItsRectangle) {
    GameObject* go = GameObject::CreateUI("Text", canvas);
    RectOf(go)->SetSizeDelta({300, 60});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("Hello");
    const float shortWidth = text->preferredWidth();
    text->SetText("Hello there, world");
    const float longWidth = text->preferredWidth();
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth);
    text->SetFontSize(60);
    // The tolerance leaves room for glyph widths that do not scale exactly with font size.
    EXPECT_NEAR(text->preferredWidth(), 2 * longWidth, 0.1f * longWidth);
    text->SetFontSize(30);
    // Wrapped at 300 units the long text needs two lines; a 60-unit rectangle shows one at size 30.
    EXPECT_EQ(text->lineCount(), longWidth > 300 ? 2 : 1);
    EXPECT_GT(text->preferredHeight(), 0);

    struct Case {
        const char* text;
        int minSize, maxSize;
    };
    const Case cases[] = {
        {"OK", 10, 40}, {"A much longer sentence that must shrink to fit", 10, 40}, {"Fits", 12, 12}};
    // Higher than any size the cases allow, so the first comparison passes. The cases with a
    // maximum of 40 must stay ordered from short to long text, since each has to resolve to a
    // strictly smaller size than the one before.
    int previous = 1000;
    text->SetResizeTextForBestFit(true);
    for (const Case& c : cases) {
        text->SetText(c.text);
        text->SetResizeTextMinSize(c.minSize);
        text->SetResizeTextMaxSize(c.maxSize);
        const int size = text->resolvedFontSize();
        EXPECT_GE(size, c.minSize) << c.text;
        EXPECT_LE(size, c.maxSize) << c.text;
        // Staying within the limits is not enough; the chosen size must also leave no text cut
        // off. The last case has equal limits, which pins its size to 12.
        EXPECT_TRUE(text->layout().AllVisible()) << c.text;
        if (c.maxSize == 40) {
            EXPECT_LT(size, previous) << c.text;
            previous = size;
        }
    }
    // The layout happens at screen resolution: a half-size screen measures the same in canvas units.
    text->SetResizeTextForBestFit(false);
    text->SetText("Hello there, world");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    // A match of 0 scales by width alone, so a screen 540 wide gives 0.5 pixels per unit.
    scaler->SetMatchWidthOrHeight(0);
    Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(text->pixelsPerUnit(), 0.5f);
    // 30 * 0.5 = 15 pixels. The width below is converted back to canvas units, so it stays near
    // longWidth, apart from differences in glyph measurement at the smaller size.
    EXPECT_EQ(text->layout().fontSize, 15);
    EXPECT_NEAR(text->preferredWidth(), longWidth, 0.06f * longWidth);
}

TEST_F(UiLayoutTest, TemplatesSetUpUiFromJson) {
    // Play's onClick refers to Banner, which comes later in the tree, so the reference can be
    // resolved only once Banner exists. Banner's localPosition is there to trigger the warning
    // checked below.
    const nlohmann::json j = nlohmann::json::parse(R"({
      "name": "Menu",
      "transform": {"type": "RectTransform"},
      "components": [
        {"type": "Canvas", "sortingOrder": 3},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}
      ],
      "children": [
        {"name": "Play",
         "transform": {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                       "pivot": [0.5, 0], "anchoredPosition": [0, 100], "sizeDelta": [400, 120]},
         "components": [
           {"type": "Image", "color": "#FF8000FF", "imageType": "Sliced"},
           {"type": "Button", "onClick": [{"target": {"ref": "Banner"}, "op": "SetActive", "arg": false}]}
         ],
         "children": [
           {"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                           "sizeDelta": [0, 0]},
            "components": [{"type": "Text", "text": "Play", "fontSize": 48, "alignment": "MiddleCenter",
                            "raycastTarget": false}]}
         ]},
        {"name": "Banner", "transform": {"type": "RectTransform", "localPosition": [5, 0, 2]},
         "components": [{"type": "Image"}]}
      ]
    })");
    // Must exist before the build to catch the warnings it logs.
    LogCapture capture;
    GameObject* menu = TemplateIO::BuildInto(j, "test menu", nullptr, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(capture.Contains("use anchoredPosition", LogLevel::Warning));
    // The z of localPosition is still applied despite the warning.
    EXPECT_FLOAT_EQ(menu->FindChild("Banner")->transform()->localPosition().z, 2);
    EXPECT_EQ(menu->GetComponent<Canvas>()->sortingOrder(), 3);
    GameObject* play = menu->FindChild("Play");
    ASSERT_NE(play, nullptr);
    Vector3 corners[4];
    RectOf(play)->GetWorldCorners(corners);
    // The bottom-centre anchor is at (540, 0) on a 1080-wide canvas. The pivot sits 100 above it,
    // and 400 by 120 around a bottom-centre pivot spans x 340 to 740 and y 100 to 220.
    EXPECT_EQ(corners[0], Vector3(340, 100, 0));
    EXPECT_EQ(corners[2], Vector3(740, 220, 0));
    EXPECT_EQ(play->GetComponent<Image>()->color(), Color(1, 128.0f / 255.0f, 0, 1));
    EXPECT_EQ(play->GetComponent<Image>()->type(), ImageType::Sliced);
    Text* label = menu->FindChild("Play/Label")->GetComponent<Text>();
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    // Anchors stretched from 0 to 1 with a zero sizeDelta make the label exactly as large as the
    // button.
    EXPECT_EQ(RectOf(label->gameObject())->rect().size(), Vector2(400, 120));

    // This is the middle of the button, under the label. The label has raycastTarget off, so the
    // tap goes to the button's Image. The Tick afterwards is what processes the tap.
    PointerSource::Tap({540, 160});
    Engine::Tick(0.02f);
    EXPECT_FALSE(menu->FindChild("Banner")->activeSelf());

    // A copy of a live button comes out the same, through the same fields.
    capture.Clear();
    // Same parent and same anchoring, so the copy must land on exactly the same corners as the
    // original.
    GameObject* copy = Instantiate(play, menu->transform());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    Vector3 copied[4];
    RectOf(copy)->GetWorldCorners(copied);
    EXPECT_EQ(copied[0], corners[0]);
    EXPECT_EQ(copied[2], corners[2]);
    // One listener means the copy neither lost the onClick entry nor gained a second one.
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.GetPersistentEventCount(), 1u);
}

}  // namespace
}  // namespace engine
