/*
 * Keeps one Bullet body per game object with enabled colliders, and one constraint per usable
 * joint, in step with the engine's transforms. Changes only record ids and set flags; Sync, run
 * first by both Step and Raycast, rebuilds the marked objects, then the constraints, and then
 * hands placements and velocities to Bullet. Step simulates, writes dynamic bodies back to their
 * transforms and compares the touching pairs with those of the step before to send enter, stay and
 * exit callbacks. Constraints point at bodies, so they are dropped before a body is rebuilt or
 * removed.
 */
#include "engine/physics3d/PhysicsWorld3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ICollisionListener.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The limit is on the squared length, so 1e-10 means a distance of 1e-5. Sync uses this for scales
// as well as positions.
bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// A quaternion and its negative are the same rotation, so the sign of the dot product is ignored.
bool Near(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

// Bullet's default pools (4096 manifolds and 4096 collision algorithms) cost milliseconds to set up for
// scenes that use a few dozen; past the pools Bullet takes memory from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// The world placement of what is above a transform, worked out in one walk from the root (the same
// arithmetic as Transform's position(), rotation() and lossyScale(), which each walk the chain again).
struct PoseAbove {
    bool hasParent = false;
    Matrix4x4 toWorld = Matrix4x4::identity();
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    explicit PoseAbove(const Transform* t) {
        // Parents are collected upwards and then combined from the root down. For a hand under an
        // arm under a torso the chain is arm, torso, and the second loop takes torso first. The
        // array bounds the walk at 64 ancestors.
        Transform* chain[64];
        int n = 0;
        for (Transform* p = t ? t->parent() : nullptr; p && n < 64; p = p->parent()) chain[n++] = p;
        for (int i = n - 1; i >= 0; --i) {
            const Transform* p = chain[i];
            const Matrix4x4 local = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale());
            if (!hasParent) {
                toWorld = local;
                rotation = p->localRotation();
                scale = p->localScale();
                hasParent = true;
            } else {
                toWorld = toWorld * local;
                rotation = (rotation * p->localRotation()).normalized();
                // Scales multiply per axis without regard to rotation: (2, 1, 1) above (3, 1, 1)
                // gives (6, 1, 1).
                scale = Vector3::Scale(scale, p->localScale());
            }
        }
    }
    Vector3 PositionOf(const Transform* t) const {
        // Without a parent the local placement already is the world placement, so the matrix is
        // skipped.
        return hasParent ? toWorld.MultiplyPoint3x4(t->localPosition()) : t->localPosition();
    }
    Quaternion RotationOf(const Transform* t) const {
        return hasParent ? (rotation * t->localRotation()).normalized() : t->localRotation();
    }
    Vector3 ScaleOf(const Transform* t) const { return hasParent ? Vector3::Scale(scale, t->localScale()) : t->localScale(); }
};

// World placements of transforms worked out once each while nothing moves (the bodies of one ragdoll
// share their parents): the same arithmetic as PoseAbove, from the root down.
class PoseCache {
public:
    // Gives the same result as PoseAbove's constructor, but takes the parent's pose from the
    // cache. A null or parentless transform gives the identity pose with hasParent false.
    PoseAbove Above(const Transform* t) {
        PoseAbove out(nullptr);
        if (const Transform* p = t ? t->parent() : nullptr) {
            const Pose& w = Of(p);
            out.hasParent = true;
            out.toWorld = w.toWorld;
            out.rotation = w.rotation;
            out.scale = w.scale;
        }
        return out;
    }

private:
    struct Pose {
        Matrix4x4 toWorld;
        Quaternion rotation;
        Vector3 scale;
    };
    // Recurses up to the nearest ancestor already cached, then stores each pose on the way back
    // down, so siblings share the work done for their parents.
    const Pose& Of(const Transform* t) {
        if (auto it = mPoses.find(t); it != mPoses.end()) return it->second;
        const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        Pose pose;
        if (const Transform* p = t->parent()) {
            const Pose parent = Of(p);
            pose = {parent.toWorld * local, (parent.rotation * t->localRotation()).normalized(),
                    Vector3::Scale(parent.scale, t->localScale())};
        } else {
            pose = {local, t->localRotation(), t->localScale()};
        }
        // References to elements of an unordered_map survive later inserts, so a caller may hold
        // this one while more poses are added.
        return mPoses.emplace(t, pose).first->second;
    }
    // Entries are never refreshed, so a cache must not outlive a change to any transform in it.
    std::unordered_map<const Transform*, Pose> mPoses;
};

enum class BodyKind { Static, Kinematic, Dynamic };

