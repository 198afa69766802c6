// The front-end's frame loop without a window: fixed steps, screenshots at chosen times, SDL events
// turned into engine input (clicks reaching a button, touches, keys, focus, quit) and the sound output.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestImages.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/frontend/EventTranslator.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/MixerAudio.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Each test gets its own front-end and plays the part of the system: it opens it without a window,
// hands it made-up SDL events through HandleEvent and moves time on with RunFrame or Run. Most
// checks therefore come after a frame, when the events have passed through the engine.
class FrontendLoop : public EngineTest {
protected:
    void TearDown() override {
        // Closing comes first so that the front-end is shut before the base class's teardown runs;
        // the members themselves are destroyed only after both.
        mFrontend.Close();
        EngineTest::TearDown();
    }

    FrontendOptions Headless() {
        FrontendOptions o;
        o.headless = true;
        // Sound is off by default; the two audio tests switch it on after choosing an SDL driver.
        o.audio = false;
        o.screenshotFolder = mFolder.string();
        return o;
    }

    // A button of 400 x 200 canvas units centred at `position` on a 1080 x 1920 canvas; counts clicks.
    Button* MakeButton(Vector2 position, int* clicks) {
        GameObject* canvasObject = GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        GameObject* go = GameObject::CreateUI("Button", canvasObject);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta({400, 200});
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        // The listener keeps the pointer, so the caller's counter has to live as long as the
        // button can still be clicked.
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Takes window coordinates, with y counted down from the top. SDL stores them as integers, so
    // a fraction is cut off.
    static SDL_Event MouseButton(bool down, Vector2 window, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e;
        // SDL_Event is a union; clearing all of it gives the fields that are not set below a known
        // value of 0.
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(window.x);
        e.button.y = static_cast<Sint32>(window.y);
        return e;
    }
    static SDL_Event Key(bool down, SDL_Keycode key) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    Frontend mFrontend;
    TempFolder mTemp{"frontend_loop"};
    // Has to stay below mTemp: members are initialised in order of declaration, and this path is
    // built from it.
    std::filesystem::path mFolder = mTemp / "shots";  // made by the frontend
};

TEST_F(FrontendLoop, HeadlessRunTakesScreenshotsAtTheirTimesAndStopsAfterTheLast) {
    FrontendOptions o = Headless();
    // The times are given out of order on purpose: the shots are expected in order of time, 0.5
    // before 1.0.
    o.screenshotTimes = {1.0f, 0.5f};
    ASSERT_TRUE(mFrontend.Open(o));
    EXPECT_FALSE(mFrontend.hasWindow());
    mFrontend.Run();

    // The run ends with the last shot: 1.0 second in steps of 1/60 is 60 frames.
    EXPECT_EQ(mFrontend.frameCount(), 60);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-3f);
    ASSERT_EQ(mFrontend.screenshots().size(), 2u);
    EXPECT_EQ(std::filesystem::path(mFrontend.screenshots()[0]).filename(), "shot-0000.500.png");
    EXPECT_EQ(std::filesystem::path(mFrontend.screenshots()[1]).filename(), "shot-0001.000.png");
    for (const std::string& shot : mFrontend.screenshots()) EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(FrontendLoop, HeadlessStepsAreFixedAndMaxSecondsEndsTheRun) {
    FrontendOptions o = Headless();
    o.maxSeconds = 0.25f;
    ASSERT_TRUE(mFrontend.Open(o));
    mFrontend.Run();
    // 0.25 seconds times 60 steps a second is 15 frames. Once the limit is reached, a further
    // RunFrame must report false as well.
    EXPECT_EQ(mFrontend.frameCount(), 15);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FALSE(mFrontend.RunFrame());
}

TEST_F(FrontendLoop, ScreenSizeFollowsTheWindowSize) {
    FrontendOptions o = Headless();
    o.windowWidth = 360;
    o.windowHeight = 640;
    ASSERT_TRUE(mFrontend.Open(o));
    mFrontend.RunFrame();
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
}

TEST_F(FrontendLoop, LeftClickAtTheButtonsWindowPositionReachesItsClickListener) {
    int clicks = 0;
    MakeButton({0, -400}, &clicks);
    ASSERT_TRUE(mFrontend.Open(Headless()));
    mFrontend.RunFrame();

    // Canvas (0, -400) from the centre is screen (270, 280) on a 540 x 960 picture: window (270, 680).
    const Vector2 window = mFrontend.letterBox().ScreenToWindow({270, 280});
    // The canvas is drawn at half size (540 / 1080), so the button sits at 480 - 400 / 2 = 280 up
    // from the bottom, which is 960 - 280 = 680 down from the top.
    EXPECT_NEAR(window.y, 680, 1e-3f);
    mFrontend.HandleEvent(MouseButton(true, window));
    mFrontend.RunFrame();
    // A press alone must not count; the click comes with the release over the same button.
    EXPECT_EQ(clicks, 0);
    mFrontend.HandleEvent(MouseButton(false, window));
    mFrontend.RunFrame();
    EXPECT_EQ(clicks, 1);

    // A click beside the button does nothing.
    mFrontend.HandleEvent(MouseButton(true, {20, 680}));
    mFrontend.HandleEvent(MouseButton(false, {20, 680}));
    // Press and release were both sent before this frame, so a second frame gives a late click the
    // chance to show up.
    mFrontend.RunFrame();
    mFrontend.RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrontendLoop, ImagesIgnoringTransparentPixelsAreHitOnlyWhereOpaque) {
    int clicks = 0;
    Button* button = MakeButton({0, 0}, &clicks);
    // The left half of the sprite is transparent.
    const std::vector<uint8_t> png = MakePng(16, 16, [](int x, int) {
        return x < 8 ? SDL_Color{255, 255, 255, 0} : SDL_Color{255, 255, 255, 255};
    });
    std::unique_ptr<Sprite> sprite = Sprite::FromPng("half.png", png);
    ASSERT_NE(sprite, nullptr);
    auto* image = button->GetComponent<Image>();
    image->SetSprite(sprite.get());
    // With the threshold at 0.5 a point counts as a hit only where the sprite is opaque enough.
    // Window x 200 falls on sprite column (200 - 170) / 200 * 16 = 2.4, alpha 0, a miss; x 340
    // falls on 13.6, alpha 1, a hit. That leaves one click out of two.
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    ASSERT_TRUE(mFrontend.Open(Headless()));
    mFrontend.RunFrame();

    // The button spans x 170..370 on the 540-pixel picture, around y 480.
    for (float x : {200.0f, 340.0f}) {
        mFrontend.HandleEvent(MouseButton(true, {x, 480}));
        mFrontend.RunFrame();
        mFrontend.HandleEvent(MouseButton(false, {x, 480}));
        mFrontend.RunFrame();
    }
    EXPECT_EQ(clicks, 1);
}

// Reads the input module from inside the frame, as game code does.
class TouchRecorder : public Behaviour {
    ENGINE_TYPE(TouchRecorder, Behaviour)
public:
    // Adds one entry per update, so the index in frames is the number of the RunFrame call,
    // counted from 0, when the recorder exists before the first one.
    void Update() override {
        frames.push_back({Input::touchCount() > 0 ? static_cast<int>(Input::GetTouch(0).phase) : -1,
                          Input::GetMouseButton(0), Input::GetKeyDown(KeyCode::Space),
                          Input::GetKeyDown(KeyCode::F), Input::mousePosition()});
    }
    void OnApplicationFocus(bool focused) override { focusCalls.push_back(focused); }
    struct Frame {
        // The phase of the first touch as an int, or -1 when there is no touch, so that an idle
        // frame cannot be mistaken for a phase.
        int touchPhase;
        bool leftHeld;
        bool spaceDown;
        bool fDown;
        Vector3 mouse;
    };
    std::vector<Frame> frames;
    std::vector<bool> focusCalls;
};

ENGINE_REGISTER_TYPE(TouchRecorder) {}

TEST_F(FrontendLoop, LeftButtonIsTouchZeroAndKeysReachTheInputModule) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<TouchRecorder>();
    ASSERT_TRUE(mFrontend.Open(Headless()));
    // This frame without input becomes entry 0; the events sent before the next call show up in
    // entry 1, and so on.
    mFrontend.RunFrame();

