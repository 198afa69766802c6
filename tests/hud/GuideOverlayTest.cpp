// The tutorial overlay: its steps walk through by presses on their buttons, taps inside the framed
// target reach the control beneath while others stop at the overlay, the holes frame and scale in onto
// their targets, and the end of the last step saves the skill-released flag and then announces it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "common/EventUtil.h"
#include "lines/GuideButton.h"
#include "lines/GuideController.h"
#include "lines/GuideEvent.h"
#include "lines/GuideMaskImage.h"
#include "lines/GuideMoveAnim.h"
#include "lines/GuideStep.h"

namespace {

// Each test gets its own instance on top of HudTest's set-up, so the canvas is new and
// mBeneathClicks starts at zero. The overlay is not added here: a test calls AddOverlay when it
// needs it, and two tests build single parts by hand instead.
class GuideOverlay : public HudTest {
protected:
    engine::GameObject* CanvasRoot() const { return UIManager::GetInstance()->UICanvas()->gameObject(); }

    // A full-screen button under the overlay that counts the taps reaching it.
    engine::GameObject* AddControlBeneath() {
        engine::GameObject* go = engine::GameObject::CreateUI("Beneath", CanvasRoot());
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        // Anchors at opposite corners with a zero size delta make the button exactly as large as
        // the canvas. A tap at any point the overlay lets through therefore lands on it and is
        // counted.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->onClick.AddListener([this] { ++mBeneathClicks; });
        return go;
    }

    // Clones the game's own overlay template under the canvas. It returns null when the template
    // does not load, so callers assert on the result before they use it.
    engine::GameObject* AddOverlay() {
        auto* original = engine::Resources::Load<engine::GameObject>(GuideController::TemplatePath);
        if (!original) return nullptr;
        engine::GameObject* overlay = engine::Instantiate(original, CanvasRoot()->transform());
        overlay->SetName(std::string(GuideController::ObjectName));
        return overlay;
    }

    // Steps count from 1 and are found by name below the overlay. The result is null when no child
    // has that name.
    static engine::GameObject* Step(const engine::GameObject* overlay, int n) {
        return Child(overlay, "Step_" + std::to_string(n));
    }

    int mBeneathClicks = 0;
};

TEST_F(GuideOverlay, StepsWalkThroughByTheirButtonsAndTheLastSavesTheSkillReleasedFlagBeforeAnnouncingIt) {
    // Added before the overlay, so that the overlay becomes the later sibling and lies on top of
    // it.
    AddControlBeneath();
    engine::GameObject* overlay = AddOverlay();
    ASSERT_NE(overlay, nullptr);
    auto* controller = overlay->GetComponent<GuideController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->saveString, UserInfo::ReleaseSkillKey);
    // The flag must start clear, otherwise the checks after the last step would pass without
    // anything having been saved.
    ASSERT_FALSE(UserInfo::IsReleaseSkill());
    // Holds one entry per announcement, with the value the flag had at that moment. The length
    // shows how often the event was sent and the value shows whether the save came first.
    std::vector<bool> flagWhenAnnounced;
    EventUtil::AddListener(UIEventID::IsReleaseSkill,
                           [&flagWhenAnnounced](const std::any&) { flagWhenAnnounced.push_back(UserInfo::IsReleaseSkill()); });
    Frame();

    EXPECT_TRUE(Step(overlay, 1)->activeSelf());
    EXPECT_FALSE(Step(overlay, 2)->activeSelf());
    EXPECT_FALSE(Step(overlay, 3)->activeSelf());
    engine::GameObject* target1 = Child(overlay, "Target_Elements");
    ASSERT_NE(target1, nullptr);

    // Before the first framing every tap stops at the overlay.
    TapOn(target1);
    // Only 0.06 s have passed since the overlay was added: one frame above and two in TapOn, at
    // 0.02 s each. The first framing has to come later than that for this check to hold.
    EXPECT_EQ(mBeneathClicks, 0);
    EXPECT_FALSE(controller->currentTarget);

    // Ten frames of 0.02 s, enough for the first step to frame its target.
    RunFor(0.2f);
    EXPECT_EQ(controller->currentTarget.get(), target1->transform());
    TapOn(target1);
    EXPECT_EQ(mBeneathClicks, 1) << "a tap inside the target reaches the control beneath";
    // The point is (270, 940), 20 pixels below the top edge because the origin is bottom-left. It
    // must stay outside the frame of the first target.
    Tap({kScreenWidth * 0.5f, kScreenHeight - 20.0f});
    EXPECT_EQ(mBeneathClicks, 1) << "a tap elsewhere stops at the overlay";

