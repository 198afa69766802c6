#pragma once
// Draws UI canvases: each graphic's mesh (images with their sprite, tint, alpha and fill), texts glyph by
// glyph from their layout, clipped by the masks above them and faded by canvas groups. Root canvases and
// nested canvases that override sorting are drawn in sorting order; screen-space-camera and world-space
// canvases are drawn after their camera's scene, overlay canvases after every camera.
#include <SDL.h>

#include <vector>

#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class RenderDevice;
class Text;
struct LetterBox;

class UiPainter {
public:
    // Collects the canvases to draw this frame (those in active objects with enabled Canvas components).
    void Gather();
    // Draws the canvases shown through `camera`; nullptr draws the overlay canvases (and camera canvases
    // whose camera is missing).
    void DrawCanvases(RenderDevice& device, const LetterBox& box, const Camera* camera);

    // Graphics drawn by the last DrawCanvases.
    size_t lastGraphicCount() const { return mLastGraphics; }

private:
    struct Root {
        Canvas* canvas;
        int order;
        size_t sequence;
    };
    void DrawTree(RenderDevice& device, const LetterBox& box, const Canvas& root, const GameObject& go,
                  const Camera* worldCamera);
    void DrawGraphic(RenderDevice& device, const LetterBox& box, const Graphic& graphic,
                     const Camera* worldCamera);
    void DrawText(RenderDevice& device, const LetterBox& box, const Text& text, const Camera* worldCamera);

    std::vector<Root> mRoots;
    UIMesh mMesh;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    size_t mLastGraphics = 0;
};

}  // namespace engine
