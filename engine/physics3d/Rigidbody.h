#pragma once
// A body moved by the 3D physics world: mass, kinematic flag, gravity switch, linear and angular
// velocity and forces. Its colliders are the colliders on the same object. Kinematic bodies follow their
// transform; dynamic ones write their pose back to it after every fixed step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/ForceMode.h"

namespace engine {

class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody, Component)
public:
    ~Rigidbody() override;
    float mass() const { return mMass; }
    void SetMass(float m);
    bool isKinematic() const { return mIsKinematic; }
    void SetIsKinematic(bool k);
    bool useGravity() const { return mUseGravity; }
    void SetUseGravity(bool g) { mUseGravity = g; }
    float drag() const { return mDrag; }
    void SetDrag(float d) { mDrag = d < 0 ? 0 : d; }
    Vector3 velocity() const { return mVelocity; }
    void SetVelocity(Vector3 v) { mVelocity = v; }
    Vector3 angularVelocity() const { return mAngularVelocity; }  // radians per second
    void SetAngularVelocity(Vector3 v) { mAngularVelocity = v; }

    // Applied at the next fixed step (velocity changes at once; a force acts over one fixed step).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    float mMass = 1;
    bool mIsKinematic = false;
    bool mUseGravity = true;
    float mDrag = 0;
    Vector3 mVelocity;
    Vector3 mAngularVelocity;
};

}  // namespace engine
