#pragma once
// Settings and queries of the 2D physics world: gravity, the layer collision matrix, and a circle overlap
// test with a layer mask. The world itself steps in the frame loop's fixed step.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    // Whether colliders on layers a and b meet (triggers too); every pair meets by default.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // The first enabled collider whose shape overlaps the circle, among objects whose layer bit is in
    // `layerMask`; none when nothing overlaps.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = ~0);
    // Steps the world once by `dt` now, with the same synchronisation and callbacks as the fixed step.
    static void Simulate(float dt);
};

}  // namespace engine
