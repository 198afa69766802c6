/*
 * Holds the static screen state and applies changes to it. Setters store the new value first, then
 * bump sVersion, and those for size and density finish by having the root canvases refresh, so
 * that refresh already reads the new numbers.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Format(LogLevel::Error, "Screen: invalid size ", width, " x ", height, "; using at least 1 x 1");
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
    }
    // An unchanged size leaves the version alone and spares the canvases a refresh.
    if (width == sWidth && height == sHeight) return;
    sWidth = width;
    sHeight = height;
    ++sVersion;
    Canvas::RefreshRootCanvases();
}

void Screen::SetDpi(float dpi) {
    sDpi = dpi > 0 ? dpi : 0.0f;
    ++sVersion;
    Canvas::RefreshRootCanvases();
}

Rect Screen::safeArea() {
    if (sHasSafeArea) return sSafeArea;
    return {0, 0, static_cast<float>(sWidth), static_cast<float>(sHeight)};
}

void Screen::SetSafeArea(Rect area) {
    // An area without positive width and height switches back to the whole screen.
    sHasSafeArea = area.width > 0 && area.height > 0;
    sSafeArea = area;
    ++sVersion;
}

void Screen::Reset() {
    sWidth = kDefaultWidth;
    sHeight = kDefaultHeight;
    sDpi = 0.0f;
    sHasSafeArea = false;
    sSafeArea = {};
    ++sVersion;
}

}  // namespace engine
