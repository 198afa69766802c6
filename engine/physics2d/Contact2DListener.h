#pragma once
// What a behaviour implements to hear the 2D contacts of the colliders on its object (or of the colliders
// attached to its object's body). The physics world calls these after each fixed step, never inside it,
// so a handler may destroy objects, change body types, add joints or move bodies.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// A solid contact as seen from one side: the other collider and its body (none for a static collider).
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this side's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Vector2 point;                        // a contact point in world space
    Vector2 relativeVelocity;
};

class Contact2DListener {
public:
    virtual ~Contact2DListener() = default;
    // Trigger contacts (either collider is a trigger): entered, every step while inside, left.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    // Solid contacts began or ended.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
