// The transition form's fades (timing, the fade-in handler being replaced, a fade-out cutting a fade-in
// short, closing itself) and the tip form (its text, closing a second later, the rise-and-fade).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UIManager.h"
#include "framework/UIMaskMgr.h"
#include "framework/UITip.h"
#include "framework/UITransition.h"
#include "tests/framework/forms_FormsFixture.h"

using engine::Engine;

namespace {

// Frames of a fixed length make the timings repeatable: half a second is 25 frames. The half added
// in Frames rounds to the nearest count, as a float quotient just under 12 would otherwise be cut
// to 11.
constexpr float kStep = 0.02f;
// Frames of kStep in `seconds`.
constexpr int Frames(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }
// Runs `seconds` of frames.
void RunSeconds(float seconds) { Engine::RunFrames(Frames(seconds), kStep); }

class TransitionTipTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The camera is made before the manager and the first pop-up, so the mask has a main
        // camera whose depth it can raise.
        camera = MakeMainCamera(0.0f);
        manager = InitManager();
    }
    UITransition* ShowTransition() {
        return dynamic_cast<UITransition*>(manager->ShowUIForms(UIManager::TransitionFormName));
    }
    UITip* ShowTip(std::string text) {
        return dynamic_cast<UITip*>(manager->ShowUIForms(UIManager::TipFormName, std::move(text)));
    }
    static bool Shown(BaseUIForm* form) { return form->gameObject()->activeInHierarchy(); }
    static float Alpha(UITransition* t) { return t->Img_Transition->color().a; }

    engine::Camera* camera = nullptr;
    UIManager* manager = nullptr;
};

}  // namespace

TEST_F(TransitionTipTest, FadeInReportsAfterItsTimeWithTheImageOpaque) {
    UITransition* transition = ShowTransition();
    ASSERT_NE(transition, nullptr);
    ASSERT_TRUE(transition->Img_Transition);
    EXPECT_FLOAT_EQ(transition->transitionTime, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(transition), 0.0f);
    EXPECT_TRUE(UIMaskMgr::GetInstance()->MaskPanel()->activeSelf());

    int done = 0;
    // The handler is assigned after the fade has started, so the fade has to look it up when it
    // ends and not when it begins.
    transition->FadeIn();
    transition->DelFadeInDone = [&] { ++done; };
    // This is 12 of the 25 frames. The bounds are wide, as the test only asks that the image is
    // partly opaque.
    RunSeconds(0.24f);
    EXPECT_GT(Alpha(transition), 0.2f);
    EXPECT_LT(Alpha(transition), 1.0f);
    // 24 frames have now run, or 0.48 s, one frame short of the full time, so nothing may be
    // reported yet. The next two frames bring it to 0.52 s, past the end.
    RunSeconds(0.24f);
    EXPECT_EQ(done, 0);
    RunSeconds(2 * kStep);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Alpha(transition), 1.0f);
    EXPECT_TRUE(Shown(transition));

    // The handler is kept: a later fade-in reports to it again.
    transition->FadeIn();
    EXPECT_FLOAT_EQ(Alpha(transition), 0.0f);
    RunSeconds(0.5f + kStep);
    EXPECT_EQ(done, 2);
}

TEST_F(TransitionTipTest, ASecondFadeInRestartsFromTransparentAndOnlyTheReplacedHandlerRuns) {
    UITransition* transition = ShowTransition();
    int first = 0, second = 0;
    transition->FadeIn();
    transition->DelFadeInDone = [&] { ++first; };
    // The first fade is stopped by the restart with 0.2 s left to run.
    RunSeconds(0.3f);

    // A second scene change shows the (shown) form again and restarts the fade with its own handler.
    ASSERT_EQ(ShowTransition(), transition);
    transition->FadeIn();
    transition->DelFadeInDone = [&] { ++second; };
    EXPECT_FLOAT_EQ(Alpha(transition), 0.0f);
    // 24 frames after the restart the second handler must still be silent. Had the first fade kept
    // running, it would have ended 0.2 s after the restart and called whichever handler was set by
    // then.
    RunSeconds(0.5f - kStep);
    EXPECT_EQ(second, 0);
    RunSeconds(2 * kStep);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TransitionTipTest, FadeOutClosesTheFormAndDropsTheMaskThenReports) {
    UITransition* transition = ShowTransition();
    // The camera started at 0, so its depth is exactly one step while the transition is up: the
    // form uses the mask like other pop-ups.
    EXPECT_FLOAT_EQ(camera->depth(), UIMaskMgr::DepthStep);
    bool closedFirst = false;
    int out = 0;
    // The handler looks at the form while it runs, which shows that the form was already hidden
    // when the fade-out reported.
    transition->DelFadeOutDone = [&] {
        ++out;
        closedFirst = !Shown(transition);
    };
    transition->FadeOut();
    // No fade-in ran before, so the image was transparent. FadeOut sets it opaque itself and does
    // not start from the current alpha.
    EXPECT_FLOAT_EQ(Alpha(transition), 1.0f);
    RunSeconds(0.5f - kStep);
    EXPECT_TRUE(Shown(transition));
    RunSeconds(2 * kStep);
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_FLOAT_EQ(Alpha(transition), 0.0f);
    EXPECT_FALSE(UIMaskMgr::GetInstance()->MaskPanel()->activeSelf());
    EXPECT_FLOAT_EQ(camera->depth(), 0.0f);
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 0);
}

