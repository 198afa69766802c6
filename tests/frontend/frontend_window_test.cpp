// The real window under a private X server: the front-end opens its window, runs frames, and a mouse
// click pushed into SDL's event queue at a button's window position reaches the button's listener.
// Skipped when Xvfb is not installed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "XvfbServer.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/Frontend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
// Set once a test has opened a window in this process.
bool gWindowOpened = false;
}  // namespace

// The X11 client libraries that SDL loads keep allocations for the life of the connection and are
// unloaded by SDL before the leak checker runs, so their leaks cannot even be named for suppression.
// A process that opened a window therefore skips LeakSanitizer's exit check; the rest of the front-end
// is leak-checked by the headless tests, each in a process of its own under ctest.
extern "C" __attribute__((visibility("default"), used)) int __lsan_is_turned_off() {
    return gWindowOpened ? 1 : 0;
}

namespace {

class FrontendWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (XvfbServer::FindProgram().empty()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(mServer.Start(error)) << error;
        gWindowOpened = true;
    }
    void TearDown() override {
        mFrontend.Close();
        mServer.Stop();
        EngineTest::TearDown();
    }

    static void Push(Uint32 type, Vector2 window) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(window.x);
            e.motion.y = static_cast<Sint32>(window.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(window.x);
            e.button.y = static_cast<Sint32>(window.y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    XvfbServer mServer;
    Frontend mFrontend;
};

TEST_F(FrontendWindow, ClickInTheWindowReachesTheButton) {
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    GameObject* go = GameObject::CreateUI("Play", canvasObject);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetAnchoredPosition({200, 500});
    rt->SetSizeDelta({300, 150});
    go->AddComponent<Image>()->SetColor({0.2f, 0.6f, 1, 1});
    int clicks = 0;
    go->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });

    FrontendOptions options;
    options.title = "window test";
    options.audio = false;
    options.softwareRenderer = true;
    ASSERT_TRUE(Frontend::HasDisplay());
    ASSERT_TRUE(mFrontend.Open(options));
    ASSERT_TRUE(mFrontend.hasWindow());
    ASSERT_TRUE(mFrontend.RunFrame());
    EXPECT_EQ(Screen::width(), mFrontend.letterBox().width);
    EXPECT_EQ(Screen::height(), mFrontend.letterBox().height);

    // The button's centre: canvas (200, 500) from the centre, at the canvas's scale factor.
    const float scale = static_cast<float>(Screen::width()) / 1080.0f;
    const Vector2 screen{Screen::width() * 0.5f + 200 * scale, Screen::height() * 0.5f + 500 * scale};
    const Vector2 window = mFrontend.letterBox().ScreenToWindow(screen);
    Push(SDL_MOUSEMOTION, window);
    Push(SDL_MOUSEBUTTONDOWN, window);
    ASSERT_TRUE(mFrontend.RunFrame());
    Push(SDL_MOUSEBUTTONUP, window);
    ASSERT_TRUE(mFrontend.RunFrame());
    ASSERT_TRUE(mFrontend.RunFrame());
    EXPECT_EQ(clicks, 1);

    // Closing the window ends the loop.
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(mFrontend.RunFrame());
}

TEST_F(FrontendWindow, ScreenshotsAreTakenWithAWindowToo) {
    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    FrontendOptions options;
    options.audio = false;
    options.softwareRenderer = true;
    options.screenshotTimes = {0.0f};
    const TempFolder folder("frontend_window");
    options.screenshotFolder = (folder / "shots").string();
    ASSERT_TRUE(mFrontend.Open(options));
    ASSERT_TRUE(mFrontend.RunFrame());
    ASSERT_EQ(mFrontend.screenshots().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(mFrontend.screenshots()[0]));
}

}  // namespace
