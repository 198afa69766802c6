#pragma once
// A 2D physics body on a game object: static, kinematic (moved only by its velocity) or dynamic (moved by
// gravity, forces and contacts), with automatic mass from its colliders' areas. The physics world copies
// its placement to the transform after every step; moving the transform by hand teleports the body.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(RigidbodyType2D, int, Dynamic = 0, Kinematic = 1, Static = 2)

class Rigidbody2D : public Component {
    ENGINE_TYPE(Rigidbody2D, Component)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return mBodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return mBodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force (not an impulse) at the centre of mass and a torque, both acting over the next step.
    void AddForce(Vector2 force);
    void AddTorque(float torque);

    float gravityScale() const { return mGravityScale; }
    void SetGravityScale(float s);
    float mass() const;
    // World placement of the body (the transform follows after the next step, or at once when teleported).
    Vector2 position() const;
    float rotation() const;  // degrees

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2DWorld;
    RigidbodyType2D mBodyType = RigidbodyType2D::Dynamic;
    float mGravityScale = 1;
    float mLinearDrag = 0;
    float mAngularDrag = 0.05f;
    bool mFixedRotation = false;
    // Values given before the body exists in the world.
    Vector2 mVelocity;
    float mAngularVelocity = 0;
    Vector2 mPendingForce;
    float mPendingTorque = 0;
    // World handle and the placement last written to the transform (to spot teleports).
    void* mBody = nullptr;
    Vector2 mSyncedPosition;
    float mSyncedAngle = 0;
    uint64_t mPlacementKey = 0;  // fingerprint of the transform placement last synchronised
    bool mRegistered = false;
};

}  // namespace engine
