/*
 * Forwards settings and queries to the single Physics2DWorld and keeps no state of its own.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { Physics2DWorld::Get().SetGravity(g); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores whether layers collide, the opposite of ignore, hence the inversion here
    // and in the getter.
    Physics2DWorld::Get().SetLayerCollision(a, b, !ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Physics2DWorld::Get().LayersCollide(a, b); }

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // The query stops at its first hit, which is the first in Box2D's search order and not the
    // nearest.
    auto hits = Physics2DWorld::Get().OverlapCircle(point, radius, layerMask, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Physics2DWorld::Get().OverlapCircle(point, radius, layerMask, false);
}

void Physics2D::Simulate(float dt) { Physics2DWorld::Get().Step(dt); }

}  // namespace engine
