#pragma once
// The 2D physics world over Box2D, run by the frame loop in its fixed step: before each step it builds
// and updates bodies, colliders and joints from their components (teleports, layer changes, new shapes);
// after it, it writes body placements back to transforms and sends trigger enter, stay and exit and
// collision enter and exit to the objects' Contact2DListener behaviours. Box2D stays inside the .cpp.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

class Physics2DWorld : public EngineSystem {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;
    static Physics2DWorld& Get();

    void OnFixedStep(float dt) override;
    void OnReset() override;
    int Order() const override { return -100; }

    // Synchronise, step, write back, dispatch.
    void Step(float dt);
    // Only Box2D's own step of the current world (benchmarks compare the two).
    void StepRaw(float dt);
    // Brings the world up to date with the components (also done before every step).
    void Sync();

    // Registration, by the components.
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    void MarkStructureDirty() { mStructureDirty = true; }

    // Component state forwarded to a built body.
    void ApplyBodyType(Rigidbody2D* body);
    void ApplyVelocity(Rigidbody2D* body);
    void ApplyAngularVelocity(Rigidbody2D* body);
    void ApplyForce(Rigidbody2D* body);
    void ApplyGravityScale(Rigidbody2D* body);
    void ApplySensor(Collider2D* collider);
    Vector2 BodyVelocity(const Rigidbody2D* body) const;
    float BodyAngularVelocity(const Rigidbody2D* body) const;
    Vector2 BodyPosition(const Rigidbody2D* body) const;
    float BodyAngle(const Rigidbody2D* body) const;
    float BodyMass(const Rigidbody2D* body) const;

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int layerMask, bool firstOnly);

    size_t bodyCount() const { return mBodies.size(); }
    size_t colliderCount() const { return mColliders.size(); }

    struct Impl;

private:
    void EnsureWorld();
    void DestroyBody(Rigidbody2D* body);
    void DestroyFixtures(Collider2D* collider);
    void BuildCollider(Collider2D* collider);
    // Adds fixtures for the shapes a grown collider added; rebuilds it when it has no body yet.
    void GrowCollider(Collider2D* collider);
    // Makes on `body` the fixtures of the collider's shapes, or of only those it grew since its last build.
    void AddFixtures(Collider2D* collider, void* body, bool grownOnly);
    void BuildJoint(Joint2D* joint);
    void DestroyJoint(Joint2D* joint);
    void WriteBack();
    void Dispatch();

    std::unique_ptr<Impl> mImpl;
    std::vector<Rigidbody2D*> mBodies;
    std::vector<Collider2D*> mColliders;
    std::vector<Joint2D*> mJoints;
    bool mStructureDirty = true;
    uint32_t mLayerMatrix[32];
};

}  // namespace engine
