// Screen adaptation (the notch rule on device models and screen shapes, the panel and camera adaptors)
// and the shrink-to-fit text with the real FreeType layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/NotchScreen.h"
#include "screens/CameraXAdaptor.h"
#include "screens/ShrinkText.h"
#include "screens/XAdaptor.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(NotchRule, DeviceModelsAndScreenShapes) {
    struct Case {
        const char* model;
        int width;
        int height;
        bool notched;
    };
    // A recognised model settles the answer either way: "iPhone12,8" is not notched at 2340 / 1080
    // = 2.17, and "iPhone12,1" is at 1920 / 1080 = 1.78. The other names fall back on height over
    // width, which must be above 1.95.
    const Case cases[] = {
        {"iPhone12,8", 1080, 2340, false},  // major 12 decides alone
        {"iPhone12,1", 1080, 1920, true},  {"iPhone11,2", 1080, 1920, true},
        {"iPhone10,3", 1080, 1920, true},  {"iPhone10,6", 1080, 1920, true},
        {"iPhone10,1", 1080, 1920, false},  // 1.78 is not above 1.95
        {"iPhone10,1", 1080, 2340, true},   // 2.17 is
        {"iPhone9,1", 1080, 2340, true},   {"iPhone9,1", 1080, 1920, false},
        {"iPhone", 1080, 1920, false},    // no parts: the screen decides
        {"iPhoneX,1", 1080, 2340, true},  // not a number: the screen decides
        {"Pixel 7", 1080, 2400, true},     {"Pixel 7", 1080, 2106, false},  // exactly 1.95 is not above
        {"TestDevice", 0, 1920, false},                                     // no width: no infinity
        {"TestDevice", 1080, 0, false},    {"TestDevice", 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XAdaptor::IsIphoneX(c.model, c.width, c.height), c.notched)
            << c.model << " " << c.width << "x" << c.height;

    // The camera's rule also has an upper limit: 2.165 passes and 2.22 does not, while the panel's
    // rule above accepts the same 1080 x 2400 screen.
    EXPECT_TRUE(CameraXAdaptor::IsIphoneX("Galaxy", 1125, 2436));   // 2.1653333
    EXPECT_FALSE(CameraXAdaptor::IsIphoneX("Galaxy", 1080, 2400));  // 2.22
    EXPECT_FALSE(CameraXAdaptor::IsIphoneX("Galaxy", 0, 2436));
    EXPECT_TRUE(CameraXAdaptor::IsPhone(1920, 1080));
    EXPECT_FALSE(CameraXAdaptor::IsPhone(1080, 1920));
    EXPECT_FALSE(CameraXAdaptor::IsPhone(1920, 0));
    // The loops pair zero and non-zero sizes, so each helper meets a zero divisor and must still
    // return a finite number.
    for (int w : {0, 1080})
        for (int h : {0, 1920}) {
            EXPECT_TRUE(std::isfinite(CameraXAdaptor::WidthOverHeight(w, h)));
            EXPECT_TRUE(std::isfinite(NotchScreen::HeightOverWidth(w, h)));
        }
}

class AdaptorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto platform = std::make_unique<engine::TestPlatform>(mTemp.Path());
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty. It does not own the platform and is good only until TearDown() puts the previous
        // one back.
        mPlatform = platform.get();
        mPrevious = engine::Platform::Set(std::move(platform));
    }
    void TearDown() override {
        // The platform from before the test goes back in first, so the base class tears down with
        // the one it was set up with.
        engine::Platform::Set(std::move(mPrevious));
        EngineTest::TearDown();
    }
    // A stretched top panel with the adaptor, made on the current device and screen.
    engine::RectTransform* Panel() {
        engine::GameObject* parent = engine::GameObject::Create("Canvas");
        parent->AddComponent<engine::RectTransform>();
        engine::GameObject* panel = engine::GameObject::Create("Top", parent);
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // The offset has to be in place before the adaptor is added, because the adaptor shifts
        // whatever top offset it finds. The 7 shows that x is left alone.
        rect->SetOffsetMax({7, -3});
        panel->AddComponent<XAdaptor>();
        return rect;
    }
    engine::TestPlatform* mPlatform = nullptr;
    std::unique_ptr<engine::IPlatform> mPrevious;
    TempFolder mTemp{"adaptation"};
};

TEST_F(AdaptorTest, PanelTopClearsTheNotchOnlyOnNotchedPhones) {
    mPlatform->SetDeviceModel("iPhone11,2");
    engine::RectTransform* notched = Panel();
    EXPECT_EQ(notched->offsetMax().x, 7);
    // The notch takes 62 units off the top: -3 - 62 = -65.
    EXPECT_EQ(notched->offsetMax().y, -65);

    mPlatform->SetDeviceModel("iPhone12,8");
    // A new panel is built because the first one was already shifted for the earlier model.
    EXPECT_EQ(Panel()->offsetMax().y, -3);
}