TEST_F(TransitionTipTest, AFadeOutDuringAFadeInStopsItWithoutReporting) {
    UITransition* transition = ShowTransition();
    int in = 0;
    transition->FadeIn();
    transition->DelFadeInDone = [&] { ++in; };
    RunSeconds(0.2f);
    transition->FadeOut();
    // One second is longer than the 0.3 s left of the fade-in and the 0.5 s of the fade-out, so a
    // late report from the stopped fade-in would be counted.
    RunSeconds(1.0f);
    EXPECT_EQ(in, 0);
    EXPECT_FALSE(Shown(transition));
}

TEST_F(TransitionTipTest, ClosingAllFormsMidFadeLeavesTheTransitionFading) {
    ASSERT_NE(Show("Normal1"), nullptr);
    UITransition* transition = ShowTransition();
    int in = 0;
    transition->FadeIn();
    transition->DelFadeInDone = [&] { ++in; };
    RunSeconds(0.2f);
    manager->CloseAllUIForms();
    EXPECT_TRUE(Shown(transition));
    EXPECT_FALSE(Shown(manager->FindLoaded("Normal1")));
    // Together with the 0.2 s before the close this makes 0.6 s, more than the fade needs. The
    // handler runs once, so closing the other forms neither stopped nor restarted the fade.
    RunSeconds(0.4f);
    EXPECT_EQ(in, 1);
}

TEST_F(TransitionTipTest, ATipShowsItsTextAndClosesASecondLater) {
    UITip* tip = ShowTip("Not enough coins");
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->Text_Tip);
    EXPECT_EQ(tip->Text_Tip->text(), "Not enough coins");
    EXPECT_EQ(tip->transform()->parent(), manager->TraPopUp());
    EXPECT_TRUE(UIMaskMgr::GetInstance()->MaskPanel()->activeSelf());

    // Shown again while shown: the newest text, for a second from then.
    RunSeconds(0.5f);
    EXPECT_EQ(ShowTip("Other"), tip);
    EXPECT_EQ(tip->Text_Tip->text(), "Other");

    // It is now 0.98 s after the second show but 1.48 s after the first. The tip is still up, so
    // the close planned by the first show must have been dropped.
    RunSeconds(1.0f - kStep);
    EXPECT_TRUE(Shown(tip));
    RunSeconds(2 * kStep);
    EXPECT_FALSE(Shown(tip));
    EXPECT_FALSE(UIMaskMgr::GetInstance()->MaskPanel()->activeSelf());

    EXPECT_EQ(ShowTip("Other"), tip);
    EXPECT_EQ(tip->Text_Tip->text(), "Other");
    manager->CloseUIForms(UIManager::TipFormName);
    // This show passes no argument, so the text must become empty. The "Other" of the show before
    // must not come back.
    manager->ShowUIForms(UIManager::TipFormName);
    EXPECT_EQ(tip->Text_Tip->text(), "");
}

TEST_F(TransitionTipTest, FlyToRisesFadesInPausesRisesFadesOutAndCloses) {
    UITip* tip = ShowTip("Hello");
    tip->CancelInvoke();  // leave the closing to the animation
    engine::Text* text = tip->Text_Tip.get();
    // Both rises are measured from this starting height, so moveValue2 is the total rise and is
    // not added to moveValue1.
    const float y0 = text->transform()->position().y;
    tip->FlyTo(text);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);

    // 0.52 s in, the first rise and the fade-in are over.
    RunSeconds(0.5f + kStep);
    EXPECT_NEAR(text->transform()->position().y, y0 + tip->moveValue1, 1e-3f);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    // At 1.42 s the text is still at the first height, so the pause is still on.
    RunSeconds(0.9f);
    EXPECT_NEAR(text->transform()->position().y, y0 + tip->moveValue1, 1e-3f);
    EXPECT_TRUE(Shown(tip));
    // At 2.02 s the second rise and the fade-out are done and the animation has closed the form.
    // The planned close was cancelled above, so it can't be what hid the tip.
    RunSeconds(0.6f);
    EXPECT_NEAR(text->transform()->position().y, y0 + tip->moveValue2, 1e-3f);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    EXPECT_FALSE(Shown(tip));
}

TEST_F(TransitionTipTest, ATipOpenedAgainStopsTheRunningFlyAndResetsThePlacement) {
    UITip* tip = ShowTip("First");
    tip->CancelInvoke();
    engine::Text* text = tip->Text_Tip.get();
    tip->FlyTo(text);
    // This stops in the middle of the first rise. The next check makes sure the text has really
    // moved, or the reset below would prove nothing.
    RunSeconds(0.3f);
    ASSERT_GT(text->rectTransform()->anchoredPosition().y, 1.0f);
    auto* panel = dynamic_cast<engine::RectTransform*>(text->transform()->parent());
    ASSERT_NE(panel, nullptr);
    // The panel is moved by hand as well, because opening the tip must reset both the panel and
    // the text.
    panel->SetAnchoredPosition({30, 40});

    manager->CloseUIForms(UIManager::TipFormName);
    ASSERT_EQ(ShowTip("Second"), tip);
    EXPECT_EQ(text->text(), "Second");
    EXPECT_EQ(text->rectTransform()->anchoredPosition(), engine::Vector2::zero());
    EXPECT_EQ(panel->anchoredPosition(), engine::Vector2::zero());
    // A fly that was still running would move the text during this half second. The time is kept
    // under the one second after which the tip closes.
    RunSeconds(0.5f);
    EXPECT_EQ(text->rectTransform()->anchoredPosition(), engine::Vector2::zero());
}
