#pragma once
// Triangles a UI graphic hands to the renderer, in the graphic's local space (canvas units). Texture
// coordinates are normalised within the sprite's (or texture's) rectangle: (0, 0) its bottom-left.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

class UIMesh {
public:
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVertex(Vector2 position, Color color, Vector2 uv) {
        vertices.push_back({Vector3(position.x, position.y, 0), color, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // An axis-aligned quad from `min` to `max` with texture coordinates `uvMin` to `uvMax`.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color color) {
        uint32_t a = AddVertex(min, color, uvMin);
        uint32_t b = AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
        uint32_t c = AddVertex(max, color, uvMax);
        uint32_t d = AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
