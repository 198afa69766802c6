/*
 * Computes the centred picture rectangle inside a back buffer and maps points between window,
 * buffer, screen and canvas coordinates. Fit supplies the rectangle and the pixel ratios that the
 * other conversions read; window points are first scaled to buffer pixels, then shifted and
 * flipped vertically.
 */
#include "engine/frontend/LetterBox.h"

#include <cmath>

namespace engine {

LetterBox LetterBox::Fit(int bufferWidth, int bufferHeight, Vector2 reference, int windowWidth,
                         int windowHeight) {
    LetterBox box;
    if (bufferWidth <= 0 || bufferHeight <= 0) return box;
    if (windowWidth <= 0 || windowHeight <= 0) {
        windowWidth = bufferWidth;
        windowHeight = bufferHeight;
    }
    box.pixelRatioX = static_cast<float>(bufferWidth) / static_cast<float>(windowWidth);
    box.pixelRatioY = static_cast<float>(bufferHeight) / static_cast<float>(windowHeight);
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes;
    // the picture then fills the buffer.
    if (!(reference.x > 0) || !(reference.y > 0)) {
        box.width = bufferWidth;
        box.height = bufferHeight;
        return box;
    }
    const double aspect = static_cast<double>(reference.x) / reference.y;
    const double bufferAspect = static_cast<double>(bufferWidth) / bufferHeight;
    // A 1080 x 1920 reference in a 1920 x 1080 buffer keeps height 1080, rounds width 607.5 to 608
    // and gets x = 656. In a 1080 x 2400 buffer it becomes 1080 x 1920 with y = 240.
    if (bufferAspect > aspect) {
        // Wider than the picture: bars left and right.
        box.height = bufferHeight;
        box.width = std::max(1, static_cast<int>(std::lround(bufferHeight * aspect)));
    } else {
        // Taller (or equal): bars above and below.
        box.width = bufferWidth;
        box.height = std::max(1, static_cast<int>(std::lround(bufferWidth / aspect)));
    }
    box.x = (bufferWidth - box.width) / 2;
    box.y = (bufferHeight - box.height) / 2;
    return box;
}

Vector2 LetterBox::ScreenToBuffer(Vector2 p) const {
    return {static_cast<float>(x) + p.x, static_cast<float>(y + height) - p.y};
}

Vector2 LetterBox::BufferToScreen(Vector2 p) const {
    return {p.x - static_cast<float>(x), static_cast<float>(y + height) - p.y};
}

// Points on the bars are not clamped: they come out negative or beyond the picture size.
Vector2 LetterBox::WindowToScreen(Vector2 w) const {
    return BufferToScreen({w.x * pixelRatioX, w.y * pixelRatioY});
}

Vector2 LetterBox::ScreenToWindow(Vector2 s) const {
    Vector2 b = ScreenToBuffer(s);
    return {b.x / pixelRatioX, b.y / pixelRatioY};
}

bool LetterBox::ContainsWindowPoint(Vector2 w) const {
    const float bx = w.x * pixelRatioX, by = w.y * pixelRatioY;
    // The right and bottom edges are excluded, so an accepted point lies on a real picture pixel.
    return bx >= static_cast<float>(x) && by >= static_cast<float>(y) && bx < static_cast<float>(x + width) &&
           by < static_cast<float>(y + height);
}

Vector2 LetterBox::ScreenToCanvas(Vector2 p, float scaleFactor) {
    return scaleFactor > 0 ? p / scaleFactor : p;
}

Vector2 LetterBox::CanvasToScreen(Vector2 p, float scaleFactor) {
    return scaleFactor > 0 ? p * scaleFactor : p;
}

}  // namespace engine
