// The shared mask behind pop-up forms: its tint per mask type, the drawing order it sets up, the camera
// depth it raises and restores, and a scene without a main camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "framework/UIMaskMgr.h"
#include "tests/framework/forms_FormsFixture.h"

using engine::Color;
using engine::LogLevel;

namespace {

class MaskTest : public FormsTest {
protected:
    engine::GameObject* Mask() { return UIMaskMgr::GetInstance()->MaskPanel(); }
    Color MaskColor() { return Mask()->GetComponent<engine::Image>()->color(); }
};

// The tints are fractions of 255, so they are compared with a tolerance. It is far below one
// colour step (1/255 is about 0.0039), so a tint that is off by one still fails.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

}  // namespace

TEST_F(MaskTest, EachMaskTypeTintsTheMaskBehindThePopUp) {
    // The depth starts away from zero, so a close that reset it to 0 instead of restoring it would
    // be noticed.
    engine::Camera* camera = MakeMainCamera(-1.0f);
    UIManager* manager = InitManager();
    struct Case {
        UIFormLucenyType type;
        bool maskOn;
        Color tint;
    };
    // The order matters: Pentrate leaves the mask off and is expected to show the tint of the
    // ImPenetrable case just before it.
    const Case cases[] = {
        {UIFormLucenyType::Lucency, true, Color(1, 1, 1, 0)},
        {UIFormLucenyType::Translucence, true, Color(220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 50 / 255.0f)},
        {UIFormLucenyType::ImPenetrable, true, Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 200 / 255.0f)},
        {UIFormLucenyType::Pentrate, false, Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 200 / 255.0f)},
    };
    // This first show loads the form, and the close hides it again. The loop can then change the
    // type of the kept form, and each pass is a show from hidden.
    BaseUIForm* form = Show("Pop1");
    ASSERT_NE(form, nullptr);
    manager->CloseUIForms("Pop1");
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        form->CurrentUIType().UIForms_LucencyType = c.type;
        // The same object must come back, as a newly loaded copy would have the template's mask
        // type and not the one just set.
        ASSERT_EQ(Show("Pop1"), form);
        EXPECT_EQ(Mask()->activeSelf(), c.maskOn);
        ExpectColor(MaskColor(), c.tint);  // a mask left off keeps the tint it had
        // The form is drawn in front of the mask, both last in the pop-up layer.
        EXPECT_EQ(form->transform()->parent(), Mask()->transform()->parent());
        EXPECT_EQ(form->transform()->GetSiblingIndex(), Mask()->transform()->GetSiblingIndex() + 1);
        EXPECT_FLOAT_EQ(camera->depth(), -1.0f + UIMaskMgr::DepthStep);

        manager->CloseUIForms("Pop1");
        EXPECT_FALSE(Mask()->activeSelf());
        // Each pass has to give back the step it added, or the next pass would start one step too
        // high.
        EXPECT_FLOAT_EQ(camera->depth(), -1.0f);
    }
}

TEST_F(MaskTest, TwoPopUpsRaiseTheDepthTwiceAndTheSharedMaskStaysUntilBothAreClosed) {
    engine::Camera* camera = MakeMainCamera(2.0f);
    UIManager* manager = InitManager();
    // Both closing orders run on the same manager and camera, so the second pass also depends on
    // the first having brought the depth back to 2.
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst);
        Show("Pop1");
        // Showing a shown pop-up again does not raise the mask a second time.
        Show("Pop1");
        // One step is 100: 2 + 100 = 102 after two shows of Pop1, and 202 once Pop2 is up as well.
        EXPECT_FLOAT_EQ(camera->depth(), 102.0f);
        Show("Pop2");
        EXPECT_FLOAT_EQ(camera->depth(), 202.0f);
        EXPECT_TRUE(Mask()->activeSelf());

        // Either closed, the mask stays behind the one still up, which is drawn above it.
        const std::string first = firstClosesFirst ? "Pop1" : "Pop2";
        const std::string second = firstClosesFirst ? "Pop2" : "Pop1";
        manager->CloseUIForms(first);
        EXPECT_TRUE(Mask()->activeSelf());
        // The form is looked up by name because either of the two can be the one left, depending
        // on the pass.
        engine::Transform* left = manager->FindLoaded(second)->transform();
        EXPECT_TRUE(left->gameObject()->activeSelf());
        // Sibling indices can be compared only between children of one parent.
        if (left->parent() == Mask()->transform()->parent()) {
            EXPECT_GT(left->GetSiblingIndex(), Mask()->transform()->GetSiblingIndex());
        }
        manager->CloseUIForms(second);
        EXPECT_FLOAT_EQ(camera->depth(), 2.0f);
        EXPECT_FALSE(Mask()->activeSelf());
    }
}

// A type value that matches none of the cases above must leave the mask active and its tint as it
// was, while the other work of SetMaskWindow still takes place.
TEST_F(MaskTest, AnUnknownMaskTypeChangesNoMaskButStillReordersAndRaisesTheDepth) {
    engine::Camera* camera = MakeMainCamera(0.0f);
    InitManager();
    Show("Pop1");
    const Color before = MaskColor();
    RecordingForm* other = Show("Pop2");
    // Pop1 is already shown, so Show only returns it and raises nothing. The direct call to
    // SetMaskWindow is then the third raise, after those for Pop1 and Pop2: 3 * 100 = 300.
    UIMaskMgr::GetInstance()->SetMaskWindow(Show("Pop1")->gameObject(), static_cast<UIFormLucenyType>(7));
    EXPECT_TRUE(Mask()->activeSelf());
    ExpectColor(MaskColor(), before);
    // Pop1 was below Pop2, so its higher index shows that the call moved it to the front.
    EXPECT_GT(UIManager::GetInstance()->FindLoaded("Pop1")->transform()->GetSiblingIndex(),
              other->transform()->GetSiblingIndex());
    EXPECT_FLOAT_EQ(camera->depth(), 300.0f);
}

TEST_F(MaskTest, WithoutAMainCameraTheMaskStillWorksAndDepthsAreLeftAlone) {
    InitManager();
    // The capture starts after Init, so the single error counted below comes from showing the
    // pop-up.
    engine::LogCapture log;
    ASSERT_NE(Show("Pop1"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(UIMaskMgr::NoCameraText, LogLevel::Error));
    EXPECT_EQ(UIMaskMgr::GetInstance()->UICamera(), nullptr);
    EXPECT_TRUE(Mask()->activeSelf());
    UIManager::GetInstance()->CloseUIForms("Pop1");
    EXPECT_FALSE(Mask()->activeSelf());
    // The count is still 1, so closing without a camera did not log the error a second time.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(MaskTest, TheMaskManagerLivesUnderTheRootCanvasScriptsNode) {
    MakeMainCamera(0.0f);
    UIManager* manager = InitManager();
    Show("Pop1");
    UIMaskMgr* mask = UIMaskMgr::GetInstance();
    EXPECT_EQ(UIMaskMgr::GetInstance(), mask);
    // The mask manager and the form manager are siblings, so the mask manager belongs to the UI
    // root just as the form manager does.
    EXPECT_EQ(mask->gameObject()->parent(), manager->gameObject()->parent());
    EXPECT_EQ(mask->gameObject()->name(), UIMaskMgr::ObjectName);
}
