/*
 * Draws what a camera sees of the scenes by reducing meshes, sprites, lines and particles to
 * coloured triangles in buffer pixels. Gather lists the enabled renderers of active objects;
 * DrawCamera then filters those lists by culling mask, feeds the rest to the shared sorter and
 * lets it draw them in order. The lists hold raw pointers, so Gather has to run again before
 * drawing once a listed component is destroyed. Lighting is worked out per face on the CPU, from a
 * single light. Debug shapes bypass the sorter and go straight to the renderer.
 */
#include "engine/frontend/WorldPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/frontend/CameraProjection.h"
#include "engine/frontend/DebugShapes.h"
#include "engine/frontend/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Share of a face's colour that does not depend on the light, so faces turned away stay readable.
constexpr float kAmbient = 0.35f;

using Corner = TriangleSorter::Corner;

// White is the neutral factor, so a renderer without a material keeps its own colours.
Color MaterialColor(const Renderer& r) {
    const Material* m = r.sharedMaterial();
    return m ? m->color() : Color::white();
}

// The sprite material shader of a rippling water surface: the sprite's texture holds the surface's slopes
// (red along x, green along y, 0.5 flat) and is drawn as water of the material's colour lit by them.
constexpr std::string_view kRippleShader = "Water/Ripple";

// The water of a ripple material without a colour of its own.
const Color kCalmWater{0.24f, 0.53f, 0.80f, 1.0f};

bool DrawsRipples(const Material* m) { return m && m->shaderName() == kRippleShader; }

Color WaterColor(const Material& m) { return m.HasProperty("_Color") ? m.color() : kCalmWater; }

bool Visible(const Component& c, const Camera& camera) {
    const GameObject* go = c.gameObject();
    // Masking the layer with 31 keeps the shift within the 32 bits of an int. Layer 5 tests bit
    // value 32.
    return go && (camera.cullingMask() & (1 << (go->layer() & 31))) != 0;
}

// Determinant of the upper-left 3x3 part, leaving translation out. Its sign tells whether the
// matrix mirrors, which reverses the winding of triangles.
float Determinant3(const Matrix4x4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// Keeps the part of a polygon (in the camera's own space) at or beyond depth `nearZ`.
int ClipNear(const Vector3* in, int count, float nearZ, Vector3* out) {
    // Walks the edges a to b, keeping corners that are inside and adding a point where an edge
    // crosses the plane. A triangle comes out with 0, 3 or 4 corners: cutting off one corner
    // leaves four, cutting off two leaves three. `out` needs room for one more corner than a
    // convex input has.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 a = in[i], b = in[(i + 1) % count];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) out[n++] = a;
        // The ends lie on different sides, so b.z - a.z cannot be zero. With nearZ = 1, an edge
        // from z 0.5 to 2.5 is cut at 0.5 / 2 = 0.25 of its length.
        if (aIn != bIn) out[n++] = Vector3::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
    }
    return n;
}

}  // namespace

void WorldPainter::Gather() {
    mSprites.clear();
    mLines.clear();
    mMeshes.clear();
    mParticles.clear();
    std::vector<const GameObject*> stack;
    for (Scene* scene : World::Get().Scenes()) {
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects()) stack.push_back(root);
        while (!stack.empty()) {
            const GameObject* go = stack.back();
            stack.pop_back();
            // An inactive object ends the walk here, so its whole subtree is left out. Null
            // entries pushed from the child list are dropped here too.
            if (!go || !go->activeInHierarchy()) continue;
            for (const auto& component : go->components()) {
                Component* c = component.get();
                if (!c || c->IsDestroying()) continue;
                // The casts form one chain, so a component lands in at most one list.
                if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
                    if (s->enabled()) mSprites.push_back(s);
                } else if (auto* l = dynamic_cast<LineRenderer*>(c)) {
                    if (l->enabled()) mLines.push_back(l);
                } else if (auto* m = dynamic_cast<MeshRenderer*>(c)) {
                    if (m->enabled()) mMeshes.push_back(m);
                } else if (auto* p = dynamic_cast<ParticleSystem*>(c)) {
                    if (p->enabled()) mParticles.push_back(p);
                }
            }
            // Pushed last to first, so that the first child is popped first. The order counts,
            // because the sorter settles equal keys by the order of adding.
            for (size_t i = go->childCount(); i > 0; --i) stack.push_back(go->GetChild(i - 1));
        }
    }
}

