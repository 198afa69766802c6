#pragma once
// Triangles already projected to renderer pixels, collected over one camera's frame and drawn in sorting
// order, then far to near (painter's algorithm, no depth buffer): mesh faces, sprite and particle quads,
// line strips. Consecutive triangles of one texture are handed to SDL_RenderGeometry together.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TriangleSorter {
public:
    struct Corner {
        Vector2 position;  // renderer pixels
        Color color;
        Vector2 uv;
    };

    void Clear();
    // Lower `order` is drawn first; within an order, larger `depth` (farther) is drawn first, and equal
    // keys keep the order they were added in.
    void Add(const Corner& a, const Corner& b, const Corner& c, float depth, int order = 0,
             SDL_Texture* texture = nullptr);
    // Two triangles a-b-c and a-c-d under one key.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, float depth,
                 int order = 0, SDL_Texture* texture = nullptr);
    size_t size() const { return mTriangles.size(); }
    // Sorts and draws everything added since Clear, then clears.
    void Draw(SDL_Renderer* renderer);

private:
    struct Triangle {
        SDL_Vertex v[3];
        float depth;
        int order;
        SDL_Texture* texture;
        uint32_t sequence;  // insertion order, keeps equal depths stable
    };
    std::vector<Triangle> mTriangles;
    std::vector<uint32_t> mIndex;
    std::vector<SDL_Vertex> mBatch;
};

}  // namespace engine
