/*
 * Gather picks and orders the canvases once, then DrawCanvases runs for a camera or for the
 * overlay and walks the object tree of those that belong to that pass. Each graphic found becomes
 * either a textured mesh or a laid-out text, placed through the screen matrix or, on world-space
 * canvases, through the camera's projection. The roots are held as raw pointers, so the canvases
 * have to outlive the draws that follow a Gather. The renderer's clip rectangle is shared state
 * that is set anew for each graphic and lifted at the end.
 */
#include "engine/frontend/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/CameraProjection.h"
#include "engine/frontend/LetterBox.h"
#include "engine/frontend/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The camera a root canvas is drawn through; nullptr for the overlay pass.
const Camera* PassOf(const Canvas& canvas) {
    // A nested canvas takes its pass from its root, so it appears with the same camera even when
    // it sorts separately.
    const Canvas* root = canvas.rootCanvas();
    if (!root) root = &canvas;
    switch (root->renderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* c = root->worldCamera();
            // A missing or inactive camera moves the canvas to the overlay pass instead of hiding
            // it.
            return c && c->isActiveAndEnabled() ? c : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* c = root->worldCamera();
            // World-space canvases fall back to the main camera, since they need a projection to
            // be placed.
            if (!c || !c->isActiveAndEnabled()) c = Camera::main();
            return c;
        }
    }
    return nullptr;
}

bool SortsOnItsOwn(const Canvas& canvas) { return canvas.isRootCanvas() || canvas.overrideSorting(); }

// The UI material shader that draws its graphic in grey: the luminance of the texture times the colour.
constexpr std::string_view kGrayShader = "UI/Grayscale";

bool DrawsGray(const Graphic& graphic) {
    const Material* material = graphic.material();
    return material && material->shaderName() == kGrayShader;
}

// Rec. 601 luminance, alpha kept.
Color Luminance(Color c) {
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color(l, l, l, c.a);
}

SDL_Color ToSdl(Color c) {
    auto q = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace

void UiPainter::Gather() {
    mRoots.clear();
    size_t sequence = 0;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas || !canvas->isActiveAndEnabled() || !SortsOnItsOwn(*canvas)) continue;
        // Nested canvases that follow their parent's sorting are left out here; DrawTree reaches
        // them through the parent's tree.
        mRoots.push_back({canvas, canvas->sortingOrder(), sequence++});
    }
    // The stable sort lets canvases of equal order keep their place in ActiveCanvases, so they do
    // not swap from frame to frame.
    std::stable_sort(mRoots.begin(), mRoots.end(),
                     [](const Root& a, const Root& b) { return a.order < b.order; });
}

void UiPainter::DrawCanvases(RenderDevice& device, const LetterBox& box, const Camera* camera) {
    mLastGraphics = 0;
    for (const Root& root : mRoots) {
        const Canvas& canvas = *root.canvas;
        const Camera* pass = PassOf(canvas);
        if (pass != camera) continue;
        const Canvas* top = canvas.rootCanvas();
        // Only a world-space canvas hands the camera on. A screen-space-camera canvas is drawn in
        // its camera's pass too, but its graphics are still placed by the screen matrix.
        const bool worldSpace = top && top->renderMode() == RenderMode::WorldSpace;
        if (const GameObject* go = canvas.gameObject())
            DrawTree(device, box, canvas, *go, worldSpace ? pass : nullptr);
    }
    // The last graphic may have left its mask's rectangle set, which would cut off whatever is
    // drawn next.
    SDL_RenderSetClipRect(device.renderer(), nullptr);
}

