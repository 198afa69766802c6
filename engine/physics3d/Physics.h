#pragma once
// The 3D physics facade: gravity, the layer collision matrix and ray casts against the colliders of the
// world (synchronised with their transforms first).
#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = 1e30f;

    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // Layers 0..31. Objects on two ignored layers neither touch nor report contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest collider along the ray within `maxDistance` on a layer of `layerMask`; triggers count
    // unless `hitTriggers` is false.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
    }
};

}  // namespace engine