    // In step order: Step_n frames targets[n - 1].
    const char* targets[] = {"Target_Elements", "Target_Picks", "Target_Field"};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        engine::GameObject* step = Step(overlay, n);
        ASSERT_TRUE(step->activeSelf());
        // A step frames its target a little after it is shown, so each pass waits again. Without
        // the wait, currentTarget could still be the one of the step before.
        RunFor(0.2f);
        EXPECT_EQ(controller->currentTarget.get(), Child(overlay, targets[n - 1])->transform());
        // Both hole shapes are drawn by the one image on the overlay, so framing a step has to
        // swap its material. A step of any type but Circle is expected to show the rectangle
        // material.
        EXPECT_EQ(overlay->GetComponent<engine::Image>()->material(),
                  step->GetComponent<GuideStep>()->guideType == GuideType::Circle ? controller->circleMat.get()
                                                                                  : controller->rectMat.get());
        // Checked before each of the three presses, so a save or an announcement made by step 1 or
        // 2 would be caught on the next pass.
        EXPECT_FALSE(UserInfo::IsReleaseSkill());
        EXPECT_TRUE(flagWhenAnnounced.empty());
        // The button is looked up below the current step and not below the overlay, so that the
        // one pressed belongs to the step on show.
        TapOn(Child(step, "Btn_Next"));
        EXPECT_FALSE(step->activeSelf());
        // Step 3 has no successor. Its end is checked after the loop.
        if (n < 3) {
            EXPECT_TRUE(Step(overlay, n + 1)->activeSelf());
        }
    }
    EXPECT_FALSE(overlay->activeSelf()) << "the end of the last step hides the overlay";
    EXPECT_TRUE(UserInfo::IsReleaseSkill());
    // Comparing the whole list covers two faults at once: {false} would mean the event was sent
    // before the save, and {true, true} that it was sent twice.
    EXPECT_EQ(flagWhenAnnounced, std::vector<bool>{true}) << "the announcement comes after the save";

    // The completion is on disk: the next run starts with the flag set.
    Restart();
    EXPECT_TRUE(UserInfo::IsReleaseSkill());
}

TEST_F(GuideOverlay, APlayerWhoQuitsMidTutorialSeesItAgainFromTheFirstStep) {
    engine::GameObject* overlay = AddOverlay();
    ASSERT_NE(overlay, nullptr);
    // Lets step 1 frame its target before its button is pressed.
    RunFor(0.2f);
    TapOn(Child(Step(overlay, 1), "Btn_Next"));
    ASSERT_TRUE(Step(overlay, 2)->activeSelf());

    Restart();
    EXPECT_FALSE(UserInfo::IsReleaseSkill()) << "nothing is saved before the last step ends";
    // Restart rebuilds the UI root, so the pointer from the first run is not used again and a new
    // overlay is made from the template.
    overlay = AddOverlay();
    ASSERT_NE(overlay, nullptr);
    Frame();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_TRUE(Step(overlay, 1)->activeSelf());
    EXPECT_FALSE(Step(overlay, 2)->activeSelf());
}