WorldPainter::Lighting WorldPainter::PickLight() const {
    Lighting out;
    // Without a light: from above, a little from the front-left, so boxes show three shades.
    out.toLight = Vector3(-0.35f, 1.0f, -0.55f).normalized();
    const Light* chosen = nullptr;
    for (const Light* l : Light::allLights()) {
        if (!l) continue;
        // The first directional light wins even if other kinds come before it; without one, the
        // first light in the list is used.
        if (l->type() == LightType::Directional) {
            chosen = l;
            break;
        }
        if (!chosen) chosen = l;
    }
    // Returns the default direction set above together with the default colour and intensity of
    // Lighting.
    if (!chosen || !chosen->transform()) return out;
    out.color = chosen->color();
    out.intensity = chosen->intensity();
    if (chosen->type() == LightType::Directional) {
        // A directional light shines along its forward axis, so the way to the light is the
        // opposite.
        out.toLight = -(chosen->transform()->rotation() * Vector3::forward());
    } else {
        out.positional = true;
        // The direction to a positional light differs per face, so only the position is stored and
        // AddMesh works out the rest.
        out.position = chosen->transform()->position();
    }
    return out;
}

void WorldPainter::DrawCamera(RenderDevice& device, const Camera& camera, const LetterBox& box) {
    SDL_Renderer* renderer = device.renderer();
    const CameraProjection view(camera, box);
    const Rect r = view.bufferRect();
    SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer, &clip);
    // A skybox camera is filled with its plain background colour as well. With other clear flags
    // the earlier picture stays, so cameras can be layered.
    if (camera.clearFlags() == CameraClearFlags::SolidColor ||
        camera.clearFlags() == CameraClearFlags::Skybox) {
        const Color32 c = Color32::From(camera.backgroundColor());
        // Blending is off during the fill so that it replaces the old pixels, and back on
        // afterwards for draws that use alpha.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    mSorter.Clear();
    const Lighting light = PickLight();
    // Meshes, sprites, lines and particles are added in this sequence, which decides who covers
    // whom at equal sorting order and depth: later kinds end up on top.
    for (const MeshRenderer* m : mMeshes)
        if (Visible(*m, camera)) AddMesh(*m, view, light);
    for (const SpriteRenderer* s : mSprites)
        if (Visible(*s, camera)) AddSprite(device, *s, view);
    for (const LineRenderer* l : mLines)
        if (Visible(*l, camera)) AddLine(*l, view);
    for (const ParticleSystem* p : mParticles)
        if (Visible(*p, camera)) AddParticles(device, *p, view);
    // Has to be read before Draw, which empties the sorter.
    mLastTriangles = mSorter.size();
    mSorter.Draw(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void WorldPainter::AddSprite(RenderDevice& device, const SpriteRenderer& renderer,
                             const CameraProjection& view) {
    const Sprite* sprite = renderer.sprite();
    const Transform* t = renderer.transform();
    if (!sprite || !t) return;
    const Vector2 size = renderer.size();
    const Vector2 pivot = sprite->pivot();
    // The pivot is a fraction of the size and marks the object's origin. Pivot 0.25 with a width
    // of 4 makes the sprite reach from -1 to 3.
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;

    const Material* material = renderer.sharedMaterial();
    const bool ripples = DrawsRipples(material);
    // Water is drawn from a copy of the slope texture made into the water's colours, tinted by the
    // sprite's colour only.
    const Color water = ripples ? WaterColor(*material) : Color::white();
    // For water the material's colour goes into the texture made by GetWater, so multiplying it in
    // here would apply it twice.
    Color color = ripples ? renderer.color() : renderer.color() * MaterialColor(renderer);
    SDL_Texture* texture = nullptr;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (const Texture2D* tex = sprite->texture()) {
        texture =
            ripples ? device.textures().GetWater(tex, Color32::From(water)) : device.textures().Get(tex);
        const Rect rr = sprite->rect();
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // Sprite rectangles count rows from the bottom of the texture; SDL from the top.
        u0 = rr.xMin() / tw;
        u1 = rr.xMax() / tw;
        // For a texture 256 rows high and a rectangle covering rows 0 to 64, vTop is 1 - 64/256 =
        // 0.75 and vBottom is 1.
        vTop = 1.0f - rr.yMax() / th;
        vBottom = 1.0f - rr.yMin() / th;
    }
    // Without a texture the water colour has not been applied anywhere yet, so it goes into the
    // vertex colour.
    if (!texture) {
        texture = device.textures().White();
        if (ripples) color = color * water;
    }
    // Flipping exchanges texture coordinates and leaves the corners where they are, so the sprite
    // does not move around its pivot.
    if (renderer.flipX()) std::swap(u0, u1);
    if (renderer.flipY()) std::swap(vTop, vBottom);

    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
    // Must list the corners in the same order as `local`: bottom left, top left, top right, bottom
    // right.
    const Vector2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    Corner corners[4];
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3 v = view.ToView(m.MultiplyPoint3x4(local[i]));
        // Sprites are not clipped at the near plane. Under perspective, one corner in front of it
        // drops the whole sprite.
        if (!view.orthographic() && v.z < view.nearClip()) return;
        corners[i] = {view.ViewToBuffer(v), color, uv[i]};
        // A quarter of each corner's depth adds up to the mean, so a tilted sprite sorts by its
        // centre.
        depth += v.z * 0.25f;
    }
    mSorter.AddQuad(corners[0], corners[1], corners[2], corners[3], depth, renderer.sortingOrder(), texture);
}

void WorldPainter::AddLine(const LineRenderer& line, const CameraProjection& view) {
    const int count = line.positionCount();
    if (count < 2) return;
    struct Point {
        Vector2 at;
        float depth;
        float halfWidth;
        Color color;
    };
    std::vector<Point> points;
    points.reserve(static_cast<size_t>(count) + 1);
    std::vector<Vector3> world(static_cast<size_t>(count));
    // The full length is needed before the first point can be placed, because width and colour are
    // looked up by the share of the length covered so far. Hence two passes over the points.
    float total = 0;
    for (int i = 0; i < count; ++i) {
        world[static_cast<size_t>(i)] = line.GetWorldPosition(i);
        if (i > 0)
            total += Vector3::Distance(world[static_cast<size_t>(i)], world[static_cast<size_t>(i - 1)]);
    }
    const Color tint = MaterialColor(line);
    float along = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            along += Vector3::Distance(world[static_cast<size_t>(i)], world[static_cast<size_t>(i - 1)]);
        // Segments of length 1 and 3 put the middle point at t = 0.25. If all points coincide the
        // length is 0, and the index is used instead to avoid dividing by zero; count is at least
        // 2 here.
        const float t = total > 0 ? along / total : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 v = view.ToView(world[static_cast<size_t>(i)]);
        // A single point in front of the near plane drops the whole line under perspective.
        if (!view.orthographic() && v.z < view.nearClip()) return;
        const float width = line.WidthAt(t) * view.PixelsPerUnitAt(v.z);
        // Half a pixel to either side is the minimum, so distant or very thin lines stay about one
        // pixel wide.
        points.push_back({view.ViewToBuffer(v), v.z, std::max(0.5f, width * 0.5f), line.ColorAt(t) * tint});
    }
    // Two points have no third side to close, so looping needs at least three. The closing segment
    // is not part of `total`; it blends from the values at t = 1 back to those at t = 0.
    const bool loop = line.loop() && count > 2;
    const size_t n = points.size();
    auto perpendicular = [](Vector2 a, Vector2 b) {
        const Vector2 d = (b - a).normalized();
        return Vector2{-d.y, d.x};
    };
    // Per point: the average of the neighbouring segments' perpendiculars, stretched to keep the width
    // at corners (limited so that sharp turns do not spike).
    std::vector<Vector2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
        // Adding n before the modulo keeps the index from going below zero: for i = 0 it wraps to
        // the last point, which is used only in a loop.
        const Vector2 prev = hasPrev ? perpendicular(points[(i + n - 1) % n].at, points[i].at) : Vector2{};
        const Vector2 next = hasNext ? perpendicular(points[i].at, points[(i + 1) % n].at) : Vector2{};
        Vector2 dir = (hasPrev && hasNext) ? (prev + next).normalized() : (hasPrev ? prev : next);
        // When the line turns straight back the two perpendiculars cancel out, so one neighbour's
        // is taken alone.
        if (dir.sqrMagnitude() < 1e-6f) dir = hasNext ? next : prev;
        // At a right-angled corner the cosine is about 0.707, which stretches the offset to 1.41
        // half widths. The floor of 0.35 caps the stretch at about 2.86.
        const float cosine = std::max(0.35f, Vector2::Dot(dir, hasNext ? next : prev));
        offsets[i] = dir * (points[i].halfWidth / cosine);
    }
    const size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        const Point& a = points[s];
        const Point& b = points[(s + 1) % n];
        const Vector2 oa = offsets[s], ob = offsets[(s + 1) % n];
        const Corner c0{a.at - oa, a.color, {0, 1}}, c1{a.at + oa, a.color, {0, 0}};
        const Corner c2{b.at + ob, b.color, {1, 0}}, c3{b.at - ob, b.color, {1, 1}};
        // Each segment sorts by the mean depth of its own ends, so one line can pass both behind
        // and in front of another object.
        mSorter.AddQuad(c0, c1, c2, c3, (a.depth + b.depth) * 0.5f, line.sortingOrder());
    }
}

