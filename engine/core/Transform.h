/*
 * World getters recompute at each call, so a moved parent shows in its descendants at once and
 * there is no cache to invalidate. Points pass through the full matrix, directions through
 * rotation alone. The SetLocal methods compare old and new values first, and raise the shared
 * SceneVersions::ui counter only when a UI placement really changes.
 */
#pragma once
// Placement of a game object: local position, rotation and scale relative to its parent, world placement
// derived through the parent chain, and the hierarchy seen as transforms.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneVersions.h"

namespace engine {

class Transform : public Component {
    ENGINE_TYPE(Transform, Component)
public:
    // Virtual together with its setter, so a derived placement can work out its position
    // differently; the world position and matrix code calls this instead of reading
    // mLocalPosition.
    virtual Vector3 localPosition() const { return mLocalPosition; }
    virtual void SetLocalPosition(Vector3 p) {
        if (mUI && !(p == mLocalPosition)) ++SceneVersions::ui;
        mLocalPosition = p;
    }
    Quaternion localRotation() const { return mLocalRotation; }
    void SetLocalRotation(Quaternion q) {
        // Normalized before the comparison, so a scaled copy of the current rotation is compared
        // in the form in which it would be stored.
        q = q.normalized();
        if (mUI && !SameRotation(q, mLocalRotation)) ++SceneVersions::ui;
        mLocalRotation = q;
    }
    Vector3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vector3 s) {
        if (mUI && !(s == mLocalScale)) ++SceneVersions::ui;
        mLocalScale = s;
    }
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        const Quaternion q = Quaternion::Euler(e);
        if (mUI && !SameRotation(q, mLocalRotation)) ++SceneVersions::ui;
        mLocalRotation = q;
    }
    // A UI placement (a RectTransform): its changes count as UI changes.
    bool isUI() const { return mUI; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    // An inverse exists only while no scale in the parent chain is zero on an axis, which
    // InverseTransformPoint and SetPosition under a parent also depend on.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Ignores scale, so a direction keeps its length: under a scale of 2, a unit vector stays one
    // unit long, while TransformVector makes it two.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    // With relativeToSelf, delta is turned by the world rotation but not scaled, so it is still a
    // distance in world units.
    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::up());

    // Hierarchy.
    Transform* parent() const;
    // Moves under `parent` (nullptr: scene root). With worldPositionStays the world placement is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // A descendant by name or "a/b" path; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

protected:
    // Exact comparison by component: q and -q turn the same way yet count as different, which
    // costs at most an extra UI change.
    static bool SameRotation(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
    // Read by the setters to decide whether a change counts for the UI; false unless a derived
    // class sets it.
    bool mUI = false;
};

}  // namespace engine
