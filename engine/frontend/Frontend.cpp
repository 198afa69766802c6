/*
 * Runs the engine in a window or headless. Open creates the window, renderer, audio and pixel
 * reader as the options ask; each RunFrame then handles events, fits the letter box, waits for the
 * frame's time, ticks the engine and draws; Close takes everything down. Running time is the sum
 * of the steps given to the engine, not wall-clock time, and it decides when a time limit is
 * reached and when screenshots are due. A screenshot draws the current state again into an
 * offscreen target, so it needs no window.
 */
#include "engine/frontend/Frontend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/frontend/EventTranslator.h"
#include "engine/frontend/FrameRenderer.h"
#include "engine/frontend/MixerAudio.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/frontend/RenderDevice.h"
#include "engine/frontend/TexturePixels.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
// A frame slower than this (a stall, a debugger) counts as this long.
constexpr float kMaxRealStep = 0.25f;
// Screenshot times are met by the first frame within this of them.
constexpr double kTimeTolerance = 1e-4;

// Padding to eight characters lets names sort by time: 2.5 gives shot-0002.500.png. Times equal to
// the millisecond share a name.
std::string ShotName(float seconds) {
    char name[64];
    std::snprintf(name, sizeof name, "shot-%08.3f.png", static_cast<double>(seconds));
    return name;
}

}  // namespace

void Frontend::PublishScreenSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // This runs every frame, so the setters are called only when a size differs.
    if (Screen::width() != width || Screen::height() != height) Screen::SetSize(width, height);
    IPlatform& platform = Platform::Get();
    if (platform.ScreenWidth() == width && platform.ScreenHeight() == height) return;
    // Platforms of other types keep their own size.
    if (auto* desktop = dynamic_cast<DesktopPlatform*>(&platform))
        desktop->SetScreenSize(width, height);
    else if (auto* test = dynamic_cast<TestPlatform*>(&platform))
        test->SetScreenSize(width, height);
}

Frontend::Frontend()
    : mFrameRenderer(std::make_unique<FrameRenderer>()), mEvents(std::make_unique<EventTranslator>()) {}

Frontend::~Frontend() { Close(); }

bool Frontend::HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (value && *value) return true;
    }
    return false;
}

