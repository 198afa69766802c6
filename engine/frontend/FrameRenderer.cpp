/*
 * Gathers scene and UI once per frame, then paints that one gathering through each camera and last
 * for the overlay canvases, which therefore lie on top of the cameras' pictures.
 */
#include "engine/frontend/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/frontend/DebugShapes.h"
#include "engine/frontend/LetterBox.h"
#include "engine/frontend/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

void FrameRenderer::Draw(RenderDevice& device, const LetterBox& box, bool debugShapes) {
    SDL_Renderer* renderer = device.renderer();
    if (!renderer) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    mTriangles = 0;
    mGraphics = 0;
    // Root canvases follow the screen even when nothing else re-fitted them this frame.
    Canvas::RefreshRootCanvases();
    mWorld.Gather();
    mUi.Gather();

    std::vector<Camera*> cameras;
    // Cameras that draw into a texture are left out.
    for (Camera* c : Camera::allCameras())
        if (c && !c->targetTexture()) cameras.push_back(c);
    // Lower depth draws first and is covered by higher; the stable sort keeps cameras of equal
    // depth in their listed order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : cameras) {
        mWorld.DrawCamera(device, *camera, box);
        mTriangles += mWorld.lastTriangleCount();
        mUi.DrawCanvases(device, box, camera);
        mGraphics += mUi.lastGraphicCount();
    }
    mUi.DrawCanvases(device, box, nullptr);
    mGraphics += mUi.lastGraphicCount();

    if (debugShapes || DebugShapes::enabled()) {
        if (const Camera* main = Camera::main()) mWorld.DrawDebugShapes(device, *main, box);
    }
    // Leaves no clip rectangle behind for whoever draws next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