// One physics object: the enabled colliders of one game object as one compound shape.
struct Entry {
    int64_t id = 0;
    Ref<GameObject> object;
    Ref<Rigidbody> body;
    Ref<Collider> primary;  // reported as "the collider" of contacts and ray hits
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    bool listens = false;  // a component of the object takes contact callbacks
    size_t componentCount = 0;  // when it changes, `listens` is looked at again
    int layer = 0;
    // The scale built into the shapes. Sync rebuilds the entry when the object's scale no longer
    // matches it.
    Vector3 scale;
    PoseAbove poseAbove{nullptr};
    // The placement last exchanged with Bullet. When a dynamic object's transform differs from it,
    // the transform was moved from outside and the body is teleported.
    Vector3 lastPosition;
    Quaternion lastRotation;
    // Bullet keeps raw pointers to these objects, and the entry owns them. The body is declared
    // last so that it is destroyed first, before the shapes it points at.
    std::unique_ptr<btCompoundShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::unique_ptr<btRigidBody> rigid;
};

// One touching pair, with `a` the object of the smaller id. It holds references and copied flags
// instead of Entry pointers, so an Exit can still be sent after an entry has been rebuilt or
// removed.
struct PairState {
    Ref<GameObject> a, b;
    Ref<Collider> ca, cb;
    bool trigger = false;
    bool listenA = false, listenB = false;
    Vector3 point, normal;
};

}  // namespace

