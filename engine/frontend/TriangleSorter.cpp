/*
 * Converts corners to SDL vertices, queues them as triangles and draws the queue back to front,
 * sorting a list of indices rather than the triangles themselves. Colours are fixed on adding, but
 * a texture is held as a plain pointer and has to stay valid until Draw has run. Draw leaves the
 * queue empty even without a renderer.
 */
#include "engine/frontend/TriangleSorter.h"

#include <algorithm>

namespace engine {

namespace {
SDL_Vertex ToVertex(const TriangleSorter::Corner& c) {
    // Rounds to the nearest byte after clamping: 0.5 gives 127.5 + 0.5, cut to 128, and 1.7 gives
    // 255 instead of overflowing.
    auto q = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    SDL_Vertex v;
    v.position = {c.position.x, c.position.y};
    v.color = {q(c.color.r), q(c.color.g), q(c.color.b), q(c.color.a)};
    v.tex_coord = {c.uv.x, c.uv.y};
    return v;
}
}  // namespace

void TriangleSorter::Clear() { mTriangles.clear(); }

void TriangleSorter::Add(const Corner& a, const Corner& b, const Corner& c, float depth, int order,
                         SDL_Texture* texture) {
    Triangle t;
    t.v[0] = ToVertex(a);
    t.v[1] = ToVertex(b);
    t.v[2] = ToVertex(c);
    t.depth = depth;
    t.order = order;
    t.texture = texture;
    t.sequence = static_cast<uint32_t>(mTriangles.size());
    mTriangles.push_back(t);
}

void TriangleSorter::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, float depth,
                             int order, SDL_Texture* texture) {
    Add(a, b, c, depth, order, texture);
    Add(a, c, d, depth, order, texture);
}

void TriangleSorter::Draw(SDL_Renderer* renderer) {
    if (!renderer || mTriangles.empty()) {
        mTriangles.clear();
        return;
    }
    mIndex.resize(mTriangles.size());
    for (uint32_t i = 0; i < mIndex.size(); ++i) mIndex[i] = i;
    std::sort(mIndex.begin(), mIndex.end(), [this](uint32_t a, uint32_t b) {
        const Triangle& x = mTriangles[a];
        const Triangle& y = mTriangles[b];
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;
        // std::sort may reorder equal elements, so the insertion number decides ties.
        return x.sequence < y.sequence;
    });
    SDL_Texture* current = nullptr;
    mBatch.clear();
    auto flush = [&] {
        if (!mBatch.empty())
            SDL_RenderGeometry(renderer, current, mBatch.data(), static_cast<int>(mBatch.size()), nullptr, 0);
        mBatch.clear();
    };
    for (uint32_t i : mIndex) {
        const Triangle& t = mTriangles[i];
        // One SDL call takes one texture, so the batch goes out before `current` changes. Textures
        // A, B, A in sorted order cost three calls.
        if (t.texture != current) {
            flush();
            current = t.texture;
        }
        mBatch.insert(mBatch.end(), t.v, t.v + 3);
    }
    flush();
    mTriangles.clear();
}

}  // namespace engine
