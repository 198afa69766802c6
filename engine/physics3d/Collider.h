#pragma once
// Base of the 3D colliders: trigger flag and centre offset. The colliders of one object form one
// physics object: moved by the object's Rigidbody, or static (following its transform) without one. A
// trigger reports overlaps and takes no contact response.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
    ENGINE_TYPE(Collider, Behaviour)
public:
    ~Collider() override;
    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool t);
    Vector3 center() const { return mCenter; }
    void SetCenter(Vector3 c);
    // The Rigidbody on the same object, or null.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Changed();

private:
    bool mIsTrigger = false;
    Vector3 mCenter;
};

}  // namespace engine
