/*
 * Forwards an agent's calls to NavSystem, which as a friend writes the path, velocity and crowd
 * slot fields that the queries here read.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"

namespace engine {

ENGINE_REGISTER_TYPE(NavMeshAgent) {
    t.Field("speed", &NavMeshAgent::mSpeed);
    t.Field("acceleration", &NavMeshAgent::mAcceleration);
    t.Field("radius", &NavMeshAgent::mRadius);
    t.Field("height", &NavMeshAgent::mHeight);
    t.Field("stoppingDistance", &NavMeshAgent::mStoppingDistance);
    t.Field("updateRotation", &NavMeshAgent::mUpdateRotation);
}

// Repeats the Leave of OnDisable, which does nothing once the agent is off the list, so no
// destroyed agent stays in it.
NavMeshAgent::~NavMeshAgent() { NavSystem::Get().Leave(this); }

bool NavMeshAgent::SetDestination(Vector3 target) { return NavSystem::Get().SetDestination(this, target); }

void NavMeshAgent::ResetPath() { NavSystem::Get().ResetPath(this); }

bool NavMeshAgent::isOnNavMesh() const { return mCrowdIndex >= 0; }

float NavMeshAgent::remainingDistance() const {
    if (!mHasPath) return 0;
    return Vector3::Distance(transform()->position(), mDestination);
}

// Tests mHasPath because remainingDistance is also 0 without a path; the flag outlives arrival, so
// this stays true while the agent stands there.
bool NavMeshAgent::HasArrived() const {
    return mHasPath && remainingDistance() <= std::max(mStoppingDistance, 0.05f);
}

bool NavMeshAgent::Warp(Vector3 position) { return NavSystem::Get().Warp(this, position); }

void NavMeshAgent::OnEnable() { NavSystem::Get().Join(this); }
void NavMeshAgent::OnDisable() { NavSystem::Get().Leave(this); }

}  // namespace engine
