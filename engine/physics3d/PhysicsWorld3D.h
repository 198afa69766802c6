#pragma once
// The 3D physics world over Bullet, driven by the frame loop's fixed step: it keeps one physics object
// per game object with enabled colliders, pushes moved transforms and the bodies' velocities in, steps,
// writes dynamic poses back and then dispatches contact and trigger enter/stay/exit to the objects'
// ICollisionListener components.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class GameObject;
class Joint;

class PhysicsWorld3D : public EngineSystem {
public:
    PhysicsWorld3D();
    ~PhysicsWorld3D() override;
    static PhysicsWorld3D& Get();

    // The object's colliders, body or layer changed: its physics object is rebuilt before the next use.
    void MarkDirty(GameObject* object);
    // A joint was added, changed or removed (null): the joints are rebuilt before the next step.
    void JointsChanged(Joint* joint);

    // Brings the physics objects up to date with the scene (done by Step and Raycast).
    void Sync();
    void Step(float dt);
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 bool hitTriggers);

    Vector3 gravity() const { return mGravity; }
    void SetGravity(Vector3 g);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool IgnoresLayerCollision(int a, int b) const;

    // The library's own step of the current bodies alone (no sync, write-back or callbacks): the
    // benchmarks' yardstick.
    void StepLibraryOnly(float dt);
    // Counts for tests and benchmarks.
    int ObjectCount() const;
    int JointCount() const;

    void OnFixedStep(float dt) override { Step(dt); }
    void OnReset() override;
    int Order() const override { return 10; }

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    Vector3 mGravity{0, -9.81f, 0};
    unsigned mLayerMask[32];
    bool mJointsDirty = false;
};

}  // namespace engine