void UiPainter::DrawTree(RenderDevice& device, const LetterBox& box, const Canvas& root, const GameObject& go,
                         const Camera* worldCamera) {
    if (!go.activeInHierarchy()) return;
    // This loop finishes before anything is drawn, because the canvas component may come after a
    // graphic in the list. Returning here also leaves out the children.
    for (const auto& component : go.components()) {
        Component* c = component.get();
        if (!c || c->IsDestroying()) continue;
        // A nested canvas with its own sorting is drawn as a root of its own.
        if (auto* nested = dynamic_cast<Canvas*>(c);
            nested && nested != &root && nested->enabled() && SortsOnItsOwn(*nested))
            return;
    }
    for (const auto& component : go.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || graphic->IsDestroying() || !graphic->enabled()) continue;
        // Hides the mask's own graphic only; the children below are still visited.
        if (auto* mask = go.GetComponent<Mask>(); mask && mask->MaskEnabled() && !mask->showMaskGraphic())
            continue;
        DrawGraphic(device, box, *graphic, worldCamera);
    }
    // Children come after their parent and in index order, so later siblings cover earlier ones.
    for (size_t i = 0; i < go.childCount(); ++i)
        if (const GameObject* child = go.GetChild(i)) DrawTree(device, box, root, *child, worldCamera);
}

void UiPainter::DrawGraphic(RenderDevice& device, const LetterBox& box, const Graphic& graphic,
                            const Camera* worldCamera) {
    const RectTransform* rt = graphic.rectTransform();
    if (!rt) return;
    const Color tint = graphic.renderTint();
    if (tint.a <= 0) return;

    SDL_Renderer* renderer = device.renderer();
    Rect clip;
    if (graphic.GetClipRect(clip)) {
        // Screen y grows upwards and buffer y downwards, so the top-left corner is made from xMin
        // and yMax.
        const Vector2 topLeft = box.ScreenToBuffer({clip.xMin(), clip.yMax()});
        const Vector2 bottomRight = box.ScreenToBuffer({clip.xMax(), clip.yMin()});
        SDL_Rect r{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), 0, 0};
        // Both edges are rounded before subtracting, so that neighbouring clips meet without a
        // gap. Edges at 10.4 and 20.6 give x = 10 and w = 21 - 10 = 11, where rounding the width
        // 10.2 itself would give 10.
        r.w = static_cast<int>(std::lround(bottomRight.x)) - r.x;
        r.h = static_cast<int>(std::lround(bottomRight.y)) - r.y;
        if (r.w <= 0 || r.h <= 0) return;
        SDL_RenderSetClipRect(renderer, &r);
    } else {
        // Without this the previous graphic's clip would still apply.
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Texts branch off only after the clip is set, so masks cut them as well.
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(device, box, *text, worldCamera);
        return;
    }

    mMesh.Clear();
    graphic.PopulateMesh(mMesh);
    if (mMesh.vertices.empty() || mMesh.indices.empty()) return;

    // The texture and how the mesh's coordinates (within the sprite's rectangle) map onto it.
    SDL_Texture* texture = nullptr;
    Rect uvRect(0, 0, 1, 1);
    const Texture2D* source = nullptr;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (const Sprite* sprite = image->activeSprite(); sprite && sprite->texture()) {
            source = sprite->texture();
            const float tw = static_cast<float>(source->width()), th = static_cast<float>(source->height());
            const Rect r = sprite->rect();
            // The sprite's pixel rectangle as fractions of the texture: x = 64 and width 32 in a
            // texture 128 wide give 0.5 and 0.25, so a mesh u of 1 lands at 0.75.
            uvRect = Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
        }
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) source = raw->texture();
    const bool gray = DrawsGray(graphic);
    // The material's texture is a fallback for graphics that bring none; it is mapped whole, as
    // uvRect is then still the unit rectangle.
    if (!source && graphic.material()) source = graphic.material()->mainTexture();
    if (source) texture = gray ? device.textures().GetGray(source) : device.textures().Get(source);
    // Also reached when the device returns no texture for the source, so the graphic still shows
    // as a shape in its vertex colours.
    if (!texture) texture = device.textures().White();

    std::optional<CameraProjection> projection;
    if (worldCamera) projection.emplace(*worldCamera, box);
    const Matrix4x4 toScreen = worldCamera ? rt->localToWorldMatrix() : rt->localToScreenMatrix();

    std::vector<SDL_Vertex>& vertices = mVertices;
    vertices.clear();
    vertices.reserve(mMesh.vertices.size());
    // Vertices are written one for one in mesh order, which keeps the mesh's indices valid.
    for (const UIVertex& v : mMesh.vertices) {
        Vector2 at;
        if (projection) {
            const Vector3 view = projection->ToView(toScreen.MultiplyPoint3x4(v.position));
            // There is no near clipping here: under perspective, one vertex closer than the near
            // plane drops the whole graphic.
            if (!projection->orthographic() && view.z < projection->nearClip()) return;
            at = projection->ViewToBuffer(view);
        } else {
            const Vector3 screen = toScreen.MultiplyPoint(v.position);
            at = box.ScreenToBuffer({screen.x, screen.y});
        }
        SDL_Vertex out;
        out.position = {at.x, at.y};
        // Grey: the grey texture times the colour's luminance, the luminance of each multiplied.
        out.color = ToSdl(gray ? Luminance(v.color * tint) : v.color * tint);
        // Texture rows run from the top in SDL, from the bottom in the mesh's coordinates.
        out.tex_coord = {uvRect.x + v.uv.x * uvRect.width, 1.0f - (uvRect.y + v.uv.y * uvRect.height)};
        vertices.push_back(out);
    }
    mIndices.assign(mMesh.indices.begin(), mMesh.indices.end());
    // A single index outside the vertex list discards the graphic, and it is not counted.
    for (int& i : mIndices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), mIndices.data(),
                       static_cast<int>(mIndices.size()));
    ++mLastGraphics;
}

