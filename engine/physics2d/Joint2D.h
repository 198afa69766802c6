#pragma once
// Base of the 2D joints: ties the body on this object to `connectedBody` (or to the world when none).
// Replacing the connected body rebuilds the joint; the joint goes when either body goes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

class Joint2D : public Behaviour {
    ENGINE_TYPE(Joint2D, Behaviour)
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return mConnectedBody.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Anchor on this body, in its own space; the connected anchor is found where that point lies at the
    // time the joint is built.
    Vector2 anchor() const { return mAnchor; }
    void SetAnchor(Vector2 a);
    bool IsBuilt() const { return mJoint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void MarkDirty();

private:
    friend class Physics2DWorld;
    Ref<Rigidbody2D> mConnectedBody;
    Vector2 mAnchor;
    void* mJoint = nullptr;
    bool mDirty = true;
    bool mRegistered = false;
};

}  // namespace engine
