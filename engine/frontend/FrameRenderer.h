#pragma once
// Draws one whole frame of the engine's state into a renderer: every enabled camera that draws to the
// screen in depth order (its scene, then the canvases shown through it), then the overlay canvases, then
// optionally the debug outlines through the main camera.
#include "engine/frontend/UiPainter.h"
#include "engine/frontend/WorldPainter.h"

namespace engine {

class RenderDevice;
struct LetterBox;

class FrameRenderer {
public:
    // The caller clears the buffer (bars included); each camera clears its own viewport.
    void Draw(RenderDevice& device, const LetterBox& box, bool debugShapes = false);

    // Counts of the last frame, for tests and benchmarks.
    size_t lastTriangleCount() const { return mTriangles; }
    size_t lastGraphicCount() const { return mGraphics; }

private:
    WorldPainter mWorld;
    UiPainter mUi;
    size_t mTriangles = 0;
    size_t mGraphics = 0;
};

}  // namespace engine
