#pragma once
// What a contact callback receives about the other side of a contact.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;     // the other object's collider
    GameObject* gameObject = nullptr;  // the other object
    Rigidbody* rigidbody = nullptr;    // the other object's body, or null
    Vector3 point;                     // a contact point in world space
    Vector3 normal;                    // pointing from the other object to this one
    Vector3 relativeVelocity;
};

}  // namespace engine