void UiPainter::DrawText(RenderDevice& device, const LetterBox& box, const Text& text,
                         const Camera* worldCamera) {
    const RectTransform* rt = text.rectTransform();
    if (!rt || text.text().empty()) return;
    const TextLayout& layout = text.layout();
    if (layout.glyphs.empty()) return;
    // The text's own colour can be transparent even where the tint is not, hence a second alpha
    // test after the one in DrawGraphic.
    Color color = text.color() * text.renderTint();
    if (color.a <= 0) return;

    // Where the layout's top-left corner lands, and how many buffer pixels one layout pixel spans there
    // (more than one when the text's object is scaled up, as in a pop animation).
    const Vector2 local0 = text.LayoutToLocal(0, 0);
    // A second point 100 layout pixels to the right serves as a ruler: if the two land 150 buffer
    // pixels apart, the scale is 1.5. The long span keeps rounding errors small.
    const Vector2 local1 = text.LayoutToLocal(100, 0);
    Vector2 at0, at1;
    if (worldCamera) {
        const CameraProjection projection(*worldCamera, box);
        const Matrix4x4 toWorld = rt->localToWorldMatrix();
        const Vector3 v0 = projection.ToView(toWorld.MultiplyPoint3x4(Vector3(local0.x, local0.y, 0)));
        const Vector3 v1 = projection.ToView(toWorld.MultiplyPoint3x4(Vector3(local1.x, local1.y, 0)));
        if (!projection.orthographic() && (v0.z < projection.nearClip() || v1.z < projection.nearClip()))
            return;
        at0 = projection.ViewToBuffer(v0);
        at1 = projection.ViewToBuffer(v1);
    } else {
        const Matrix4x4 toScreen = rt->localToScreenMatrix();
        const Vector3 s0 = toScreen.MultiplyPoint(Vector3(local0.x, local0.y, 0));
        const Vector3 s1 = toScreen.MultiplyPoint(Vector3(local1.x, local1.y, 0));
        at0 = box.ScreenToBuffer({s0.x, s0.y});
        at1 = box.ScreenToBuffer({s1.x, s1.y});
    }
    const float scale = Vector2::Distance(at0, at1) / 100.0f;
    // Written as a negation so that a NaN scale is rejected along with tiny ones.
    if (!(scale > 0.01f)) return;
    const bool italic = text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic;
    device.glyphs().DrawLayout(text.font(), layout, at0, scale, color, italic ? 0.2f : 0.0f);
    ++mLastGraphics;
}

}  // namespace engine
