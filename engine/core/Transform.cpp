/*
 * World values come from recursion up the parent chain, and world setters convert their argument
 * into the parent's space before storing a local value. Hierarchy calls go through the owning
 * GameObject, which holds the tree. Without an object, parent() is null and the transform acts as
 * a root.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Transform) {
    t.Field("localPosition", &Transform::mLocalPosition);
    t.Field("localRotation", &Transform::mLocalRotation);
    t.Field("localScale", &Transform::mLocalScale);
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

// The parent's matrix stands on the left, so a point is placed by the local values first and by
// the ancestors after. Each call walks to the root, so the cost grows with depth.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), mLocalRotation, mLocalScale);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // Stores through the virtual setter, so an override and the UI change count both see the move.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? (p->rotation() * mLocalRotation).normalized() : mLocalRotation;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse on the left yields the local part.
    const Quaternion local = p ? (Quaternion::Inverse(p->rotation()) * q).normalized() : q.normalized();
    if (mUI && !SameRotation(local, mLocalRotation)) ++SceneVersions::ui;
    mLocalRotation = local;
}

// Multiplies scales axis by axis and ignores rotations between levels: a local 3 under a parent's
// 2 gives 6.
Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), mLocalScale) : mLocalScale;
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 euler, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes; on the left, below, about the
    // world axes.
    if (relativeToSelf) mLocalRotation = (mLocalRotation * q).normalized();
    else SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    // World values must be read before the move, since afterwards the getters would follow the new
    // parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    go->SetParentRaw(newParent ? newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Transform* p = parent();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Divides the parent's scale out: world 6 under 2 becomes 3. For a parent axis near zero
        // the world value is kept, avoiding a division by zero.
        auto safe = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        mLocalScale = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
    }
}

size_t Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(size_t index) const {
    GameObject* child = gameObject() ? gameObject()->GetChild(index) : nullptr;
    return child ? child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject() ? gameObject()->FindChild(path) : nullptr;
    return found && found != gameObject() ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject() ? gameObject()->GetSiblingIndex() : 0; }
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself; a null `other` gives false.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

}  // namespace engine