TEST_F(GuideOverlay, HolesFrameTheTargetAndScaleInFromTheStartSize) {
    engine::GameObject* overlay = AddOverlay();
    ASSERT_NE(overlay, nullptr);
    Step(overlay, 1)->SetActive(false);  // drive the controller directly
    auto* controller = overlay->GetComponent<GuideController>();
    engine::Canvas* canvas = UIManager::GetInstance()->UICanvas();
    engine::GameObject* target = engine::GameObject::CreateUI("Target", CanvasRoot());
    auto* targetRect = dynamic_cast<engine::RectTransform*>(target->transform());
    // The 100 x 60 size gives all the hole sizes expected below, and the position gives the
    // expected centre of the circle.
    targetRect->SetAnchoredPosition({120, -300});
    targetRect->SetSizeDelta({100, 60});
    Frame();

    engine::Material* circle = controller->circleMat.get();
    engine::Material* rect = controller->rectMat.get();
    // The last two arguments are the start scale and the scale-in time: the hole opens at twice
    // its final size and shrinks for one second.
    controller->Guide(canvas, targetRect, GuideType::Circle, 2, 1);
    // The circle goes through the corners of the target: half the diagonal of 100 x 60 is sqrt(50
    // * 50 + 30 * 30) = 58.3095. The material starts at twice that, 116.619, while the radius
    // field already holds the final value.
    EXPECT_NEAR(controller->circleGuide->radius, 58.3095f, 1e-3f);
    EXPECT_NEAR(circle->GetFloat(GuideBase::RadiusProperty), 116.619f, 1e-3f);
    const engine::Vector4 centre = circle->GetVector(GuideBase::CenterProperty);
    EXPECT_NEAR(centre.x, 120, 1e-3f);
    EXPECT_NEAR(centre.y, -300, 1e-3f);
    RunFor(0.5f);
    // Halfway through, half of the surplus is gone: 116.619 - 29.155 = 87.464. One frame changes
    // the radius by about 58.3095 * 0.02 = 1.17, so the tolerance of 1.5 allows for a single frame
    // of difference.
    EXPECT_NEAR(circle->GetFloat(GuideBase::RadiusProperty), 116.619f - 58.3095f * 0.5f, 1.5f);
    // Brings the total to 1.1 s, past the one-second scale-in. The last size written may belong to
    // the frame before the end, which is why the final radius is compared with the same tolerance.
    RunFor(0.6f);
    EXPECT_FALSE(controller->circleGuide->isAnimating);
    EXPECT_NEAR(circle->GetFloat(GuideBase::RadiusProperty), 58.3095f, 1.5f) << "the last frame before the end";

    controller->Guide(canvas, targetRect, GuideType::Rect, 2, 1);
    EXPECT_EQ(overlay->GetComponent<engine::Image>()->material(), rect);
    // The rectangle keeps half sizes, 50 and 30 for this target, and its material also starts at
    // twice those.
    EXPECT_NEAR(controller->rectGuide->halfWidth, 50, 1e-3f);
    EXPECT_NEAR(controller->rectGuide->halfHeight, 30, 1e-3f);
    EXPECT_NEAR(rect->GetFloat(GuideBase::HalfWidthProperty), 100, 1e-3f);
    EXPECT_NEAR(rect->GetFloat(GuideBase::HalfHeightProperty), 60, 1e-3f);

    // A zero-length scale-in ends in its first frame without writing a size.
    controller->Guide(canvas, targetRect, GuideType::Circle, 2, 0);
    Frame();
    EXPECT_FALSE(controller->circleGuide->isAnimating);
    // Still the start size of 2 * 58.3095, written by the Guide call itself. Nothing brings it
    // down to 58.3095 when the time is zero.
    EXPECT_NEAR(circle->GetFloat(GuideBase::RadiusProperty), 116.619f, 1e-3f);

    // A type outside the enum moves only the tap window.
    engine::GameObject* other = engine::GameObject::CreateUI("Other", CanvasRoot());
    auto* otherRect = dynamic_cast<engine::RectTransform*>(other->transform());
    controller->Guide(canvas, otherRect, static_cast<GuideType>(7), 2, 1);
    // The target changes, while the material and its radius stay as the previous circle call left
    // them.
    EXPECT_EQ(controller->currentTarget.get(), otherRect);
    EXPECT_EQ(overlay->GetComponent<engine::Image>()->material(), circle);
    EXPECT_NEAR(circle->GetFloat(GuideBase::RadiusProperty), 116.619f, 1e-3f);
}

TEST_F(GuideOverlay, AnOverlayWithoutItsImageOrMaterialsIsReportedAndFramesNothing) {
    // One broken set-up: which of the two parts is present and which error text must be logged.
    struct Case {
        const char* how;
        bool image;
        bool materials;
        std::string_view message;
    };
    for (const Case& c : {Case{"no image", false, true, GuideController::MissingImageText},
                          Case{"no materials", true, false, GuideController::MissingMaterialText}}) {
        SCOPED_TRACE(c.how);
        // Made anew in each pass, so the message of one case cannot satisfy the check of the next.
        engine::LogCapture log;
        engine::GameObject* go = engine::GameObject::CreateUI("Overlay", CanvasRoot());
        if (c.image) go->AddComponent<GuideMaskImage>();
        // Both guides are added before the controller, because the error is expected as soon as
        // AddComponent for the controller returns. This way the part left out by the case is the
        // only thing to report.
        go->AddComponent<RectGuide>();
        go->AddComponent<CircleGuide>();
        auto* controller = go->AddComponent<GuideController>();
        EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::Error));
        // An empty guide reference shows that the controller stopped before linking its shapes.
        EXPECT_FALSE(controller->rectGuide);
        engine::GameObject* target = engine::GameObject::CreateUI("Target", CanvasRoot());
        auto* rt = dynamic_cast<engine::RectTransform*>(target->transform());
        controller->Guide(UIManager::GetInstance()->UICanvas(), rt, GuideType::Rect, 2, 1);
        // Guide must return without handing the target on. The component is read from the object,
        // since the controller has no reference to it.
        EXPECT_EQ(go->GetComponent<RectGuide>()->guideTarget.get(), nullptr);
    }
}

