#pragma once
// Draws what cameras see of the loaded scenes: sprites (those with the "Water/Ripple" material as water
// lit by the slopes their texture holds), line renderers (width and colour along the line),
// mesh renderers flat-shaded by one light, live particles as camera-facing discs, and optionally the
// DebugShapes outlines. Everything a camera sees becomes triangles sorted by sorting order and then far
// to near, so 2D and 3D content share one painter's algorithm.
#include <vector>

#include "engine/core/Math.h"
#include "engine/frontend/TriangleSorter.h"

namespace engine {

class Camera;
class CameraProjection;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderDevice;
class SpriteRenderer;
struct LetterBox;

class WorldPainter {
public:
    // Collects the drawable components of every loaded scene (active objects, enabled components).
    void Gather();
    // Clears the camera's viewport as its clear flags say, then draws what it sees.
    void DrawCamera(RenderDevice& device, const Camera& camera, const LetterBox& box);
    // Outlines of DebugShapes through `camera`, on top of everything.
    void DrawDebugShapes(RenderDevice& device, const Camera& camera, const LetterBox& box);

    // Triangles handed to the renderer by the last DrawCamera.
    size_t lastTriangleCount() const { return mLastTriangles; }

private:
    struct Lighting {
        Vector3 toLight{0, 1, 0};  // towards the light, for directional lights
        Vector3 position;          // point and spot lights
        bool positional = false;
        Color color = Color::white();
        float intensity = 1;
    };
    Lighting PickLight() const;
    void AddSprite(RenderDevice& device, const SpriteRenderer& sprite, const CameraProjection& view);
    void AddLine(const LineRenderer& line, const CameraProjection& view);
    void AddMesh(const MeshRenderer& mesh, const CameraProjection& view, const Lighting& light);
    void AddParticles(RenderDevice& device, const ParticleSystem& system, const CameraProjection& view);

    std::vector<SpriteRenderer*> mSprites;
    std::vector<LineRenderer*> mLines;
    std::vector<MeshRenderer*> mMeshes;
    std::vector<ParticleSystem*> mParticles;
    TriangleSorter mSorter;
    std::vector<Vector3> mWorld, mView;
    size_t mLastTriangles = 0;
};

}  // namespace engine