void WorldPainter::AddMesh(const MeshRenderer& renderer, const CameraProjection& view,
                           const Lighting& light) {
    const Mesh* mesh = renderer.mesh();
    const Transform* t = renderer.transform();
    if (!mesh || !t) return;
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<int>& triangles = mesh->triangles();
    const std::vector<Color>& colors = mesh->colors();
    // Vertex colours count only if there is exactly one per vertex; otherwise they are ignored and
    // `colors[a]` is never read.
    const bool hasColors = colors.size() == vertices.size();
    const Matrix4x4 m = t->localToWorldMatrix();
    const bool mirrored = Determinant3(m) < 0;
    // Scratch buffers shared by successive meshes, indexed like the mesh's vertices. World
    // positions serve culling and lighting, view positions clipping and projection.
    mWorld.resize(vertices.size());
    mView.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        mWorld[i] = m.MultiplyPoint3x4(vertices[i]);
        mView[i] = view.ToView(mWorld[i]);
    }
    const Color base = MaterialColor(renderer);
    const Vector3 lightColor{light.color.r * light.intensity, light.color.g * light.intensity,
                             light.color.b * light.intensity};
    // One or two leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
                   c = static_cast<size_t>(triangles[i + 2]);
        // A negative index turns into a huge value when cast to size_t, so this test catches it
        // too.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const Vector3 wa = mWorld[a], wb = mWorld[b], wc = mWorld[c];
        Vector3 normal = Vector3::Cross(wb - wa, wc - wa);
        // Mirroring reverses the winding and with it the cross product; without this the back
        // faces would be the ones drawn.
        if (mirrored) normal = -normal;
        // A face without area has no usable normal.
        if (normal.sqrMagnitude() < 1e-20f) continue;
        normal = normal.normalized();
        // Front faces only: the face must turn towards the eye.
        const Vector3 toEye = view.orthographic() ? -view.forward() : view.position() - wa;
        if (Vector3::Dot(normal, toEye) <= 0) continue;

        const Vector3 va = mView[a], vb = mView[b], vc = mView[c];
        // Faces are skipped only when wholly beyond the far plane. One that straddles it is drawn
        // in full.
        if (va.z > view.farClip() && vb.z > view.farClip() && vc.z > view.farClip()) continue;
        Vector3 polygon[4];
        const Vector3 in[3] = {va, vb, vc};
        const int corners = ClipNear(in, 3, view.nearClip(), polygon);
        if (corners < 3) continue;

        Vector3 toLight = light.toLight;
        // The direction is taken from the face's centre, as the whole face gets one shade.
        if (light.positional) toLight = (light.position - (wa + wb + wc) / 3.0f).normalized();
        const float diffuse = std::max(0.0f, Vector3::Dot(normal, toLight));
        Color faceColor = base;
        // The first corner's colour stands for the entire face.
        if (hasColors) faceColor = faceColor * colors[a];
        const float lit = (1.0f - kAmbient) * diffuse;
        // With a white light of intensity 1, a face turned fully to it gets 0.35 + 0.65 = 1, one
        // at diffuse 0.5 gets 0.675 and one turned away 0.35. Stronger lights are clamped, and
        // alpha is not lit.
        faceColor = {Mathf::Clamp01(faceColor.r * (kAmbient + lit * lightColor.x)),
                     Mathf::Clamp01(faceColor.g * (kAmbient + lit * lightColor.y)),
                     Mathf::Clamp01(faceColor.b * (kAmbient + lit * lightColor.z)), faceColor.a};
        float depth = 0;
        Corner projected[4];
        for (int k = 0; k < corners; ++k) {
            // The farthest corner left after clipping is the sorting key, unlike the mean used for
            // sprites and lines.
            depth = std::max(depth, polygon[k].z);
            projected[k] = {view.ViewToBuffer(polygon[k]), faceColor, {0, 0}};
        }
        mSorter.Add(projected[0], projected[1], projected[2], depth, renderer.sortingOrder());
        // A four-cornered remainder is split as a fan around corner 0, under the same key as the
        // first half.
        if (corners == 4)
            mSorter.Add(projected[0], projected[2], projected[3], depth, renderer.sortingOrder());
    }
}