struct PhysicsWorld3D::Impl {
    struct Filter : btOverlapFilterCallback {
        const PhysicsWorld3D* owner = nullptr;
        // Decides whether two bodies may form a pair at all. The Entry comes from the user pointer
        // set in Build, and a body without one pairs with nothing.
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
            auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
            auto* e0 = static_cast<Entry*>(o0->getUserPointer());
            auto* e1 = static_cast<Entry*>(o1->getUserPointer());
            if (!e0 || !e1) return false;
            // Two static objects never need a contact; a static and a kinematic one still pair, so
            // their overlap can be reported.
            if (e0->kind == BodyKind::Static && e1->kind == BodyKind::Static) return false;
            return !owner->IgnoresLayerCollision(e0->layer, e1->layer);
        }
    };

    // Members are constructed in this order and destroyed in reverse: the world takes the
    // addresses of the dispatcher, broadphase, solver and configuration, so they come before it.
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    // The entries live on the heap, so the Entry pointers stored in Bullet's bodies stay valid
    // while the map changes.
    std::map<int64_t, std::unique_ptr<Entry>> entries;
    // Ids are kept instead of pointers, because an object may be destroyed between being marked
    // and the next Sync.
    std::unordered_set<int64_t> dirty;
    std::set<int64_t> joints;  // instance ids of joints that asked to be built
    std::set<int64_t> shrunk;  // objects left out while their scale is (almost) zero
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::map<std::pair<int64_t, int64_t>, PairState> pairs;

    // Bullet asks this callback in place of its own group and mask test, so the layer matrix
    // decides which objects can meet.
    Impl() { world.getPairCache()->setOverlapFilterCallback(&filter); }
    ~Impl() { Clear(); }

    // Constraints hold their bodies: they go before any body is rebuilt or removed.
    void DropConstraints() {
        for (auto& c : constraints) world.removeConstraint(c.get());
        constraints.clear();
    }

    void Clear() {
        DropConstraints();
        // Bullet holds raw pointers, so each body leaves the world before its entry is freed.
        for (auto& [id, e] : entries) world.removeRigidBody(e->rigid.get());
        entries.clear();
        dirty.clear();
        joints.clear();
        shrunk.clear();
        pairs.clear();
    }

    // Does nothing for an unknown id. Constraints must have been dropped first. `pairs` is left
    // alone, so an object rebuilt while touching another goes on with Stay and gets no second
    // Enter.
    void Remove(int64_t id) {
        auto it = entries.find(id);
        if (it == entries.end()) return;
        world.removeRigidBody(it->second->rigid.get());
        entries.erase(it);
    }

    static GameObject* Live(int64_t id) {
        auto* go = dynamic_cast<GameObject*>(World::Get().FindObject(id));
        return go;
    }

    // Adds one collider's shape to the compound, in the object's scaled local space.
    static void AddShape(Entry& e, Collider* c, Vector3 s, bool dynamic) {
        std::unique_ptr<btCollisionShape> shape;
        // A sphere cannot be stretched, so it takes the largest axis: radius 0.5 under scale (1,
        // 2, 1) becomes 1. Absolute values are used here and below because a mirrored object has
        // negative scale.
        const float maxScale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        if (auto* box = dynamic_cast<BoxCollider*>(c)) {
            // Bullet's box takes half extents: size (1, 1, 1) under scale (2, 1, 1) gives (1, 0.5,
            // 0.5).
            Vector3 half = Vector3::Scale(box->size(), s) * 0.5f;
            shape = std::make_unique<btBoxShape>(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            shape = std::make_unique<btSphereShape>(std::fabs(sphere->radius()) * maxScale);
        } else if (auto* cap = dynamic_cast<CapsuleCollider*>(c)) {
            const int axis = cap->direction();
            const float along = std::fabs(s[axis]);
            // The other two axes are found by wrapping round: for axis 1 they are 2 and 0. The
            // larger of them scales the radius.
            const float across = std::max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
            const float radius = std::fabs(cap->radius()) * across;
            // Bullet's capsule height leaves out the two caps, while the collider's height
            // includes them. Radius 0.5 and height 2 give a cylinder of 1; with x scaled by 3 the
            // radius is 1.5 and 2 - 3 is clamped to 0, which leaves a sphere.
            const float cylinder = std::max(0.0f, std::fabs(cap->height()) * along - 2 * radius);
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            else if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            else shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        } else if (auto* mc = dynamic_cast<MeshCollider*>(c)) {
            Mesh* mesh = mc->sharedMesh();
            // Such a collider adds no part. If no other collider of the object adds one either,
            // Build makes no body.
            if (!mesh || mesh->triangles().empty()) {
                Log::Warning("MeshCollider without a mesh on " + c->name());
                return;
            }
            const auto& v = mesh->vertices();
            const auto& t = mesh->triangles();
            // Bullet's triangle mesh shape is meant for bodies that forces do not move, so a
            // dynamic body gets the convex hull whatever the flag says.
            if (mc->convex() || dynamic) {
                if (!mc->convex()) Log::Warning("A concave MeshCollider on a moving body is used as its hull: " + c->name());
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update, which is then done once after the last
                // point instead of once per vertex.
                for (const Vector3& p : v) hull->addPoint(ToBt(Vector3::Scale(p, s)), false);
                hull->recalcLocalAabb();
                shape = std::move(hull);
            } else {
                auto tm = std::make_unique<btTriangleMesh>();
                // The bound skips an incomplete last triangle: with 7 indices, i takes 0 and 3
                // only.
                for (size_t i = 0; i + 2 < t.size(); i += 3)
                    tm->addTriangle(ToBt(Vector3::Scale(v[t[i]], s)), ToBt(Vector3::Scale(v[t[i + 1]], s)),
                                    ToBt(Vector3::Scale(v[t[i + 2]], s)));
                // The shape refers to the triangle data without owning it, so the data moves into
                // the entry. Moving the unique_ptr does not change the address.
                shape = std::make_unique<btBvhTriangleMeshShape>(tm.get(), true);
                e.meshes.push_back(std::move(tm));
            }
        } else {
            return;
        }
        btTransform local;
        local.setIdentity();
        // Bodies carry no scale in Bullet, so the centre offset is scaled here: centre (0, 1, 0)
        // under scale 2 becomes (0, 2, 0).
        local.setOrigin(ToBt(Vector3::Scale(c->center(), s)));
        e.shape->addChildShape(local, shape.get());
        e.parts.push_back(std::move(shape));
    }

    // Looks once for a component that takes callbacks, and notes the component count so Sync can
    // repeat the search when that count changes.
    static void Listens(Entry& e, GameObject* go) {
        e.componentCount = go->components().size();
        e.listens = false;
        for (auto& c : go->components())
            if (dynamic_cast<ICollisionListener*>(c.get())) e.listens = true;
    }

    // Replaces the object's entry from scratch. An object that is inactive, has no enabled
    // collider, is scaled to almost nothing or yields no shape ends up without an entry. The
    // constraints must already be dropped, since the old body is freed first.
    void Build(GameObject* go) {
        Remove(go->GetInstanceID());
        shrunk.erase(go->GetInstanceID());
        if (!go->activeInHierarchy()) return;
        std::vector<Collider*> colliders;
        for (Collider* c : go->GetComponents<Collider>())
            if (c->enabled()) colliders.push_back(c);
        if (colliders.empty()) return;
        Transform* t = go->transform();
        auto e = std::make_unique<Entry>();
        e->id = go->GetInstanceID();
        e->object = go;
        Rigidbody* rb = go->GetComponent<Rigidbody>();
        e->body = rb;
        e->kind = !rb ? BodyKind::Static : (rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic);
        e->primary = colliders.front();
        // The flag covers the compound as a whole: one solid collider among triggers makes the
        // entire entry solid.
        e->trigger = std::all_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger(); });
        e->layer = go->layer();
        e->scale = t->lossyScale();
        // An object shrunk to (almost) nothing has no volume to collide with; it comes back when it grows.
        if (std::fabs(e->scale.x) < 1e-4f || std::fabs(e->scale.y) < 1e-4f || std::fabs(e->scale.z) < 1e-4f) {
            // An object without an entry is not covered by Sync's scale check, so its id is kept
            // in a list that Sync checks on its own.
            shrunk.insert(e->id);
            return;
        }
        Listens(*e, go);
        e->shape = std::make_unique<btCompoundShape>();
        for (Collider* c : colliders) AddShape(*e, c, e->scale, e->kind == BodyKind::Dynamic);
        if (e->parts.empty()) return;

        // Bullet treats mass 0 as immovable, which is what static and kinematic bodies need; their
        // inertia stays zero too.
        const float mass = e->kind == BodyKind::Dynamic ? rb->mass() : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) e->shape->calculateLocalInertia(mass, inertia);
        // No motion state is given: Sync sets the body's world transform directly and Step reads
        // it back the same way.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e->shape.get(), inertia);
        e->lastPosition = t->position();
        e->lastRotation = t->rotation();
        info.m_startWorldTransform = btTransform(ToBt(e->lastRotation), ToBt(e->lastPosition));
        e->rigid = std::make_unique<btRigidBody>(info);
        int flags = e->rigid->getCollisionFlags();
        // The trigger still gets contact points, which Step needs to find the overlap, but the
        // solver does not push anything apart.
        if (e->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (e->kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        e->rigid->setCollisionFlags(flags);
        // The body never falls asleep, so velocities and placements set by Sync take effect
        // without waking it.
        e->rigid->setActivationState(DISABLE_DEACTIVATION);
        // The filter, the contact loop and the ray test all find their Entry through this pointer.
        // Moving the unique_ptr into the map below leaves the address as it is.
        e->rigid->setUserPointer(e.get());
        if (rb) e->rigid->setDamping(rb->drag(), 0.05f);
        world.addRigidBody(e->rigid.get());
        entries[e->id] = std::move(e);
    }

    // Builds the constraints anew from the listed joints, using the transforms' current
    // placements. It runs after the bodies are rebuilt, since it takes their addresses.
    void BuildJoints() {
        DropConstraints();
        std::set<int64_t> keep;
        for (int64_t id : joints) {
            auto* joint = dynamic_cast<Joint*>(World::Get().FindObject(id));
            if (!joint) continue;
            // A joint that still exists stays listed even if it is disabled or its bodies are not
            // there, so it can be built at a later pass. Ids that no longer lead to a joint drop
            // out.
            keep.insert(id);
            if (!joint->isActiveAndEnabled()) continue;
            auto ia = entries.find(joint->gameObject()->GetInstanceID());
            if (ia == entries.end() || ia->second->kind == BodyKind::Static) continue;
            btRigidBody* a = ia->second->rigid.get();
            // Without a connected body the joint hangs on Bullet's shared fixed body, which sits
            // at the origin. The pivot and rotation on that side are therefore plain world values.
            btRigidBody* b = &btTypedConstraint::getFixedBody();
            Transform* ta = joint->transform();
            // Bullet's bodies are unscaled, so the anchor is multiplied by the scale: anchor (0,
            // 1, 0) on an object of scale 2 gives pivot (0, 2, 0).
            const Vector3 pivotA = Vector3::Scale(joint->anchor(), ta->lossyScale());
            const Vector3 worldAnchor = ta->TransformPoint(joint->anchor());
            Vector3 pivotB = worldAnchor;
            Quaternion rotB = ta->rotation();
            if (Rigidbody* cb = joint->connectedBody()) {
                auto ib = entries.find(cb->gameObject()->GetInstanceID());
                if (ib == entries.end()) continue;
                b = ib->second->rigid.get();
                pivotB = cb->transform()->InverseTransformPoint(worldAnchor);
                // InverseTransformPoint has divided by the scale, and this puts it back. An anchor
                // 3 units to the right of an unrotated body of scale 3 is (1, 0, 0) locally and
                // (3, 0, 0) as pivot.
                pivotB = Vector3::Scale(pivotB, cb->transform()->lossyScale());
                // This object's rotation as seen from the connected body. It makes both joint
                // frames coincide at the moment of building, so the current relative pose is the
                // joint's rest pose.
                rotB = Quaternion::Inverse(cb->transform()->rotation()) * ta->rotation();
            }
            btTransform frameA(btQuaternion::getIdentity(), ToBt(pivotA));
            btTransform frameB(ToBt(rotB), ToBt(pivotB));
            std::unique_ptr<btTypedConstraint> c;
            switch (joint->kind()) {
                case JointKind::Fixed: c = std::make_unique<btFixedConstraint>(*a, *b, frameA, frameB); break;
                case JointKind::Hinge: {
                    Vector3 axis = joint->axis().normalized();
                    // The axis is local to this object; turning it by rotB gives the same world
                    // direction in the other body's space.
                    c = std::make_unique<btHingeConstraint>(*a, *b, ToBt(pivotA), ToBt(pivotB), ToBt(axis),
                                                            ToBt(rotB * axis));
                    break;
                }
                case JointKind::Character: {
                    auto cone = std::make_unique<btConeTwistConstraint>(*a, *b, frameA, frameB);
                    const float swing = joint->swingLimit() * Mathf::Deg2Rad;
                    // Limits are in radians: both swing directions take the full limit and twist
                    // takes half, so 45 degrees allows 22.5 of twist.
                    cone->setLimit(swing, swing, swing * 0.5f);
                    c = std::move(cone);
                    break;
                }
            }
            // True turns off collisions between the two linked bodies, which often overlap at the
            // joint.
            world.addConstraint(c.get(), true);
            constraints.push_back(std::move(c));
        }
        joints = std::move(keep);
    }
};

