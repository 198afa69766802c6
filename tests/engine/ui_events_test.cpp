/*
 * Builds small UI trees in code, feeds them pointer, key and text input, and checks which object
 * is hit, which handlers run in what order, and what state buttons, toggles, scroll views and text
 * fields take. Input queued through PointerSource or InputFeed takes effect at the next
 * Engine::Tick; the fixture's pointer helpers do both steps in one call. Probes on the objects
 * write their events into one log of the fixture, so the order across objects shows, and some
 * tests clear it between steps. Hit tests through TopHit ask the event system directly and need no
 * tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// Gives null for an object with a plain transform, so it is meant for objects made with CreateUI;
// the callers use the result directly.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// Writes every pointer event it hears as "<object>:<event>".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    // Has to be set before the first event, as Write uses it directly; AddProbe does so when it
    // adds the component.
    std::vector<std::string>* log = nullptr;
    void Write(const char* what) { log->push_back(name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
};

// A probe that also takes drags.
class DragProbe : public Probe,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Write("init"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
};

// Lets taps through only inside its hole (as a tutorial overlay does).
class HoleFilter : public Behaviour, public ICanvasRaycastFilter {
public:
    Ref<RectTransform> hole;
    // False inside the hole means the overlay is not hit there, and the ray goes on to what lies
    // beneath. With no hole set it returns true everywhere, and the overlay takes the point.
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera*) override {
        return !hole || !RectTransformUtility::RectangleContainsScreenPoint(hole.get(), screenPoint);
    }
};

class UiEventsTest : public EngineTest {
protected:
    // An overlay canvas over the 1080 x 1920 screen: canvas units are screen pixels.
    GameObject* MakeCanvas(const char* name, int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI(name);
        go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return go;
    }
    // A rectangle whose lower-left corner is at (x, y) of its parent's lower-left corner.
    GameObject* MakeRect(const char* name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, parent);
        RectTransform* rt = RectOf(go);
        // With anchors and pivot at the lower-left corner, the anchored position is the offset
        // from the parent's corner and the size delta is the full size, so r reads as plain
        // pixels.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        return go;
    }
    GameObject* MakeImage(const char* name, GameObject* parent, Rect r) {
        GameObject* go = MakeRect(name, parent, r);
        go->AddComponent<Image>();
        return go;
    }
    template <typename T = Probe>
    T* AddProbe(GameObject* go) {
        T* p = go->AddComponent<T>();
        p->log = &log;
        return p;
    }
    static void Tap(Vector2 p) {
        // Press and release are both queued before the tick, so one frame handles the whole tap.
        PointerSource::Tap(p);
        Engine::Tick(kStep);
    }
    static void Press(Vector2 p) {
        PointerSource::Press(p);
        Engine::Tick(kStep);
    }
    static void MoveTo(Vector2 p) {
        PointerSource::MoveTo(p);
        Engine::Tick(kStep);
    }
    static void Release(Vector2 p) {
        PointerSource::Release(p);
        Engine::Tick(kStep);
    }
    static std::string TopHit(Vector2 p) {
        // Hits come front first; an empty name stands for no hit.
        auto hits = EventSystem::RaycastAll(p);
        return hits.empty() ? "" : hits.front().gameObject->name();
    }
    std::vector<std::string> log;
};

TEST_F(UiEventsTest, RaycastGoesFrontToBack) {
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* high = MakeCanvas("High", 5);
    MakeImage("Back", low, {0, 0, 400, 400});
    GameObject* front = MakeImage("Front", low, {100, 100, 400, 400});
    MakeImage("Child", front, {0, 0, 50, 50});       // children draw over their parent
    MakeImage("Popup", high, {300, 300, 200, 200});  // a higher sorting order draws over everything
    GameObject* nested = MakeImage("Nested", front, {250, 0, 100, 100});
    // Its own sorting order of 10 lifts the nested canvas out of its parent's order: at (420, 150)
    // it wins over Cover, though Cover comes later in Low.
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    nested->GetComponent<Canvas>()->SetSortingOrder(10);
    MakeImage("Cover", low, {400, 100, 150, 100});  // a later sibling, yet under the nested canvas

    // In screen pixels Front covers 100 to 500 both ways, Child 100 to 150 and Popup 300 to 500;
    // Nested has x 350 to 450 and Cover x 400 to 550, both with y 100 to 200. So (500, 150) is
    // past Nested and hits Cover, and (700, 700) is outside everything.
    const std::vector<std::pair<Vector2, std::string>> cases = {
        {{50, 50}, "Back"},     {{120, 120}, "Child"}, {{250, 250}, "Front"}, {{350, 350}, "Popup"},
        {{420, 150}, "Nested"}, {{500, 150}, "Cover"}, {{700, 700}, ""},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(TopHit(point), expected) << point.x << "," << point.y;

    // Every graphic under the point, front first.
    auto hits = EventSystem::RaycastAll({120, 120});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].gameObject->name(), "Front");
    EXPECT_EQ(hits[2].gameObject->name(), "Back");
    EXPECT_EQ(hits[2].depth, 2);

    // Re-ordering siblings changes who is on top.
    front->transform()->SetAsFirstSibling();
    // As the first sibling Front is drawn before Back, and (250, 250) lies in both.
    EXPECT_EQ(TopHit({250, 250}), "Back");

    // A canvas whose raycaster is off is still drawn but not hit.
    high->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    // Popup, Front and Back all cover this point. With Popup out and Front still the first
    // sibling, Back answers.
    EXPECT_EQ(TopHit({350, 350}), "Back");
    // A graphic turned to face away (here flipped about its left edge) is not hit unless asked for.
    front->transform()->SetAsLastSibling();
    // The turn about the left edge at x = 100 mirrors Front to x -300 to 100. The point (50, 160)
    // is inside it and just above Child, which ends at y = 150.
    front->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(TopHit({50, 160}), "Back");
    low->AddComponent<GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(TopHit({50, 160}), "Front");
}

TEST_F(UiEventsTest, RaycastTargetsGroupsAndMasksDecideWhatIsHit) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Under", canvas, {0, 0, 500, 500});
    GameObject* over = MakeImage("Over", canvas, {0, 0, 500, 500});
    EXPECT_EQ(TopHit({100, 100}), "Over");

    over->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopHit({100, 100}), "Under");
    over->GetComponent<Image>()->SetRaycastTarget(true);

    auto* group = over->AddComponent<CanvasGroup>();
    // Lets rays through the object and what is below it in the tree, unless a lower group says
    // otherwise.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit({100, 100}), "Under");
    // A group that is switched off counts as if it were not there.
    group->SetEnabled(false);
    EXPECT_EQ(TopHit({100, 100}), "Over");

    // A group lower down that ignores its parents is not blocked by them.
    group->SetEnabled(true);
    GameObject* inner = MakeImage("Inner", over, {0, 0, 50, 50});
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit({10, 10}), "Inner");
    EXPECT_EQ(TopHit({100, 100}), "Under");
    // Hiding Over hides Inner with it: ignoring parent groups does not help against an inactive
    // parent.
    over->SetActive(false);
    EXPECT_EQ(TopHit({10, 10}), "Under");
}

TEST_F(UiEventsTest, MasksClipHitsToTheirRectangle) {
    for (bool rectMask : {false, true}) {
        // Clears away the canvas of the pass before, whose images could still be hit.
        Engine::Reset();
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = MakeImage("View", canvas, {100, 100, 200, 200});
        if (rectMask)
            view->AddComponent<RectMask2D>();
        else
            view->AddComponent<Mask>()->SetShowMaskGraphic(false);
        // Runs from y -200 to 600 on the screen, far beyond the view's 100 to 300, so at (150,
        // 350) it is the mask alone that keeps the content from being hit.
        GameObject* content = MakeImage("Content", view, {0, -300, 200, 800});
        EXPECT_EQ(TopHit({150, 150}), "Content") << rectMask;
        EXPECT_EQ(TopHit({150, 350}), "") << rectMask;  // inside the content, outside the mask
        Rect clip;
        // The mask's rectangle clips what is below it, so the content gets one, here in screen
        // pixels, while the image that carries the mask gets none and returns false.
        ASSERT_TRUE(content->GetComponent<Image>()->GetClipRect(clip));
        EXPECT_EQ(clip, Rect(100, 100, 200, 200));
        EXPECT_FALSE(view->GetComponent<Image>()->GetClipRect(clip));
    }
}

TEST_F(UiEventsTest, HoleFiltersLetTapsThroughOnlyInsideTheHole) {
    struct Case {
        const char* how;
        bool useComponent;
    };
    for (const Case& c : {Case{"filter component", true}, Case{"graphic hook", false}}) {
        Engine::Reset();
        GameObject* canvas = MakeCanvas("Canvas");
        int targetClicks = 0, otherClicks = 0;
        GameObject* target = MakeImage("Target", canvas, {100, 100, 200, 100});
        target->AddComponent<Button>()->onClick.AddListener([&] { ++targetClicks; });
        MakeImage("Other", canvas, {600, 100, 200, 100})->AddComponent<Button>()->onClick.AddListener([&] {
            ++otherClicks;
        });
        // Made last, so it lies in front of both buttons and would take both taps.
        GameObject* overlay = MakeImage("Overlay", canvas, {0, 0, 1080, 1920});
        RectTransform* hole = RectOf(target);
        if (c.useComponent) {
            overlay->AddComponent<HoleFilter>()->hole = Ref<RectTransform>(hole);
        } else {
            // True means the graphic takes the point, as in HoleFilter; the two ways must behave
            // alike.
            overlay->GetComponent<Image>()->SetHitFilter(
                [hole](Vector2 p) { return !RectTransformUtility::RectangleContainsScreenPoint(hole, p); });
        }
        // The first tap is inside the target's x 100 to 300 and y 100 to 200 and falls through the
        // hole. The second lies over Other, but there the overlay is in front and keeps it.
        Tap({150, 150});
        Tap({650, 150});
        EXPECT_EQ(targetClicks, 1) << c.how;
        EXPECT_EQ(otherClicks, 0) << c.how;
        EXPECT_EQ(TopHit({650, 150}), "Overlay") << c.how;
        EXPECT_TRUE(EventSystem::IsPointerOverGameObject()) << c.how;
    }
}

TEST_F(UiEventsTest, AClickNeedsTheReleaseOverThePressedObject) {
    GameObject* canvas = MakeCanvas("Canvas");
    AddProbe(MakeImage("A", canvas, {0, 0, 100, 100}));
    AddProbe(MakeImage("B", canvas, {200, 0, 100, 100}));
    Press({50, 50});
    MoveTo({250, 50});
    Release({250, 50});
    Tap({250, 50});
    // The release is heard by A, which was pressed, but it happens over B, so neither gets a
    // click. The tap on B brings no second enter, as the pointer is already there.
    const std::vector<std::string> expected = {"A:enter", "A:down", "A:exit", "B:enter",
                                               "A:up",    "B:down", "B:up",   "B:click"};
    EXPECT_EQ(log, expected);
    MoveTo({600, 600});
    EXPECT_EQ(log.back(), "B:exit");
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiEventsTest, DragsBeginPastTheThresholdAndTakeThePointer) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list = MakeImage("List", canvas, {0, 0, 400, 400});
    AddProbe<DragProbe>(list);
    // A click-only child: dragging from it goes to the list, and the child gets no click.
    GameObject* item = MakeImage("Item", list, {0, 0, 400, 100});
    // The button takes the press but no drags, so the list logs no down, and the drag goes up the
    // tree to it.
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({100, 50});
    MoveTo({104, 50});  // under the threshold
    MoveTo({100, 150});
    MoveTo({100, 250});
    Release({100, 250});
    // The step of 4 pixels logs nothing. The move to y = 150 both begins the drag and sends its
    // first drag event, the next move sends the second, and the release ends it without a click.
    const std::vector<std::string> expected = {"List:enter", "List:init", "List:begin",
                                               "List:drag",  "List:drag", "List:end"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(clicks, 0);
    // Losing the pointer to the drag also lets go of the button.
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiEventsTest, ButtonListenersRunInOrderWhileInteractable) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage("Button", canvas, {0, 0, 200, 100});
    auto* button = go->AddComponent<Button>();
    std::vector<int> calls;
    // The number is captured by value, as each listener needs the one it was added with; the list
    // is shared by reference and shows the order.
    for (int i = 1; i <= 3; ++i) button->onClick.AddListener([&calls, i] { calls.push_back(i); });
    Tap({50, 50});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

    // Switched off by itself here and by a group above it next; either one has to stop the
    // listeners, so the count stays at 3.
    button->SetInteractable(false);
    Tap({50, 50});
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // still hit: not interactable is not see-through
    group->SetInteractable(true);

    button->onClick.RemoveAllListeners();
    Tap({50, 50});
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UiEventsTest, ButtonsTintTheirTargetByState) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage("Button", canvas, {100, 100, 200, 100});
    auto* button = go->AddComponent<Button>();
    Graphic* image = go->GetComponent<Image>();
    const ColorBlock& colors = button->colors();
    // With no pointer near the button, the first tick leaves it in the normal state.
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.normalColor);
    MoveTo({150, 150});
    EXPECT_EQ(image->tint(), colors.highlightedColor);
    Press({150, 150});
    EXPECT_EQ(image->tint(), colors.pressedColor);
    // The pointer is still over the button, but a clicked button is selected, and that colour wins
    // over the highlight.
    Release({150, 150});
    EXPECT_EQ(image->tint(), colors.selectedColor);
    // The group sits on the canvas, yet the button below follows it at the next tick, with no
    // pointer event.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.disabledColor);
}

TEST_F(UiEventsTest, TogglesFlipAndGroupsKeepOneOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* go = MakeImage(i == 0 ? "First" : "Second", canvas, {i * 200.0f, 0, 100, 100});
        toggles[i] = go->AddComponent<Toggle>();
        // Sets the start without an event, so the list of changes holds only what the taps cause.
        toggles[i]->SetIsOnWithoutNotify(i == 0);
        // The mark shows the state through its tint: alpha 1 when on, 0 when off.
        toggles[i]->SetGraphic(MakeImage("Mark", go, {0, 0, 10, 10})->GetComponent<Image>());
        toggles[i]->SetGroup(group);
        toggles[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    // Turning the second on turns the first off, and that change is reported first: 0- before 1+.
    Tap({250, 50});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->tint().a, 0);
    EXPECT_EQ(toggles[1]->graphic()->tint().a, 1);
    Tap({250, 50});  // the only one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));

    // With this the last one on may go off, which leaves the group with none.
    group->SetAllowSwitchOff(true);
    Tap({250, 50});
    EXPECT_FALSE(toggles[1]->isOn());
    toggles[0]->SetGroup(nullptr);
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+", "1-", "0+", "0-"}));
}

TEST_F(UiEventsTest, ScrollbarValueFollowsTheDraggedHandle) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* track = MakeImage("Track", canvas, {0, 0, 1000, 100});
    auto* bar = track->AddComponent<Scrollbar>();
    GameObject* handle = MakeImage("Handle", track, {0, 0, 0, 0});
    // With no size of its own the handle fills its anchors, and those are what the bar sets: size
    // 0.2 at value 0 gives x from 0 to 0.2.
    RectOf(handle)->SetSizeDelta({0, 0});
    RectOf(handle)->SetPivot({0.5f, 0.5f});
    bar->SetHandleRect(RectOf(handle));
    bar->SetSize(0.2f);
    std::vector<float> values;
    bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    EXPECT_EQ(RectOf(handle)->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(RectOf(handle)->anchorMax(), Vector2(0.2f, 1));
    Press({100, 50});  // the handle's centre
    MoveTo({300, 50});
    MoveTo({500, 50});
    Release({500, 50});
    // The handle takes 200 of the 1000 pixels, which leaves 800 to travel. Dragged by 400 the
    // value is 0.5, and the handle starts at 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
    EXPECT_NEAR(RectOf(handle)->anchorMin().x, 0.4f, 1e-4f);

    // The handle covers 400 to 600, and a page is as long as its size: 0.5 + 0.2 = 0.7.
    Tap({950, 50});  // on the track beside the handle: one page towards the press
    EXPECT_NEAR(bar->value(), 0.7f, 1e-4f);
    // Three steps allow 0, 0.5 and 1, and 0.7 goes to the nearest at once.
    bar->SetNumberOfSteps(3);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    bar->SetDirection(ScrollbarDirection::RightToLeft);
    EXPECT_NEAR(RectOf(handle)->anchorMax().x, 0.6f, 1e-4f);
}

TEST_F(UiEventsTest, ScrollRectDragMovesItsContent) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("View", canvas, {0, 0, 500, 500});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", view);
    RectTransform* rt = RectOf(content);
    // Stretched along the view's top edge with the pivot at the top, so the anchored y is how far
    // the content has been scrolled, from 0 to 1500 - 500 = 1000.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 1500});
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRectMovementType::Clamped);
    // Without inertia the content stays where the release leaves it, so it can be checked at once.
    scroll->SetInertia(false);
    GameObject* barObject = MakeImage("Bar", canvas, {600, 0, 20, 500});
    auto* bar = barObject->AddComponent<Scrollbar>();
    // Value 1 is then at the top, as it is for the vertical normalized position.
    bar->SetDirection(ScrollbarDirection::BottomToTop);
    bar->SetHandleRect(RectOf(MakeImage("Handle", barObject, {0, 0, 0, 0})));
    scroll->SetVerticalScrollbar(bar);
    std::vector<Vector2> positions;
    scroll->onValueChanged.Add([&](Vector2 p) { positions.push_back(p); });

    Engine::Tick(kStep);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-3f);
    Press({250, 250});
    MoveTo({250, 300});  // the drag begins here
    // Counts from the point where the drag began, not from the press: 500 - 300 = 200 pixels.
    // Position 1 is the top, so the value becomes 1 - 200 / 1000 = 0.8.
    MoveTo({250, 500});
    Release({250, 500});
    EXPECT_NEAR(rt->anchoredPosition().y, 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-4f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 0.8f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.8f, 1e-4f);

    MoveTo({250, 250});
    Press({250, 250});
    MoveTo({250, 260});
    MoveTo({250, 1850});  // far past the end: clamped
    Release({250, 1850});
    EXPECT_NEAR(rt->anchoredPosition().y, 1000, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);

    bar->SetValue(0.5f);  // the scrollbar moves the content back
    EXPECT_NEAR(rt->anchoredPosition().y, 500, 1e-2f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-2f);
}

TEST_F(UiEventsTest, ElasticContentSpringsBackAfterRelease) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("View", canvas, {0, 0, 500, 500});
    // The movement type is left at its default, which lets the content leave its bounds and pulls
    // it back.
    auto* scroll = view->AddComponent<ScrollRect>();
    RectTransform* rt = RectOf(GameObject::CreateUI("Content", view));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 1500});
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    Press({250, 250});
    MoveTo({250, 200});
    MoveTo({250, 0});  // pulls the top edge 200 down: it follows less than that
    const float pulled = rt->anchoredPosition().y;
    EXPECT_LT(pulled, -10);
    EXPECT_GT(pulled, -200);
    Release({250, 0});
    // Gives the spring two seconds of frames; the tolerance of half a pixel allows for a rest of
    // the motion.
    Engine::RunFor(2.0f, kStep);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.5f);
}

TEST_F(UiEventsTest, InputFieldTakesTypedTextWhileFocused) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage("Field", canvas, {0, 0, 400, 80});
    auto* field = go->AddComponent<InputField>();
    auto* label = MakeRect("Label", go, {0, 0, 400, 80})->AddComponent<Text>();
    auto* placeholder = MakeRect("Hint", go, {0, 0, 400, 80})->AddComponent<Text>();
    // Otherwise the texts, drawn over the field, would be hit in its place.
    label->SetRaycastTarget(false);
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    // Typed text goes to whichever field has the focus, so the call names no field and returns
    // whether one took it.
    EXPECT_FALSE(InputField::SubmitText("lost"));  // nothing is focused
    EXPECT_TRUE(placeholder->enabled());
    Tap({100, 40});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(InputField::SubmitText("ab"));
    // The limit counts characters, not bytes: ab plus c中文 makes five, and def is dropped. The cut
    // text is reported as one change.
    InputField::SubmitText("c中文def");  // cut at five characters
    EXPECT_EQ(field->text(), "abc中文");
    EXPECT_EQ(label->text(), "abc中文");
    EXPECT_FALSE(placeholder->enabled());
    // Takes off the whole last character, though it is several bytes long in UTF-8.
    InputField::SubmitKey(InputFieldKey::Backspace);
    EXPECT_EQ(field->text(), "abc中");
    // Ends the edit: the focus goes, and onEndEdit gets the text once.
    InputField::SubmitKey(InputFieldKey::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc中文", "abc中"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abc中"}));

    // A press elsewhere ends the edit too; Escape brings back the text from before.
    Tap({100, 40});
    InputField::SubmitText("x");
    Tap({800, 800});
    EXPECT_EQ(ends.back(), "abc中x");
    Tap({100, 40});
    // This alone would leave abc中; Escape then goes back to what the field held when it got the
    // focus.
    InputField::SubmitKey(InputFieldKey::Backspace);
    InputField::SubmitKey(InputFieldKey::Escape);
    EXPECT_EQ(field->text(), "abc中x");
    field->SetContentType(InputFieldContentType::IntegerNumber);
    // A minus counts only at the front, so the letter and the last minus are dropped.
    field->SetText("-12a3-");
    EXPECT_EQ(field->text(), "-123");
}

TEST_F(UiEventsTest, TheInputModuleDrivesPointerAndKeyboard) {
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeImage("Button", canvas, {0, 0, 200, 100})->AddComponent<Button>()->onClick.AddListener([&] {
        ++clicks;
    });
    GameObject* go = MakeImage("Field", canvas, {0, 300, 400, 80});
    auto* field = go->AddComponent<InputField>();
    std::vector<std::string> ends;
    field->onEndEdit.AddListener([&](std::string s) { ends.push_back(s); });

    // Both events come in one frame and still make a full click.
    InputFeed::PointerDown(50, 50);
    InputFeed::PointerUp(50, 50);
    Engine::Tick(kStep);
    EXPECT_EQ(clicks, 1);
    InputFeed::PointerDown(50, 340);
    InputFeed::PointerUp(50, 340);
    Engine::Tick(kStep);
    ASSERT_TRUE(field->isFocused());
    // Text and keys have to keep the order they were queued in: hey, less the y, plus the
    // exclamation mark gives he!. With the key handled after both texts the result would be hey.
    InputFeed::Text("hey");
    InputFeed::KeyDown(KeyCode::Backspace);
    InputFeed::Text("!");
    Engine::Tick(kStep);
    EXPECT_EQ(field->text(), "he!");
    InputFeed::KeyDown(KeyCode::Return);
    Engine::Tick(kStep);
    EXPECT_EQ(ends, (std::vector<std::string>{"he!"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The window's mouse reaches both the input module and the pointer source; an input script and the
// mouse buttons reach the input module alone. After the window's first mouse motion, events queued
// through the input layer still press and click, and the mouse clicks as before.
TEST_F(UiEventsTest, InputLayerEventsReachTheUIAfterTheWindowsMouseMoved) {
    GameObject* canvas = MakeCanvas("Canvas");
    AddProbe(MakeImage("Left", canvas, {0, 0, 400, 400}));
    AddProbe(MakeImage("Right", canvas, {600, 0, 400, 400}));

    // The window reports the mouse at start-up, as SDL's first motion event does.
    InputFeed::PointerMove(900, 900);
    PointerSource::MoveTo({900, 900});
    Engine::Tick(kStep);
    EXPECT_TRUE(log.empty());

    // A scripted tap on Left, through the input layer only.
    InputFeed::PointerDown(200, 200);
    Engine::Tick(kStep);
    InputFeed::PointerUp(200, 200);
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:enter", "Left:down", "Left:up", "Left:click"}));

    // The window's mouse moves and clicks Right: it reaches both.
    log.clear();
    // From here to the check below each event is fed in twice, once on either way; the log must
    // show one of each, not two.
    InputFeed::PointerMove(800, 200);
    PointerSource::MoveTo({800, 200});
    Engine::Tick(kStep);
    InputFeed::PointerDown(800, 200);
    PointerSource::Press({800, 200});
    Engine::Tick(kStep);
    InputFeed::PointerUp(800, 200);
    PointerSource::Release({800, 200});
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:exit", "Right:enter", "Right:down", "Right:up", "Right:click"}));

    // And a scripted tap on Left again.
    log.clear();
    // The pointer jumps from Right to Left, so the one tick has to exit and enter before it
    // presses and clicks.
    InputFeed::PointerDown(100, 100);
    InputFeed::PointerUp(100, 100);
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Right:exit", "Left:enter", "Left:down", "Left:up", "Left:click"}));
}

// The pointer stays still while the UI changes under it: a panel slides in, a sibling is shown over it,
// that sibling is hidden, the panel's parent moves away. Each change enters and exits as a move would.
TEST_F(UiEventsTest, AStillPointerEntersAndExitsWhatTheUIMovesUnderIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Has no graphic, so the holder is not a hit target itself and only places its children.
    GameObject* holder = MakeRect("Holder", canvas, {0, 0, 1080, 1920});
    GameObject* panel = MakeImage("Panel", holder, {600, 600, 200, 200});
    AddProbe(panel);
    MoveTo({100, 100});
    EXPECT_TRUE(log.empty());

    RectOf(panel)->SetAnchoredPosition({0, 0});
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter"}));

    log.clear();
    // The later sibling covers the panel at the pointer. As it is not the panel's child, the
    // pointer leaves the panel.
    GameObject* cover = MakeImage("Cover", holder, {50, 50, 100, 100});
    AddProbe(cover);
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:exit", "Cover:enter"}));

    log.clear();
    cover->SetActive(false);  // a hidden object hears nothing, its exit included
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter"}));

    log.clear();
    // The panel moves with its parent to x 500 to 700, away from the pointer at (100, 100).
    RectOf(holder)->SetAnchoredPosition({500, 0});
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// Parts of the UI that hold no hit target are passed over while only placements change; a target that
// comes there by a change of the tree (its hit setting, a child shown, a graphic enabled or added) is
// hit at once by a still pointer.
TEST_F(UiEventsTest, ATargetThatComesWhereNoneWasIsHitAtOnce) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* holder = MakeRect("Holder", canvas, {0, 0, 1080, 1920});
    GameObject* panel = MakeImage("Panel", holder, {0, 0, 200, 200});
    auto* image = panel->GetComponent<Image>();
    image->SetRaycastTarget(false);
    AddProbe(panel);
    GameObject* hidden = MakeImage("Hidden", panel, {0, 0, 200, 200});
    AddProbe(hidden);
    hidden->SetActive(false);
    MoveTo({100, 100});
    RectOf(holder)->SetAnchoredPosition({1, 0});  // a placement change only
    Engine::Tick(kStep);
    EXPECT_TRUE(log.empty());

    image->SetRaycastTarget(true);
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter"}));

    log.clear();
    image->SetRaycastTarget(false);
    Engine::Tick(kStep);
    // Hidden is now the only target. Its parent is entered with it, the inner one first, though
    // the panel's own image takes no hits.
    hidden->SetActive(true);
    Engine::Tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:exit", "Hidden:enter", "Panel:enter"}));

    log.clear();
    hidden->GetComponent<Image>()->SetEnabled(false);
    Engine::Tick(kStep);
    RectOf(holder)->SetAnchoredPosition({2, 0});
    Engine::Tick(kStep);
    EXPECT_EQ(TopHit({100, 100}), "");
    // The next two checks follow changes with no tick in between, so the hit test itself has to
    // notice them.
    hidden->GetComponent<Image>()->SetEnabled(true);
    EXPECT_EQ(TopHit({100, 100}), "Hidden");
    // A rectangle with no graphic changes nothing, so Hidden is still on top. The image added to
    // it makes it a target, and as the last sibling it lies in front.
    GameObject* added = MakeRect("Added", holder, {0, 0, 200, 200});
    RectOf(holder)->SetAnchoredPosition({3, 0});
    EXPECT_EQ(TopHit({100, 100}), "Hidden");
    added->AddComponent<Image>();
    EXPECT_EQ(TopHit({100, 100}), "Added");
}

// A button's state follows the canvas groups above it without an event of its own: it moves under a
// group that allows no interaction, that group is switched off, then allows interaction again.
TEST_F(UiEventsTest, AButtonReadsItsStateAgainWhenItMovesUnderAGroupOrAGroupChanges) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* locked = MakeRect("Locked", canvas, {0, 0, 1080, 1920});
    auto* group = locked->AddComponent<CanvasGroup>();
    // Locks what is below the group. The button starts beside it, directly under the canvas, so
    // its first state is normal.
    group->SetInteractable(false);
    GameObject* go = MakeImage("Button", canvas, {100, 100, 200, 100});
    auto* button = go->AddComponent<Button>();
    Graphic* image = go->GetComponent<Image>();
    const ColorBlock& colors = button->colors();
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.normalColor);

    // After this and each later change one tick has to be enough. The test moves no pointer, so
    // the tint can only follow the groups.
    go->transform()->SetParent(locked->transform(), false);
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.disabledColor);
    // A switched-off group locks nothing, whatever its interactable setting; the setting counts
    // again once the group is back on.
    group->SetEnabled(false);
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.normalColor);
    group->SetEnabled(true);
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.disabledColor);
    group->SetInteractable(true);
    Engine::Tick(kStep);
    EXPECT_EQ(image->tint(), colors.normalColor);
}

}  // namespace
}  // namespace engine