TEST_F(AdaptorTest, CameraSizeOnNarrowScreens) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // 1920 / 1080 = 1.778 keeps the size of 5, while nine more pixels, 1929 / 1080 = 1.786,
    // already switch it to 12.
    const Case cases[] = {{1080, 2340, 12}, {1080, 1920, 5}, {1080, 1929, 12}, {0, 1920, 5}, {1080, 1, 5}};
    for (const Case& c : cases) {
        // A width of 0 is raised to 1 here, and the next line then replaces that whole case with a
        // 1 x 1 screen.
        engine::Screen::SetSize(std::max(c.width, 1), c.height);
        if (c.width == 0) engine::Screen::SetSize(1, 1);  // the smallest screen the runtime allows
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        // The adaptor comes last so that it finds the size of 5 already set: 5 afterwards means it
        // left the camera alone, 12 that it stepped in.
        go->AddComponent<CameraXAdaptor>();
        EXPECT_EQ(camera->orthographicSize(), c.size) << c.width << "x" << c.height;
    }
}

class ShrinkTextTest : public EngineTest {
protected:
    ShrinkText* MakeText(const std::string& text, float width, float height, int minSize, int maxSize) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
        auto* label = go->AddComponent<ShrinkText>();
        label->SetText(text);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(minSize);
        label->SetResizeTextMaxSize(maxSize);
        return label;
    }
    // Whether `text` lays out whole at `size` in the label's rectangle.
    static bool FitsAt(const ShrinkText& label, int size) {
        // Starting from the label's own settings keeps the rectangle and the text options the
        // same, so only the font size differs from the layout under test.
        engine::TextSettings s = label.GetGenerationSettings(label.rectTransform()->rect().size());
        s.bestFit = false;
        s.fontSize = size;
        return engine::TextLayout::Build(label.font(), label.text(), s).AllVisible();
    }
};

TEST_F(ShrinkTextTest, PicksTheLargestSizeThatFits) {
    // The expected sizes depend on measured glyphs, so the test ends here when the default font
    // has no face.
    ASSERT_TRUE(engine::Font::Default().HasFace()) << "install fonts-wqy-microhei";
    struct Case {
        const char* text;
        float width;
        float height;
        int minSize;
        int maxSize;
    };
    const Case cases[] = {
        {"OK", 300, 100, 10, 40},
        {"Settings", 120, 40, 10, 40},
        {"The user agreement and the privacy policy", 200, 60, 8, 40},
        {"设置", 60, 40, 10, 40},
        {"声音 振动 隐私政策 用户协议", 150, 50, 10, 36},
        {"Unlock at level 8", 90, 30, 6, 30},
    };
    for (const Case& c : cases) {
        ShrinkText* label = MakeText(c.text, c.width, c.height, c.minSize, c.maxSize);
        const int size = label->layout().fontSize;
        EXPECT_TRUE(label->layout().AllVisible()) << c.text;
        EXPECT_TRUE(FitsAt(*label, size)) << c.text;
        // The chosen size is the largest if it fits and the next one does not. At the maximum the
        // next size lies outside the range, so there is nothing to compare.
        if (size < c.maxSize) {
            EXPECT_FALSE(FitsAt(*label, size + 1)) << c.text << " at " << size + 1;
        }
        EXPECT_GE(size, c.minSize);
        EXPECT_EQ(label->VisibleLines(), label->layout().lineCount) << c.text;
        EXPECT_GE(label->VisibleLines(), 1);
    }
}

TEST_F(ShrinkTextTest, FitAtTheMaximumTooLongAndNoRange) {
    ShrinkText* roomy = MakeText("Hi", 400, 200, 10, 30);
    EXPECT_EQ(roomy->layout().fontSize, 30);
    EXPECT_EQ(roomy->VisibleLines(), 1);

    // 400 wide letters cannot fit 60 x 30 even at the minimum of 12, so the search stops at the
    // minimum and the text is cut.
    const std::string longText(400, 'W');
    ShrinkText* cramped = MakeText(longText, 60, 30, 12, 20);
    EXPECT_EQ(cramped->layout().fontSize, 12);
    EXPECT_FALSE(cramped->layout().AllVisible());  // characters are cut
    // The count covers the lines that were laid out, not those the whole text would need.
    EXPECT_EQ(cramped->VisibleLines(), cramped->layout().lineCount);
    EXPECT_GE(cramped->VisibleLines(), 1);

    ShrinkText* none = MakeText("Hi", 400, 200, 30, 10);  // maximum below the minimum: no layout
    EXPECT_EQ(none->layout().lineCount, 0);
    EXPECT_EQ(none->VisibleLines(), 0);

    ShrinkText* fixedSize = MakeText("Hi", 400, 200, 10, 30);
    fixedSize->SetResizeTextForBestFit(false);
    // With best fit off the label uses its own font size, and the range of 10 to 30 no longer
    // picks one.
    fixedSize->SetFontSize(17);
    EXPECT_EQ(fixedSize->layout().fontSize, 17);
    // The new text must replace the earlier layout; the rectangle has room for its three short
    // lines.
    fixedSize->SetText("one\ntwo\nthree");
    EXPECT_EQ(fixedSize->VisibleLines(), 3);
}

}  // namespace