PhysicsWorld3D::PhysicsWorld3D() : mImpl(std::make_unique<Impl>()) {
    mImpl->filter.owner = this;
    // A set bit means the two layers collide, so everything collides with everything at the start.
    std::fill(std::begin(mLayerMask), std::end(mLayerMask), ~0u);
    mImpl->world.setGravity(ToBt(mGravity));
}

PhysicsWorld3D::~PhysicsWorld3D() = default;

PhysicsWorld3D& PhysicsWorld3D::Get() {
    // Never freed: components may report changes while the process tears down its statics.
    static PhysicsWorld3D* instance = [] {
        auto* w = new PhysicsWorld3D();
        // The empty deleter lets the engine hold a shared_ptr without ever freeing the world.
        Engine::AddSystem(std::shared_ptr<PhysicsWorld3D>(w, [](PhysicsWorld3D*) {}));
        return w;
    }();
    return *instance;
}

namespace {
// Creates the world during static initialisation, so it is registered as a system even before a
// component asks for it.
const bool kRegistered = [] {
    PhysicsWorld3D::Get();
    return true;
}();
}  // namespace

// Only records the change; the rebuild waits for the next Sync, so several changes to one object
// cost one rebuild. The joints are marked too, because a rebuilt body has a new address. A null
// object marks just the joints.
void PhysicsWorld3D::MarkDirty(GameObject* object) {
    if (object) mImpl->dirty.insert(object->GetInstanceID());
    mJointsDirty = true;
}