bool Frontend::Open(const FrontendOptions& options) {
    // Starts from a closed state, so Open may be called again with other options.
    Close();
    mOptions = options;
    mOptions.windowWidth = std::clamp(mOptions.windowWidth, 1, 16384);
    mOptions.windowHeight = std::clamp(mOptions.windowHeight, 1, 16384);
    mQuit = false;
    mRunningTime = 0;
    mFrames = 0;
    mScreenshots.clear();
    mPendingShots.clear();
    for (float t : mOptions.screenshotTimes) {
        // NaN must not get into the list, since it would break the ordering the sort needs.
        if (std::isfinite(t) && t >= 0)
            mPendingShots.push_back(t);
        else
            Log::Format(LogLevel::Error, "screenshot time ", t, " is not a time of the run; skipped");
    }
    // TakeDueScreenshots looks only at the front, so the earliest time must come first.
    std::sort(mPendingShots.begin(), mPendingShots.end());

    if (!mOptions.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Format(LogLevel::Error, "cannot start SDL video: ", SDL_GetError());
            return false;
        }
        mVideoStarted = true;
        // With high DPI allowed, the renderer may have more pixels than the window has units;
        // UpdateLetterBox asks for both sizes.
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (mOptions.resizable ? SDL_WINDOW_RESIZABLE : 0);
        mWindow = SDL_CreateWindow(mOptions.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   mOptions.windowWidth, mOptions.windowHeight, flags);
        if (!mWindow) {
            Log::Format(LogLevel::Error, "cannot open a window: ", SDL_GetError());
            Close();
            return false;
        }
        if (!mOptions.softwareRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
        // Also the fallback when no accelerated renderer can be made.
        if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!mRenderer) {
            Log::Format(LogLevel::Error, "cannot draw in the window: ", SDL_GetError());
            Close();
            return false;
        }
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        mWindowDevice = std::make_unique<RenderDevice>(mRenderer);
        if (auto* desktop = dynamic_cast<DesktopPlatform*>(&Platform::Get())) {
            desktop->SetClipboardBackend(
                [] {
                    // SDL hands over memory the caller must free, so the text is copied first.
                    char* text = SDL_GetClipboardText();
                    std::string out = text ? text : "";
                    SDL_free(text);
                    return out;
                },
                [](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
        }
    }

    if (mOptions.audio) {
        mAudio = std::make_unique<MixerAudio>();
        mAudio->Open();
    }
    // Images that ignore hits on their transparent pixels read them here.
    mPixels = std::make_shared<TexturePixels>();
    // The sampler holds only a weak reference, so it cannot keep the pixels alive after Close.
    // Without pixels or a texture it answers 1, fully opaque.
    Image::SetAlphaSampler(
        [pixels = std::weak_ptr<TexturePixels>(mPixels)](const Sprite& sprite, Vector2 at) {
            auto p = pixels.lock();
            if (!p || !sprite.texture()) return 1.0f;
            return p->AlphaAt(*sprite.texture(), Mathf::FloorToInt(at.x), Mathf::FloorToInt(at.y));
        });
    mEvents->Reset();
    mOpen = true;
    UpdateLetterBox();
    // The frame clock paces a window only (a headless run steps fixed times and never loads SDL for it).
    if (mWindow) mLastCounter = SDL_GetPerformanceCounter();
    return true;
}

// Works from a half-open state, which Open relies on when it fails midway. Each part goes before
// what it stands on: devices before their renderers, the renderer before the window, the window
// before SDL video.
void Frontend::Close() {
    if (mPixels) Image::SetAlphaSampler({});
    mPixels.reset();
    if (mAudio) mAudio->Close();
    mAudio.reset();
    mOffscreenDevice.reset();
    mOffscreen.reset();
    if (mWindow) {
        // The clipboard functions call SDL, so they are removed while video still runs.
        if (auto* desktop = dynamic_cast<DesktopPlatform*>(&Platform::Get()))
            desktop->SetClipboardBackend({}, {});
    }
    mWindowDevice.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    mRenderer = nullptr;
    if (mWindow) SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    mVideoStarted = false;
    mOpen = false;
}

Vector2 Frontend::referenceResolution() const {
    // The first active root canvas that scales with the screen and has a positive reference
    // decides; without one the option does.
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas || !canvas->isRootCanvas()) continue;
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        if (scaler && scaler->enabled() && scaler->uiScaleMode() == ScaleMode::ScaleWithScreenSize) {
            Vector2 r = scaler->referenceResolution();
            if (r.x > 0 && r.y > 0) return r;
        }
    }
    return mOptions.referenceResolution;
}

void Frontend::UpdateLetterBox() {
    const Vector2 reference = referenceResolution();
    if (mRenderer && mWindow) {
        // bw and bh are the pixels to draw on, ww and wh the window's own units, in which mouse
        // events arrive.
        int bw = 0, bh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(mRenderer, &bw, &bh);
        SDL_GetWindowSize(mWindow, &ww, &wh);
        mLetterBox = LetterBox::Fit(bw, bh, reference, ww, wh);
    } else {
        mLetterBox = LetterBox::Fit(mOptions.windowWidth, mOptions.windowHeight, reference);
    }
    // The translator must use the same box as the drawing, or taps would miss what is seen.
    mEvents->SetLetterBox(mLetterBox);
    PublishScreenSize(mLetterBox.width, mLetterBox.height);
}

void Frontend::HandleEvent(const SDL_Event& event) {
    const EventTranslator::Result result = mEvents->Translate(event);
    if (result.quit) mQuit = true;
    if (result.focusChanged) Engine::SetApplicationFocus(result.focused);
    if (result.resized) UpdateLetterBox();
}

float Frontend::NextStep() {
    // Without a window nothing waits: each frame counts as 1/60 s, however long it takes.
    if (!mWindow) return kHeadlessStep;
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frame = 1.0 / fps;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - mLastCounter) / frequency;
    mLastPaceSeconds = 0;
    if (elapsed < frame) {
        const uint64_t sleepStart = SDL_GetPerformanceCounter();
        // At 60 fps with 10 ms gone, 6.67 ms remain; the cast makes that 6 and the loop below
        // covers the rest.
        SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000.0));
        mLastPaceSeconds = static_cast<double>(SDL_GetPerformanceCounter() - sleepStart) / frequency;
        // SDL_Delay is coarse; spin the last fraction of a millisecond.
        do {
            elapsed = static_cast<double>(SDL_GetPerformanceCounter() - mLastCounter) / frequency;
        } while (elapsed < frame);
    }
    mLastCounter = SDL_GetPerformanceCounter();
    // The first frame's elapsed time includes whatever ran since Open, so the nominal step is used
    // instead.
    if (mFrames == 0) return static_cast<float>(frame);
    return static_cast<float>(std::min(elapsed, static_cast<double>(kMaxRealStep)));
}

