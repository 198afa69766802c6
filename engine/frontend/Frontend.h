#pragma once
// The desktop front-end: an SDL2 window that shows the engine's cameras and canvases letter-boxed to the
// canvas reference resolution, turns the mouse and keys into engine input, reports window focus as
// application focus and plays audio sources through SDL2_mixer. Headless, it runs the same frame loop
// without a window; at chosen times it renders the frame off-screen to PNG files.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/frontend/LetterBox.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class EventTranslator;
class FrameRenderer;
class MixerAudio;
class OffscreenTarget;
class RenderDevice;
class TexturePixels;

struct FrontendOptions {
    // No window: fixed steps of 1/60 s as fast as possible.
    bool headless = false;
    std::string title = "Game";
    // Window size in points (portrait); also the size of headless screenshots.
    int windowWidth = 540;
    int windowHeight = 960;
    bool resizable = true;
    // The picture is letter-boxed to this aspect; a canvas scaler found in the scene takes precedence.
    Vector2 referenceResolution{1080, 1920};
    // Running time in seconds (unscaled, from the first frame) at which a screenshot is written to
    // `screenshotFolder` as shot-SSSS.mmm.png.
    std::vector<float> screenshotTimes;
    std::string screenshotFolder = ".";
    // Run stops after this much running time (0: no limit). Headless with screenshots and no limit, it
    // stops after the last screenshot.
    float maxSeconds = 0;
    bool audio = true;
    // Draw the window with SDL's software renderer instead of letting SDL pick one.
    bool softwareRenderer = false;
    // Draw the outlines of DebugShapes.
    bool debugShapes = false;
};

class Frontend {
public:
    Frontend();
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Tells the engine the size of the picture it draws into: the UI's Screen and the platform's screen,
    // which cameras read.
    static void PublishScreenSize(int width, int height);

    // Whether a window can be opened here (an X11 or Wayland display is named in the environment).
    static bool HasDisplay();

    // Opens the window (unless headless) and the audio output. False (logged) when a window was asked
    // for and cannot be made; without an audio device the game runs silently.
    bool Open(const FrontendOptions& options);
    void Close();
    bool isOpen() const { return mOpen; }
    bool hasWindow() const { return mWindow != nullptr; }
    const FrontendOptions& options() const { return mOptions; }

    // One frame: window events to input, Engine::Tick, sound, drawing, due screenshots. The step is the
    // real time since the last frame with a window (paced to Application::targetFrameRate), 1/60 s
    // headless. Returns false once the front-end should stop (window closed, quit asked, time up).
    bool RunFrame();
    // Frames until RunFrame says stop (or `maxSeconds` of running time when above 0).
    void Run(float maxSeconds = 0);
    void RequestQuit() { mQuit = true; }
    bool quitRequested() const { return mQuit; }
    // Wall time the last frame slept to keep the window's frame rate (0 headless).
    double lastPaceSeconds() const { return mLastPaceSeconds; }

    // Renders the current state off-screen at the picture's size and writes it as a PNG file.
    bool RenderToPng(const std::string& path);
    // Renders the current state into `target`, (re)made at the screen size the engine lays out for.
    bool RenderOffscreen(OffscreenTarget& target);

    // Handles one SDL event as the window loop does: input, focus, resize, quit.
    void HandleEvent(const SDL_Event& event);

    // Where the picture sits in the window's back buffer (or the headless picture).
    const LetterBox& letterBox() const { return mLetterBox; }
    // The reference resolution in use (a canvas scaler's, else the options').
    Vector2 referenceResolution() const;
    // Running time and frames since Open.
    double runningTime() const { return mRunningTime; }
    int64_t frameCount() const { return mFrames; }
    // Screenshots written so far.
    const std::vector<std::string>& screenshots() const { return mScreenshots; }

    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* windowRenderer() const { return mRenderer; }
    MixerAudio* audio() const { return mAudio.get(); }

private:
    void UpdateLetterBox();
    void DrawWindow();
    void TakeDueScreenshots();
    float NextStep();

    FrontendOptions mOptions;
    bool mOpen = false;
    bool mQuit = false;
    bool mVideoStarted = false;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<RenderDevice> mWindowDevice;
    std::unique_ptr<OffscreenTarget> mOffscreen;
    std::unique_ptr<RenderDevice> mOffscreenDevice;
    std::unique_ptr<FrameRenderer> mFrameRenderer;
    std::unique_ptr<EventTranslator> mEvents;
    std::unique_ptr<MixerAudio> mAudio;
    std::shared_ptr<TexturePixels> mPixels;
    LetterBox mLetterBox;
    std::vector<float> mPendingShots;
    std::vector<std::string> mScreenshots;
    double mRunningTime = 0;
    int64_t mFrames = 0;
    uint64_t mLastCounter = 0;
    double mLastPaceSeconds = 0;
};

}  // namespace engine
