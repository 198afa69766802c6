#pragma once
// Ties this object's Rigidbody to another (or to the world when none): Fixed keeps the two together,
// Hinge lets them turn about `axis`, Character (ball and socket with a swing limit) is a ragdoll bone's
// joint. `anchor` is in this object's local space.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(JointKind, int, Fixed = 0, Hinge = 1, Character = 2)

class Rigidbody;

class Joint : public Behaviour {
    ENGINE_TYPE(Joint, Behaviour)
public:
    ~Joint() override;
    JointKind kind() const { return mKind; }
    void SetKind(JointKind k) { mKind = k; Changed(); }
    Rigidbody* connectedBody() const { return mConnectedBody.get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return mAnchor; }
    void SetAnchor(Vector3 a) { mAnchor = a; Changed(); }
    Vector3 axis() const { return mAxis; }
    void SetAxis(Vector3 a) { mAxis = a; Changed(); }
    float swingLimit() const { return mSwingLimit; }  // degrees, Character joints
    void SetSwingLimit(float d) { mSwingLimit = d; Changed(); }

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();
    JointKind mKind = JointKind::Character;
    Ref<Rigidbody> mConnectedBody;
    Vector3 mAnchor;
    Vector3 mAxis = Vector3::right();
    float mSwingLimit = 45;
};

}  // namespace engine