void WorldPainter::AddParticles(RenderDevice& device, const ParticleSystem& system,
                                const CameraProjection& view) {
    if (system.particles().empty()) return;
    SDL_Texture* disc = device.textures().Disc();
    for (const Particle& p : system.particles()) {
        const Vector3 c = view.ToView(system.WorldPosition(p));
        // Only this particle is skipped; the rest of the system is still drawn.
        if (!view.orthographic() && c.z < view.nearClip()) continue;
        const float half = std::max(0.0f, p.startSize) * 0.5f;
        if (half <= 0) continue;
        const float angle = p.rotation * Mathf::Deg2Rad;
        const float cs = std::cos(angle) * half, sn = std::sin(angle) * half;
        // The axes are built in the camera's space, after ToView, so the quad faces the camera
        // whatever way the system is turned. The rotation spins it in that plane: 90 degrees turns
        // ax to (0, half) and ay to (-half, 0).
        const Vector3 ax{cs, sn, 0}, ay{-sn, cs, 0};
        const Color color = system.CurrentColor(p);
        const Corner k0{view.ViewToBuffer(c - ax - ay), color, {0, 1}};
        const Corner k1{view.ViewToBuffer(c - ax + ay), color, {0, 0}};
        const Corner k2{view.ViewToBuffer(c + ax + ay), color, {1, 0}};
        const Corner k3{view.ViewToBuffer(c + ax - ay), color, {1, 1}};
        // Particles use sorting order 0 and their own depth, so they mix with other order 0
        // triangles one by one.
        mSorter.AddQuad(k0, k1, k2, k3, c.z, 0, disc);
    }
}

