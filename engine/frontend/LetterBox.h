#pragma once
// Where the game's picture sits in a window: the largest rectangle of the canvas reference aspect ratio,
// centred, with bars on the other two sides. Converts between window points (what the mouse reports),
// back-buffer pixels (what is drawn), game screen points (pixels of the picture, origin at its bottom-left,
// y up: what cameras and the UI use) and canvas units (screen points over the canvas scale factor).
#include "engine/core/Math.h"

namespace engine {

struct LetterBox {
    // The picture rectangle in back-buffer pixels, origin top-left.
    int x = 0, y = 0, width = 1, height = 1;
    // Back-buffer pixels per window point (above 1 on high-density displays).
    float pixelRatioX = 1, pixelRatioY = 1;

    // Fits `reference` (width, height; any scale) into a back buffer of `bufferWidth` x `bufferHeight`
    // pixels whose window is `windowWidth` x `windowHeight` points. Degenerate sizes give a 1 x 1 picture.
    static LetterBox Fit(int bufferWidth, int bufferHeight, Vector2 reference, int windowWidth = 0,
                         int windowHeight = 0);

    // Window point (origin top-left, y down) to game screen point (origin bottom-left, y up).
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    Vector2 ScreenToWindow(Vector2 screenPoint) const;
    // Game screen point to back-buffer pixel (origin top-left, y down), and back.
    Vector2 ScreenToBuffer(Vector2 screenPoint) const;
    Vector2 BufferToScreen(Vector2 bufferPixel) const;
    // Whether a window point falls on the picture (not on a bar).
    bool ContainsWindowPoint(Vector2 windowPoint) const;

    static Vector2 ScreenToCanvas(Vector2 screenPoint, float scaleFactor);
    static Vector2 CanvasToScreen(Vector2 canvasPoint, float scaleFactor);
};

}  // namespace engine