// A null joint, as passed on destruction, requests a rebuild without listing anything.
void PhysicsWorld3D::JointsChanged(Joint* joint) {
    if (joint) mImpl->joints.insert(joint->GetInstanceID());
    mJointsDirty = true;
}

void PhysicsWorld3D::SetGravity(Vector3 g) {
    mGravity = g;
    // The value is stored as well because Sync gives each dynamic body its own gravity from it.
    mImpl->world.setGravity(ToBt(g));
}

void PhysicsWorld3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layer out of range");
        return;
    }
    if (ignore) {
        // Both rows are changed to keep the matrix symmetric: ignoring 8 and 9 clears bit 9 of row
        // 8 and bit 8 of row 9.
        mLayerMask[a] &= ~(1u << b);
        mLayerMask[b] &= ~(1u << a);
    } else {
        mLayerMask[a] |= 1u << b;
        mLayerMask[b] |= 1u << a;
    }
    // Pairs already found stay until their objects are rebuilt; rebuild all.
    for (auto& [id, e] : mImpl->entries) mImpl->dirty.insert(id);
}

bool PhysicsWorld3D::IgnoresLayerCollision(int a, int b) const {
    // Layers outside 0..31 have no row, and shifting by them would be undefined, so they count as
    // colliding.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (mLayerMask[a] & (1u << b)) == 0;
}

// Advances Bullet alone: no Sync before it, and no transforms written or callbacks sent after it.
void PhysicsWorld3D::StepLibraryOnly(float dt) { mImpl->world.stepSimulation(dt, 1, dt); }