void WorldPainter::DrawDebugShapes(RenderDevice& device, const Camera& camera, const LetterBox& box) {
    if (DebugShapes::polylines().empty() && DebugShapes::circles().empty()) return;
    SDL_Renderer* renderer = device.renderer();
    const CameraProjection view(camera, box);
    std::vector<SDL_FPoint> points;
    // Works on the shared `points` list, which callers clear and refill for each shape. Closing a
    // shape appends its first point, so callers must not repeat it.
    auto stroke = [&](Color color, bool closed) {
        if (points.size() < 2) return;
        if (closed) points.push_back(points.front());
        const Color32 c = Color32::From(color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderDrawLinesF(renderer, points.data(), static_cast<int>(points.size()));
    };
    for (const DebugShapes::Polyline& line : DebugShapes::polylines()) {
        points.clear();
        for (Vector2 p : line.points) {
            // Shapes are two-dimensional and are placed in the world's z = 0 plane.
            const Vector2 b = view.ViewToBuffer(view.ToView(Vector3(p.x, p.y, 0)));
            points.push_back({b.x, b.y});
        }
        stroke(line.color, line.closed);
    }
    for (const DebugShapes::Circle& circle : DebugShapes::circles()) {
        points.clear();
        constexpr int kSegments = 32;
        // Steps of 360 / 32 = 11.25 degrees. The loop stops short of the full turn, because
        // `stroke` adds the closing point.
        for (int i = 0; i < kSegments; ++i) {
            const float a = static_cast<float>(i) / kSegments * 2.0f * Mathf::PI;
            const Vector2 p = circle.center + Vector2{std::cos(a), std::sin(a)} * circle.radius;
            const Vector2 b = view.ViewToBuffer(view.ToView(Vector3(p.x, p.y, 0)));
            points.push_back({b.x, b.y});
        }
        stroke(circle.color, true);
    }
}

}  // namespace engine