TEST_F(GuideOverlay, AStepButtonWorksOnceAndSendsTheUiEventBeforeTheGameEventAfterItsSceneEvent) {
    engine::GameObject* go = engine::GameObject::CreateUI("StepButton", CanvasRoot());
    dynamic_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({300, 120});
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* guideButton = go->AddComponent<GuideButton>();
    guideButton->btn = engine::Ref<engine::Button>(button);
    guideButton->uiEventID = UIEventID::OpenUIWin;
    guideButton->gameEventID = GameEventID::EnterLv;
    // All three listeners append to one list, so both the order and the number of calls can be
    // compared at the end.
    std::vector<std::string> order;
    guideButton->onTriggerAction.AddListener([&order] { order.push_back("scene"); });
    EventUtil::AddListener(UIEventID::OpenUIWin, [&order](const std::any&) { order.push_back("ui"); });
    EventUtil::AddListener(GameEventID::EnterLv, [&order](const std::any&) { order.push_back("game"); });
    // Gives the new components a frame before the first tap.
    Frame();
    TapOn(go);
    // The second press must add nothing. If the button worked twice the list would have six
    // entries.
    TapOn(go);
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "ui", "game"}));
}

TEST_F(GuideOverlay, AnAwaitedEventEndsOnTheFirstOfItsTwoEvents) {
    engine::GameObject* go = engine::GameObject::CreateUI("Await", CanvasRoot());
    auto* awaited = go->AddComponent<GuideEvent>();
    awaited->uiEventID = UIEventID::OpenUIWin;
    awaited->gameEventID = GameEventID::StartDrag;
    int runs = 0;
    awaited->onTriggerAction.AddListener([&runs] { ++runs; });
    // The component gets a frame before the messages are sent.
    Frame();
    EventUtil::SendMessage(GameEventID::StartDrag);
    // The drag event has already ended the wait, so neither the other event nor a repeat of the
    // first may run the action again.
    EventUtil::SendMessage(UIEventID::OpenUIWin);
    EventUtil::SendMessage(GameEventID::StartDrag);
    EXPECT_EQ(runs, 1);
}

TEST_F(GuideOverlay, TheHintMotionLoopsFromItsStart) {
    engine::GameObject* overlay = AddOverlay();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject* hand = Child(overlay, "Img_Hand");
    ASSERT_NE(hand, nullptr);
    auto* motion = hand->GetComponent<GuideMoveAnim>();
    ASSERT_NE(motion, nullptr);
    Frame();
    const engine::Vector3 start = motion->StartPos->position();
    const engine::Vector3 end = motion->EndPos->position();
    // The two points must lie clearly apart, or comparing distances to them would say nothing.
    ASSERT_GT((end - start).magnitude(), 1.0f);
    // True when the hand is less than half as far from a as from b. On the straight line between
    // them that is the third next to a, so the middle of the path counts as near neither end.
    auto nearer = [&](engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 p = hand->transform()->position();
        return (p - a).magnitude() < (p - b).magnitude() * 0.5f;
    };
    EXPECT_TRUE(nearer(start, end)) << "it starts at the start point";
    // At nine tenths of the way the hand is far inside the third next to the end point.
    RunFor(motion->moveTime * 0.9f);
    EXPECT_TRUE(nearer(end, start));
    // Takes the total to about 1.06 loops, just after the restart. A motion that ran back and
    // forth would still be close to the end point here, so this tells the two apart.
    RunFor(motion->moveTime * 0.16f);
    EXPECT_TRUE(nearer(start, end))
        << "each loop begins again at the start point";
}

}  // namespace