bool Frontend::RunFrame() {
    if (!mOpen) return false;
    if (mWindow) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    if (mQuit) return false;
    // Repeated each frame because a newly active canvas can change the reference resolution.
    UpdateLetterBox();
    const float step = NextStep();
    Engine::Tick(step);
    mRunningTime += step;
    ++mFrames;
    if (mAudio) mAudio->Update();
    if (mWindow) DrawWindow();
    TakeDueScreenshots();
    // Now and then, let go of what was made for assets that are gone.
    if (mFrames % 120 == 0) {
        if (mWindowDevice) mWindowDevice->textures().Prune();
        if (mOffscreenDevice) mOffscreenDevice->textures().Prune();
        if (mPixels) mPixels->Prune();
    }

    // Summed steps can fall just short of the limit; the tolerance avoids running one frame more.
    if (mOptions.maxSeconds > 0 && mRunningTime + kTimeTolerance >= mOptions.maxSeconds) return false;
    // A headless run with screenshot times but no limit ends once none is pending; if Open skipped
    // them all, that is after the first frame.
    if (mOptions.headless && mOptions.maxSeconds <= 0 && !mOptions.screenshotTimes.empty() &&
        mPendingShots.empty())
        return false;
    return !mQuit;
}

void Frontend::Run(float maxSeconds) {
    const double start = mRunningTime;
    while (RunFrame()) {
        // This limit counts from the call to Run, while the one in the options counts from Open.
        if (maxSeconds > 0 && mRunningTime - start + kTimeTolerance >= maxSeconds) break;
    }
}

void Frontend::DrawWindow() {
    // Black also fills the bars around the picture, which the cameras do not clear.
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_RenderClear(mRenderer);
    mFrameRenderer->Draw(*mWindowDevice, mLetterBox, mOptions.debugShapes);
    SDL_RenderPresent(mRenderer);
}

bool Frontend::RenderOffscreen(OffscreenTarget& target) {
    const LetterBox box = LetterBox::Fit(Screen::width(), Screen::height(), {0, 0});
    if (!target.Create(box.width, box.height)) return false;
    RenderDevice* device = nullptr;
    std::unique_ptr<RenderDevice> temporary;
    // The frontend's own target keeps its device, and with it the textures, between shots; a new
    // one is made only when the target's renderer differs. Any other target gets a device that
    // lasts for this call.
    if (&target == mOffscreen.get()) {
        if (!mOffscreenDevice || mOffscreenDevice->renderer() != target.renderer())
            mOffscreenDevice = std::make_unique<RenderDevice>(target.renderer());
        device = mOffscreenDevice.get();
    } else {
        temporary = std::make_unique<RenderDevice>(target.renderer());
        device = temporary.get();
    }
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderSetClipRect(target.renderer(), nullptr);
    SDL_RenderClear(target.renderer());
    mFrameRenderer->Draw(*device, box, mOptions.debugShapes);
    SDL_RenderPresent(target.renderer());
    return true;
}

bool Frontend::RenderToPng(const std::string& path) {
    if (!mOffscreen) mOffscreen = std::make_unique<OffscreenTarget>();
    if (!RenderOffscreen(*mOffscreen)) return false;
    if (!mOffscreen->SavePng(path)) return false;
    // Only pictures that were saved are listed.
    mScreenshots.push_back(path);
    return true;
}

void Frontend::TakeDueScreenshots() {
    while (!mPendingShots.empty() && mRunningTime + kTimeTolerance >= mPendingShots.front()) {
        const float at = mPendingShots.front();
        // Removed before drawing, so a shot that fails is not tried again every frame.
        mPendingShots.erase(mPendingShots.begin());
        // Several times within one frame give one picture each, all of this frame.
        const std::string path = (std::filesystem::path(mOptions.screenshotFolder) / ShotName(at)).string();
        if (RenderToPng(path)) Log::Format(LogLevel::Info, "screenshot at ", at, " s: ", path);
    }
}

}  // namespace engine