int PhysicsWorld3D::ObjectCount() const { return static_cast<int>(mImpl->entries.size()); }
// Counts the constraints built, so disabled joints and those without a usable body are left out.
int PhysicsWorld3D::JointCount() const { return static_cast<int>(mImpl->constraints.size()); }

void PhysicsWorld3D::OnReset() {
    mImpl->Clear();
    std::fill(std::begin(mLayerMask), std::end(mLayerMask), ~0u);
    SetGravity({0, -9.81f, 0});
    mJointsDirty = false;
}

// Brings Bullet in line with the engine in four passes: shrunk objects that grew back, entries
// that became outdated, rebuilding of marked objects and joints, and finally placements and
// velocities. The last pass relies on the earlier ones having removed entries without a live
// object.
void PhysicsWorld3D::Sync() {
    Impl& m = *mImpl;
    for (auto it = m.shrunk.begin(); it != m.shrunk.end();) {
        GameObject* go = Impl::Live(*it);
        const Vector3 s = go ? go->transform()->lossyScale() : Vector3::zero();
        if (!go || (std::fabs(s.x) >= 1e-4f && std::fabs(s.y) >= 1e-4f && std::fabs(s.z) >= 1e-4f)) {
            // An object that has its volume back is queued for building; the id of a destroyed one
            // simply leaves the list.
            if (go) m.dirty.insert(*it);
            it = m.shrunk.erase(it);
        } else {
            ++it;
        }
    }
    // Objects gone, moved to another layer or rescaled are rebuilt with the dirty ones. Nothing moves a
    // transform until the end of Sync, so each placement is worked out once.
    PoseCache poses;
    for (auto& [id, e] : m.entries) {
        GameObject* go = e->object.get();
        if (!go || go->layer() != e->layer) {
            m.dirty.insert(id);
            continue;
        }
        const Transform* t = go->transform();
        const PoseAbove above = poses.Above(t);
        // Kept for the last pass, which then needs no second walk up the parents.
        e->poseAbove = above;
        if (!Near(above.ScaleOf(t), e->scale)) {
            m.dirty.insert(id);
            continue;
        }
        if (go->components().size() != e->componentCount) Impl::Listens(*e, go);
        // Catches an entry built with a Rigidbody that is now null. Without the rebuild to a
        // static body, the last pass would read velocities through that null pointer.
        if (Rigidbody* rb = e->body.get(); (rb != nullptr) != (e->kind != BodyKind::Static)) m.dirty.insert(id);
    }
    const bool rebuilt = !m.dirty.empty();
    if (rebuilt) {
        m.DropConstraints();
        // The ids are copied out and the set cleared first, so a mark made while building goes to
        // the next Sync and does not disturb this loop.
        std::vector<int64_t> ids(m.dirty.begin(), m.dirty.end());
        m.dirty.clear();
        for (int64_t id : ids) {
            GameObject* go = Impl::Live(id);
            if (go) m.Build(go);
            else m.Remove(id);
        }
        mJointsDirty = true;
    }
    if (mJointsDirty) {
        mJointsDirty = false;
        m.BuildJoints();
    }
    for (auto& [id, e] : m.entries) {
        Transform* t = e->object->transform();
        // Bodies rebuilt above have not had their placement above looked at yet.
        if (rebuilt) e->poseAbove = poses.Above(t);
        const Vector3 p = e->poseAbove.PositionOf(t);
        const Quaternion q = e->poseAbove.RotationOf(t);
        btRigidBody* body = e->rigid.get();
        // Static and kinematic bodies follow their transform each time. A dynamic body is placed
        // only when its transform was moved from outside; otherwise Bullet keeps its own
        // placement, free of rounding from the trip through local space.
        if (e->kind != BodyKind::Dynamic || !Near(p, e->lastPosition) || !Near(q, e->lastRotation)) {
            btTransform xf(ToBt(q), ToBt(p));
            body->setWorldTransform(xf);
            body->setInterpolationWorldTransform(xf);
            e->lastPosition = p;
            e->lastRotation = q;
        }
        if (e->kind == BodyKind::Dynamic) {
            Rigidbody* rb = e->body.get();
            // The component's velocity is what counts between steps: it goes in here, and Step
            // copies the simulated value back.
            body->setLinearVelocity(ToBt(rb->velocity()));
            body->setAngularVelocity(ToBt(rb->angularVelocity()));
            // Set per body, so a body with useGravity off gets zero whatever the world's gravity
            // is.
            body->setGravity(rb->useGravity() ? ToBt(mGravity) : btVector3(0, 0, 0));
            body->setDamping(rb->drag(), 0.05f);
        }
    }
}