    mFrontend.HandleEvent(MouseButton(true, {100, 900}));
    mFrontend.HandleEvent(Key(true, SDLK_SPACE));
    mFrontend.RunFrame();
    SDL_Event move;
    std::memset(&move, 0, sizeof move);
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 140;
    move.motion.y = 880;
    mFrontend.HandleEvent(move);
    mFrontend.HandleEvent(Key(true, SDLK_f));
    mFrontend.RunFrame();
    mFrontend.HandleEvent(MouseButton(false, {140, 880}));
    mFrontend.HandleEvent(Key(false, SDLK_SPACE));
    mFrontend.RunFrame();

    // An assertion rather than an expectation, because the lines below index up to entry 3.
    ASSERT_EQ(recorder->frames.size(), 4u);
    const auto& f = recorder->frames;
    EXPECT_EQ(f[1].touchPhase, static_cast<int>(TouchPhase::Began));
    EXPECT_TRUE(f[1].leftHeld);
    EXPECT_TRUE(f[1].spaceDown);
    EXPECT_NEAR(f[1].mouse.x, 100, 1e-3f);
    EXPECT_NEAR(f[1].mouse.y, 60, 1e-3f);  // y up from the bottom of the 960-pixel picture
    EXPECT_EQ(f[2].touchPhase, static_cast<int>(TouchPhase::Moved));
    // Space is still held here, but GetKeyDown is true only in the frame of the press, so it has
    // gone back to false.
    EXPECT_FALSE(f[2].spaceDown);
    EXPECT_TRUE(f[2].fDown);
    // The frame of the release still reports the touch, now as ended, while the mouse button
    // already reads as not held.
    EXPECT_EQ(f[3].touchPhase, static_cast<int>(TouchPhase::Ended));
    EXPECT_FALSE(f[3].leftHeld);
}

