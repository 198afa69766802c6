#pragma once
// Outlines drawn over the scene for debugging (2D colliders, paths): a list that other modules (2D
// physics, navigation) fill each frame and the front-end draws through the 2D camera when enabled.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DebugShapes {
public:
    struct Polyline {
        std::vector<Vector2> points;  // world units
        bool closed = true;
        Color color{0, 1, 0, 1};
    };
    struct Circle {
        Vector2 center;
        float radius = 0;
        Color color{0, 1, 0, 1};
    };

    // Whether the front-end draws the shapes (off by default).
    static bool enabled() { return sEnabled; }
    static void SetEnabled(bool on) { sEnabled = on; }

    // Shapes live until Clear; a filler usually clears and refills its own shapes once per frame.
    static void AddPolyline(std::vector<Vector2> points, bool closed, Color color);
    static void AddBox(Vector2 center, Vector2 size, float angleDegrees, Color color);
    static void AddCircle(Vector2 center, float radius, Color color);
    static void Clear();

    static const std::vector<Polyline>& polylines() { return sPolylines; }
    static const std::vector<Circle>& circles() { return sCircles; }

private:
    static inline bool sEnabled = false;
    static inline std::vector<Polyline> sPolylines;
    static inline std::vector<Circle> sCircles;
};

}  // namespace engine