void PhysicsWorld3D::Step(float dt) {
    if (dt <= 0) return;
    Impl& m = *mImpl;
    Sync();
    // With no entries left, remembered pairs must still be gone through once so that they end.
    if (m.entries.empty() && m.pairs.empty()) return;
    {
        LibraryTime::Scope timed(Library::Bullet);
        // At most one substep, of length dt, so Bullet does not divide the time by its own default
        // step.
        m.world.stepSimulation(dt, 1, dt);
    }

    for (auto& [id, e] : m.entries) {
        // Static and kinematic objects are driven by their transforms, so nothing is written back
        // for them.
        if (e->kind != BodyKind::Dynamic) continue;
        const btTransform& xf = e->rigid->getWorldTransform();
        Transform* t = e->object->transform();
        // Looked at again: a body above this one (a ragdoll's bones) may have been written back already.
        const PoseAbove above(t);
        const Vector3 position = FromBt(xf.getOrigin());
        const Quaternion rotation = FromBt(xf.getRotation()).normalized();
        if (above.hasParent) {
            // Turns the world result into the parent's space: with an unscaled, unrotated parent
            // at (10, 0, 0), a body at (12, 0, 0) gets local position (2, 0, 0).
            t->SetLocalPosition(above.toWorld.inverse().MultiplyPoint3x4(position));
            t->SetLocalRotation(Quaternion::Inverse(above.rotation) * rotation);
        } else {
            t->SetLocalPosition(position);
            t->SetLocalRotation(rotation);
        }
        // Worked out again from the transform instead of taken from Bullet, so rounding in the
        // conversion to local space does not look like a teleport at the next Sync.
        e->lastPosition = above.PositionOf(t);
        e->lastRotation = above.RotationOf(t);
        e->body->SetVelocity(FromBt(e->rigid->getLinearVelocity()));
        e->body->SetAngularVelocity(FromBt(e->rigid->getAngularVelocity()));
    }

    // Touching pairs of this step.
    std::map<std::pair<int64_t, int64_t>, PairState> now;
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* mf = m.dispatcher.getManifoldByIndexInternal(i);
        const int contacts = mf->getNumContacts();
        int touching = -1;
        // A manifold can hold points that are still slightly apart. The first one within 0.001
        // counts as touching; overlap gives a negative distance and passes too.
        for (int k = 0; k < contacts && touching < 0; ++k)
            if (mf->getContactPoint(k).getDistance() <= 0.001f) touching = k;
        if (touching < 0) continue;
        auto* e0 = static_cast<Entry*>(mf->getBody0()->getUserPointer());
        auto* e1 = static_cast<Entry*>(mf->getBody1()->getUserPointer());
        if (!e0 || !e1 || e0 == e1) continue;
        const btManifoldPoint& pt = mf->getContactPoint(touching);
        PairState s;
        // Ordering by id gives a pair the same key whichever way round Bullet lists it: bodies 12
        // and 7 are stored as (7, 12) with swap true.
        bool swap = e0->id > e1->id;
        Entry* a = swap ? e1 : e0;
        Entry* b = swap ? e0 : e1;
        s.a = a->object;
        s.b = b->object;
        s.ca = a->primary;
        s.cb = b->primary;
        // One trigger is enough to make the whole pair report trigger callbacks.
        s.trigger = a->trigger || b->trigger;
        s.listenA = a->listens;
        s.listenB = b->listens;
        // Pairs nobody listens to are not followed.
        if (!s.listenA && !s.listenB) continue;
        s.point = FromBt(pt.getPositionWorldOnB());
        // Bullet's normal points from body1 to body0; keep it from b to a.
        Vector3 n = FromBt(pt.m_normalWorldOnB);
        s.normal = swap ? -n : n;
        // emplace keeps the first entry for a key, so two objects touching through several
        // manifolds are reported once.
        now.emplace(std::make_pair(a->id, b->id), s);
    }

    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        PairState state;
    };
    // All events are collected before the first callback runs, so handlers cannot disturb the
    // comparison of the two maps.
    std::vector<Event> events;
    for (auto& [key, s] : now) events.push_back({m.pairs.count(key) ? Phase::Stay : Phase::Enter, s});
    // A pair known from the step before but not touching now has ended. Its Exit carries the point
    // and normal stored at the last step it touched.
    for (auto& [key, s] : m.pairs)
        if (!now.count(key)) events.push_back({Phase::Exit, s});
    m.pairs = std::move(now);

    // Calls the listeners of one side, with the other side as argument. The references are
    // collected first because a handler may add or remove components while the loop runs.
    auto send = [](GameObject* self, GameObject* other, Collider* otherCollider, const Event& ev, Vector3 normal) {
        std::vector<Ref<Component>> listeners;
        for (auto& c : self->components())
            if (dynamic_cast<ICollisionListener*>(c.get())) listeners.emplace_back(c.get());
        if (listeners.empty()) return;
        Collision col;
        // For a trigger pair the Collision stays empty, as trigger callbacks receive only the
        // other collider.
        if (!ev.state.trigger) {
            col.collider = otherCollider;
            col.gameObject = other;
            col.rigidbody = other->GetComponent<Rigidbody>();
            col.point = ev.state.point;
            col.normal = normal;
            Rigidbody* mine = self->GetComponent<Rigidbody>();
            // The other's velocity minus this one's, a missing body counting as at rest: moving at
            // (3, 0, 0) towards a wall gives (-3, 0, 0).
            col.relativeVelocity = (col.rigidbody ? col.rigidbody->velocity() : Vector3::zero()) -
                                   (mine ? mine->velocity() : Vector3::zero());
        }
        for (auto& ref : listeners) {
            Component* c = ref.get();
            // Checked before each call, since an earlier handler may have destroyed this listener
            // or deactivated the object.
            if (!c || !self->activeInHierarchy()) continue;
            auto* l = dynamic_cast<ICollisionListener*>(c);
            World::Guard("contact callback", c, [&] {
                if (ev.state.trigger) {
                    if (ev.phase == Phase::Enter) l->OnTriggerEnter(otherCollider);
                    else if (ev.phase == Phase::Stay) l->OnTriggerStay(otherCollider);
                    else l->OnTriggerExit(otherCollider);
                } else {
                    if (ev.phase == Phase::Enter) l->OnCollisionEnter(col);
                    else if (ev.phase == Phase::Stay) l->OnCollisionStay(col);
                    else l->OnCollisionExit(col);
                }
            });
        }
    };
    for (const Event& ev : events) {
        GameObject* a = ev.state.a.get();
        GameObject* b = ev.state.b.get();
        Collider* ca = ev.state.ca.get();
        Collider* cb = ev.state.cb.get();
        // An earlier event's handler may have destroyed either side, and then the event is
        // dropped.
        if (!a || !b || !ca || !cb) continue;
        if (ev.state.listenA) send(a, b, cb, ev, ev.state.normal);
        // The references are read again because the callbacks just sent to `a` may have destroyed
        // an object or the collider about to be passed on.
        if (!ev.state.listenB || !ev.state.b.get() || !ev.state.a.get() || !ev.state.ca.get()) continue;
        // The stored normal points from b to a, so it is negated for b's listeners.
        send(b, a, ca, ev, -ev.state.normal);
    }
}

