#pragma once
// An agent walking on the navigation mesh: destination (accepted or refused), speed, stopped flag,
// arrival. It joins the crowd when enabled on an object standing on the mesh, and moves in the
// fixed-step phase; disabling it takes it off the mesh.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshAgent : public Behaviour {
    ENGINE_TYPE(NavMeshAgent, Behaviour)
public:
    ~NavMeshAgent() override;
    float speed() const { return mSpeed; }
    void SetSpeed(float s) { mSpeed = s < 0 ? 0 : s; }
    float acceleration() const { return mAcceleration; }
    void SetAcceleration(float a) { mAcceleration = a < 0 ? 0 : a; }
    float radius() const { return mRadius; }
    void SetRadius(float r) { mRadius = r; }
    float height() const { return mHeight; }
    void SetHeight(float h) { mHeight = h; }
    float stoppingDistance() const { return mStoppingDistance; }
    void SetStoppingDistance(float d) { mStoppingDistance = d < 0 ? 0 : d; }
    bool isStopped() const { return mIsStopped; }
    void SetIsStopped(bool s) { mIsStopped = s; }
    bool updateRotation() const { return mUpdateRotation; }
    void SetUpdateRotation(bool v) { mUpdateRotation = v; }

    // Asks for a path to `target`: false when the agent is not on the mesh or no point of the mesh is
    // near the target.
    bool SetDestination(Vector3 target);
    void ResetPath();
    Vector3 destination() const { return mDestination; }
    bool hasPath() const { return mHasPath; }
    bool isOnNavMesh() const;
    // Distance left to the destination (straight line to it once on the last leg).
    float remainingDistance() const;
    // True once the agent has come within stoppingDistance (at least a small tolerance) of its destination.
    bool HasArrived() const;
    Vector3 velocity() const { return mVelocity; }
    // Moves the agent to `position` on the mesh; false when no point of the mesh is near.
    bool Warp(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    float mSpeed = 3.5f;
    float mAcceleration = 8;
    float mRadius = 0.4f;
    float mHeight = 2;
    float mStoppingDistance = 0;
    bool mIsStopped = false;
    bool mUpdateRotation = true;
    Vector3 mDestination;
    bool mHasPath = false;
    Vector3 mVelocity;
    int mCrowdIndex = -1;  // -1: not in the crowd
};

}  // namespace engine