TEST_F(FrontendLoop, WindowFocusBecomesApplicationFocusAndQuitEndsTheLoop) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<TouchRecorder>();
    ASSERT_TRUE(mFrontend.Open(Headless()));
    mFrontend.RunFrame();
    mFrontend.HandleEvent(MouseButton(true, {100, 100}));
    mFrontend.RunFrame();
    // Makes sure the button is held before focus goes; otherwise the check after the loss would
    // pass without proving anything.
    ASSERT_TRUE(recorder->frames.back().leftHeld);

    mFrontend.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The focus state changes inside HandleEvent, with no frame in between.
    EXPECT_FALSE(Application::isFocused());
    // Losing focus must not end the loop; only the quit event further down does.
    EXPECT_TRUE(mFrontend.RunFrame());
    // Nothing stays held while the window is away.
    EXPECT_FALSE(recorder->frames.back().leftHeld);
    mFrontend.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::isFocused());
    // One call per change, in order, and none for the start of the run.
    EXPECT_EQ(recorder->focusCalls, (std::vector<bool>{false, true}));

    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    mFrontend.HandleEvent(quit);
    EXPECT_FALSE(mFrontend.RunFrame());
}

TEST(FrontendKeys, SdlKeysMapToEngineKeyCodes) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_f, KeyCode::F},
        {SDLK_z, KeyCode::Z},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_1, KeyCode::Keypad1},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, engineKey] : cases) EXPECT_EQ(EventTranslator::MapKey(sdl), engineKey) << sdl;
    // The numbering differs between the two sides: SDL counts left 1, middle 2, right 3, while the
    // engine has left 0, right 1, middle 2. Subtracting one would swap right and middle.
    EXPECT_EQ(EventTranslator::MapButton(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(EventTranslator::MapButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(EventTranslator::MapButton(SDL_BUTTON_MIDDLE), 2);
}

// A WAV file of `seconds` of a quiet square wave, 22050 Hz mono 16-bit.
std::vector<uint8_t> MakeWav(float seconds) {
    // One channel of 16-bit samples makes a frame two bytes: 2.0 seconds give 44100 frames and
    // 88200 bytes of data.
    const uint32_t rate = 22050, frames = static_cast<uint32_t>(seconds * rate), dataBytes = frames * 2;
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    // WAV numbers are little-endian. Shifting writes the low byte first on any machine: 22050 is
    // 0x5622 and becomes 22 56 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk with
    // its header, 8 for the data chunk's header, then the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // The format chunk is 16 bytes long: plain PCM (1), one channel, the sample rate, 44100 bytes
    // per second, 2 bytes per frame and 16 bits per sample. Changing the sample layout means
    // changing these fields together.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // The sign flips every 50 samples, so a full wave takes 100 and sounds at 22050 / 100 = 220.5
    // Hz. The cast turns -2000 into 63536, its two's complement bit pattern.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
    return b;
}

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so it has to outlive the object; the tests pass string
    // literals.
    ScopedEnv(const char* name, const char* value) : mName(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) mOld = old, mHad = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, which differs from leaving it set
        // to an empty string.
        if (mHad)
            setenv(mName, mOld.c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    const char* mName;
    std::string mOld;
    bool mHad = false;
};

TEST_F(FrontendLoop, AudioSourcesPlayThroughTheMixerAtTheirVolume) {
    // SDL's dummy driver plays to nowhere, so this runs without a sound card.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // The driver variable has to be in place before Open, as SDL reads it when its audio starts.
    FrontendOptions o = Headless();
    o.audio = true;
    ASSERT_TRUE(mFrontend.Open(o));
    ASSERT_NE(mFrontend.audio(), nullptr);
    if (!mFrontend.audio()->isOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";

    std::unique_ptr<AudioClip> clip = AudioClip::FromFile("beep.wav", MakeWav(2.0f));
    ASSERT_NE(clip, nullptr);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // With play on awake off, the one channel counted below can come only from the Play call.
    source->SetPlayOnAwake(false);
    source->SetClip(clip.get());
    source->SetVolume(0.5f);
    source->Play();
    mFrontend.RunFrame();
    EXPECT_EQ(mFrontend.audio()->PlayingChannelsOf(source->GetInstanceID()), 1);
    EXPECT_NEAR(mFrontend.audio()->ChannelVolumeOf(source->GetInstanceID()), 0.5f, 0.01f);

    source->SetVolume(0.25f);
    // The clip lasts two seconds, so the first sound is still playing and the one-shot has to take
    // a second channel.
    source->PlayOneShot(clip.get());
    mFrontend.RunFrame();
    EXPECT_NEAR(mFrontend.audio()->ChannelVolumeOf(source->GetInstanceID()), 0.25f, 0.01f);
    EXPECT_EQ(mFrontend.audio()->PlayingChannelsOf(source->GetInstanceID()), 2);

    // Stop ends the one-shot too, so the count falls from 2 to 0.
    source->Stop();
    mFrontend.RunFrame();
    EXPECT_EQ(mFrontend.audio()->PlayingChannelsOf(source->GetInstanceID()), 0);
    // Locals are destroyed before TearDown runs, so closing here shuts the mixer while the clip
    // and the driver setting still exist.
    mFrontend.Close();
}

TEST_F(FrontendLoop, WithoutAnAudioDeviceTheGameRunsSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    FrontendOptions o = Headless();
    o.audio = true;
    o.maxSeconds = 0.1f;
    ASSERT_TRUE(mFrontend.Open(o));
    ASSERT_NE(mFrontend.audio(), nullptr);
    // The audio object is there even when no device opened; isOpen tells the two situations apart.
    EXPECT_FALSE(mFrontend.audio()->isOpen());
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("silence", 22050, 1, 22050));
    source->Play();
    mFrontend.Run();
    // 0.1 seconds at 60 steps a second is 6 frames: a source that was told to play must not stop
    // or hold up the loop.
    EXPECT_EQ(mFrontend.frameCount(), 6);
}

}  // namespace