bool PhysicsWorld3D::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                             bool hitTriggers) {
    // Cleared first, so a miss leaves no values from an earlier cast.
    hit = RaycastHit{};
    // A direction of almost no length cannot be normalised, so it counts as a miss.
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0) return false;
    Sync();
    // Bullet needs an end point, so the default range of 1e30 is cut to 100000 units.
    const float length = std::min(maxDistance, 1e5f);
    const Vector3 dir = direction.normalized();
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        Callback(const btVector3& f, const btVector3& t) : ClosestRayResultCallback(f, t) {}
        int mask = -1;
        bool triggers = true;
        // Replaces Bullet's group and mask test with the layer mask: a mask of 1 << 8 accepts
        // layer 8 only, and -1 accepts all. Refused objects do not block the ray, so it can hit
        // what lies behind them.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            auto* e = static_cast<Entry*>(o->getUserPointer());
            if (!e) return false;
            if ((static_cast<unsigned>(mask) & (1u << (e->layer & 31))) == 0) return false;
            return triggers || !e->trigger;
        }
    } cb(from, to);
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    mImpl->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    auto* e = static_cast<Entry*>(cb.m_collisionObject->getUserPointer());
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
    // The fraction runs from 0 at the origin to 1 at the end point: 0.25 on a ray of length 40 is
    // a distance of 10.
    hit.distance = cb.m_closestHitFraction * length;
    hit.collider = e ? e->primary.get() : nullptr;
    // If the entry's reported collider no longer exists, the cast returns false although point,
    // normal and distance are filled in.
    return hit.collider != nullptr;
}

}  // namespace engine
