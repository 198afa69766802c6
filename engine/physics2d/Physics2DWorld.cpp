/*
 * Runs the Box2D simulation behind the 2D components. Components register in lists and raise
 * flags; Sync turns these into bodies, fixtures and joints, Box2D steps, WriteBack copies moved
 * bodies to their transforms, and Dispatch tells the listeners what touched. The Box2D world owns
 * the bodies, fixtures and joints, while components hold bare handles that must be cleared
 * whenever Box2D frees the object. Contacts are queued as Box2D reports them and handed out after
 * the step, because its world is locked while it steps.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D welds polygon points closer than this; thinner pieces are left out.
constexpr float kMinPiece = 0.01f;

// The components keep their Box2D objects as void*, and these helpers cast the handles back; V
// converts vectors in both directions.
b2Body* B(void* p) { return static_cast<b2Body*>(p); }
b2Fixture* F(void* p) { return static_cast<b2Fixture*>(p); }
b2Joint* J(void* p) { return static_cast<b2Joint*>(p); }
b2Vec2 V(Vector2 v) { return {v.x, v.y}; }
Vector2 V(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// AddFixtures stores the collider's address in the user data of each fixture it makes, so a
// contact or query leads straight back to the component.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Difference of two angles in degrees, in -180..180.
float DeltaAngle(float a, float b) {
    // From 350 to 10 the raw difference is -340, which becomes 20. Without the wrap, a body
    // turning past a full circle would look as if it had jumped.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Reduces a world placement to the plane: x, y and the turn about z in degrees. Depth and tilt are
// left out.
void TransformPlacement(const Transform* t, Vector2& pos, float& angle) {
    const Vector3 p = t->position();
    pos = {p.x, p.y};
    angle = t->eulerAngles().z;
}

// A cheap fingerprint of a transform's placement: its local values and those of its parents. When it is
// unchanged since the last look, the world placement is too, and no matrix work is needed.
uint64_t PlacementKey(const Transform* t) {
    uint64_t h = 1469598103934665603ull;
    // Works on the exact bits of each float, so even a tiny change gives a new key; multiplying
    // after each xor makes the order of the values count.
    auto mix = [&h](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    // The walk covers the parents because moving, turning or scaling one of them also shifts this
    // transform in the world while its local values stay the same.
    for (const GameObject* go = t->gameObject(); go; go = go->parent()) {
        const Transform* x = go->transform();
        const Vector3 p = x->localPosition(), s = x->localScale();
        const Quaternion q = x->localRotation();
        mix(p.x), mix(p.y), mix(p.z), mix(q.x), mix(q.y), mix(q.z), mix(q.w), mix(s.x), mix(s.y);
    }
    return h;
}

// Positive when o, a, b turn left: for (0,0), (1,0), (0,1) it is 1. Zero means the three lie on
// one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull (monotone chain), counter-clockwise; what Box2D needs, checked up front so that a
// degenerate shape is left out instead of tripping the library.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    // With the points sorted by x and then y, a walk forward gives the lower hull and a walk back
    // the upper one. A point that makes no left turn is popped, which also removes points along a
    // straight edge: of (0,0), (1,0), (2,0) the middle one goes.
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return {};
    std::vector<Vector2> h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The bound t stops the way back from popping points that belong to the finished lower hull.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The walk back ends on the starting point, so the last entry repeats the first and is cut
    // off.
    h.resize(k - 1);
    // Drop points that Box2D would weld together.
    std::vector<Vector2> out;
    for (const Vector2 p : h)
        if (out.empty() || Vector2::Distance(out.back(), p) >= kMinPiece) out.push_back(p);
    while (out.size() > 1 && Vector2::Distance(out.back(), out.front()) < kMinPiece) out.pop_back();
    if (out.size() > static_cast<size_t>(b2_maxPolygonVertices)) out.resize(b2_maxPolygonVertices);
    if (out.size() < 3) return {};
    float area = 0;
    // Sums twice the signed area, positive for counter-clockwise points. A hull below kMinPiece
    // squared, 0.0001 square units, counts as degenerate and comes back empty, and AddFixtures
    // then makes no fixture for it.
    for (size_t i = 0; i < out.size(); ++i) {
        const Vector2 a = out[i], b = out[(i + 1) % out.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (area * 0.5f < kMinPiece * kMinPiece) return {};
    return out;
}

using PairKey = std::pair<int64_t, int64_t>;
// Puts the smaller id first so that a pair has one key whichever side Box2D names first: ids 7 and
// 3 give {3, 7} both ways.
PairKey KeyOf(const Collider2D* a, const Collider2D* b) {
    int64_t x = a->GetInstanceID(), y = b->GetInstanceID();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

}  // namespace

struct Physics2DWorld::Impl : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
    Physics2DWorld* owner = nullptr;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    b2Vec2 gravity{0, -9.81f};

    // One begin or end of a contact between two fixtures, waiting for Dispatch. It holds Refs
    // because a collider may be destroyed in the meantime, and its own key so that the pair can be
    // found without asking the colliders.
    struct Pending {
        Ref<Collider2D> a, b;
        PairKey key;
        bool begin;
        bool sensor;
        Vector2 point, relativeVelocity;
    };
    std::vector<Pending> pending;
    // What Dispatch remembers of two colliders in contact. `touching` counts fixture contacts,
    // since a collider may have many fixtures: a ball rolling from one edge segment to the next
    // goes 1, 2, 1, and listeners hear one enter and no exit.
    struct PairState {
        Ref<Collider2D> a, b;
        int touching = 0;
        bool trigger = false;
    };
    std::map<PairKey, PairState> pairs;

    // Only queues the event and calls no listener, because Box2D may be in the middle of its step.
    // It also runs outside a step, when destroying a fixture or body ends the contacts it had.
    void Record(b2Contact* contact, bool begin) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        Pending p{a, b, KeyOf(a, b), begin,
                  contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), {}, {}};
        // Only the start of a solid contact carries a point and a velocity. The velocity is that
        // of B minus that of A at the point: with A at rest and B falling at 3, it is (0, -3).
        if (begin && !p.sensor) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            if (contact->GetManifold()->pointCount > 0) p.point = V(wm.points[0]);
            b2Body* ba = contact->GetFixtureA()->GetBody();
            b2Body* bb = contact->GetFixtureB()->GetBody();
            p.relativeVelocity = V(bb->GetLinearVelocityFromWorldPoint(wm.points[0]) -
                                   ba->GetLinearVelocityFromWorldPoint(wm.points[0]));
        }
        pending.push_back(std::move(p));
    }
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    // Replaces Box2D's own category and mask filtering with the layer matrix. Box2D asks when two
    // fixtures come near each other and again after a Refilter, so a change of layer or matrix
    // needs a Refilter to reach existing pairs.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b || !a->gameObject() || !b->gameObject()) return true;
        return owner->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
    }

    // Box2D calls this when a joint dies along with one of its bodies, not when DestroyJoint is
    // called. The handle must be dropped here, or DestroyJoint would later free the joint a second
    // time.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
            j->mJoint = nullptr;
            j->mDirty = true;
        }
    }
    // Nothing to do for fixtures: the code that destroys a body clears the colliders' fixture
    // handles itself.
    void SayGoodbye(b2Fixture*) override {}
};

Physics2DWorld::Physics2DWorld() : mImpl(std::make_unique<Impl>()) {
    mImpl->owner = this;
    // All bits set means that every pair of layers collides until SetLayerCollision clears a bit.
    std::fill(std::begin(mLayerMatrix), std::end(mLayerMatrix), ~0u);
}

Physics2DWorld::~Physics2DWorld() {
    // Let go of Box2D without calling back into components that may already be gone.
    for (Rigidbody2D* b : mBodies) b->mBody = nullptr, b->mRegistered = false;
    for (Collider2D* c : mColliders) c->mFixtures.clear(), c->mOwnBody = nullptr, c->mRegistered = false;
    for (Joint2D* j : mJoints) j->mJoint = nullptr, j->mRegistered = false;
    if (mImpl->world) mImpl->world->SetDestructionListener(nullptr);
}

Physics2DWorld& Physics2DWorld::Get() {
    // The lookup runs on the first call only; later calls reuse the stored pointer.
    static Physics2DWorld* instance = Engine::GetOrAddSystem<Physics2DWorld>().get();
    return *instance;
}

namespace {
// Makes the system exist from static initialisation on, without waiting for a component to ask for
// it.
const bool kRegistered = [] {
    Physics2DWorld::Get();
    return true;
}();
}  // namespace

// Creates the Box2D world on first need, with the gravity set so far. Code that reaches into the
// world must come through here first, as Sync and StepRaw do.
void Physics2DWorld::EnsureWorld() {
    if (mImpl->world) return;
    mImpl->world = std::make_unique<b2World>(mImpl->gravity);
    mImpl->world->SetContactListener(mImpl.get());
    mImpl->world->SetContactFilter(mImpl.get());
    mImpl->world->SetDestructionListener(mImpl.get());
    // A default definition gives a static body at the origin. It has no fixtures and serves as the
    // other end of joints without a connected body.
    b2BodyDef def;
    mImpl->ground = mImpl->world->CreateBody(&def);
}

// Returns to the state before first use. The handles are cleared before the Box2D world goes,
// since they all point into it, and mRegistered is cleared so that a component destroyed or
// disabled later returns early from its Remove call.
void Physics2DWorld::OnReset() {
    for (Rigidbody2D* b : mBodies) b->mBody = nullptr, b->mRegistered = false;
    for (Collider2D* c : mColliders)
        c->mFixtures.clear(), c->mOwnBody = nullptr, c->mAttached = nullptr, c->mRegistered = false;
    for (Joint2D* j : mJoints) j->mJoint = nullptr, j->mRegistered = false;
    mBodies.clear();
    mColliders.clear();
    mJoints.clear();
    mImpl->pending.clear();
    mImpl->pairs.clear();
    mImpl->ground = nullptr;
    if (mImpl->world) mImpl->world->SetDestructionListener(nullptr);
    mImpl->world.reset();
    mImpl->gravity = {0, -9.81f};
    std::fill(std::begin(mLayerMatrix), std::end(mLayerMatrix), ~0u);
    mStructureDirty = true;
}

// ---- registration ----

void Physics2DWorld::AddBody(Rigidbody2D* body) {
    // A repeated call must not list the body twice. The Box2D body is made by the next Sync, and
    // the structure flag makes that Sync look up the nearest body of each collider again.
    if (body->mRegistered) return;
    body->mRegistered = true;
    mBodies.push_back(body);
    mStructureDirty = true;
}

void Physics2DWorld::RemoveBody(Rigidbody2D* body) {
    if (!body->mRegistered) return;
    body->mRegistered = false;
    auto it = std::find(mBodies.begin(), mBodies.end(), body);
    if (it == mBodies.end()) {
        body->mBody = nullptr;
        return;
    }
    mBodies.erase(it);
    DestroyBody(body);
    mStructureDirty = true;
}

void Physics2DWorld::AddCollider(Collider2D* collider) {
    if (collider->mRegistered) return;
    collider->mRegistered = true;
    // Removal destroyed any earlier fixtures, so a collider that comes back needs a full build.
    collider->mDirty = true;
    mColliders.push_back(collider);
}

void Physics2DWorld::RemoveCollider(Collider2D* collider) {
    if (!collider->mRegistered) return;
    collider->mRegistered = false;
    auto it = std::find(mColliders.begin(), mColliders.end(), collider);
    if (it == mColliders.end()) {
        collider->mFixtures.clear();
        collider->mOwnBody = nullptr;
        return;
    }
    mColliders.erase(it);
    // Has to run before mAttached is cleared, because it finds the body that holds the fixtures
    // through that pointer.
    DestroyFixtures(collider);
    collider->mAttached = nullptr;
}

void Physics2DWorld::AddJoint(Joint2D* joint) {
    if (joint->mRegistered) return;
    joint->mRegistered = true;
    joint->mDirty = true;
    mJoints.push_back(joint);
}

void Physics2DWorld::RemoveJoint(Joint2D* joint) {
    if (!joint->mRegistered) return;
    joint->mRegistered = false;
    auto it = std::find(mJoints.begin(), mJoints.end(), joint);
    if (it == mJoints.end()) {
        joint->mJoint = nullptr;
        return;
    }
    mJoints.erase(it);
    DestroyJoint(joint);
}

// ---- building ----

void Physics2DWorld::DestroyBody(Rigidbody2D* body) {
    if (!body->mBody) return;
    // Destroying a Box2D body frees its fixtures too, so the attached colliders must forget their
    // handles, and they are marked for a rebuild. Joints on the body are told through SayGoodbye.
    for (Collider2D* c : mColliders)
        if (c->mAttached == body) {
            c->mFixtures.clear();
            c->mAttached = nullptr;
            c->mDirty = true;
        }
    if (mImpl->world) mImpl->world->DestroyBody(B(body->mBody));
    body->mBody = nullptr;
}

void Physics2DWorld::DestroyFixtures(Collider2D* collider) {
    if (mImpl->world) {
        // A body of the collider's own takes its fixtures with it. On a shared body they are
        // removed one by one, leaving those of other colliders alone.
        if (collider->mOwnBody) {
            mImpl->world->DestroyBody(B(collider->mOwnBody));
        } else if (collider->mAttached && collider->mAttached->mBody) {
            for (void* f : collider->mFixtures) B(collider->mAttached->mBody)->DestroyFixture(F(f));
        }
    }
    collider->mFixtures.clear();
    collider->mOwnBody = nullptr;
}

namespace {
Rigidbody2D* FindBody(const Collider2D* c) {
    // The nearest body wins, starting with the collider's own object; bodies on inactive objects
    // are passed over. Null means that the collider stands alone.
    for (const GameObject* go = c->gameObject(); go; go = go->parent())
        if (Rigidbody2D* rb = go->GetComponent<Rigidbody2D>(); rb && rb->gameObject()->activeInHierarchy())
            return rb;
    return nullptr;
}
}  // namespace

// Makes all fixtures anew, on the nearest body or on a static body of its own. Destroying the old
// ones ends their contacts, so a collider rebuilt while touching something can cause an exit
// followed by an enter.
void Physics2DWorld::BuildCollider(Collider2D* c) {
    DestroyFixtures(c);
    c->mAttached = nullptr;
    c->mDirty = false;
    Transform* t = c->transform();
    if (!t) return;
    Rigidbody2D* rb = FindBody(c);
    b2Body* body = nullptr;
    if (rb && rb->mBody) {
        body = B(rb->mBody);
        c->mAttached = rb;
    } else if (rb) {
        // The collider stays dirty and without fixtures, so each Sync tries again until the Box2D
        // body exists.
        c->mDirty = true;  // its body comes first
        return;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vector2 pos;
        float angle;
        TransformPlacement(t, pos, angle);
        def.position = V(pos);
        def.angle = angle * Mathf::Deg2Rad;
        body = mImpl->world->CreateBody(&def);
        c->mOwnBody = body;
        c->mPlacementKey = PlacementKey(t);
    }
    AddFixtures(c, body, false);
    // Shapes returned everything, including any points added since the last build, so there is
    // nothing left to grow.
    c->mGrown = false;
    c->mBuiltLayer = c->gameObject() ? c->gameObject()->layer() : 0;
    c->OnShapesBuilt();
}

// Adds fixtures for the new shapes only, so the existing ones keep their contacts. With no body to
// add to, it falls back on a full build.
void Physics2DWorld::GrowCollider(Collider2D* c) {
    c->mGrown = false;
    b2Body* body = c->mOwnBody ? B(c->mOwnBody) : (c->mAttached && c->mAttached->mBody ? B(c->mAttached->mBody) : nullptr);
    if (!body || !c->transform()) {
        BuildCollider(c);
        return;
    }
    AddFixtures(c, body, true);
    c->OnShapesBuilt();
}

void Physics2DWorld::AddFixtures(Collider2D* c, void* bodyHandle, bool grownOnly) {
    b2Body* body = B(bodyHandle);
    std::vector<Collider2D::Circle> circles;
    std::vector<Collider2D::Polygon> polygons;
    if (grownOnly)
        c->GrownShapes(circles, polygons);
    else
        c->Shapes(circles, polygons);
    Transform* t = c->transform();
    const Matrix4x4 m = t->localToWorldMatrix();
    // Takes a point from the collider's space through the world into the body's space, which bakes
    // scale and any child placement into the fixture. The body must already stand where its
    // transform is, which is why Sync places the bodies before it builds colliders.
    auto toBody = [&](Vector2 p) {
        const Vector3 w = m.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
        return body->GetLocalPoint(b2Vec2(w.x, w.y));
    };
    // A circle cannot be stretched, so the larger scale counts and its sign is dropped: scale (2,
    // -3) turns radius 0.5 into 1.5.
    const Vector3 s = t->lossyScale();
    const float radiusScale = std::max(std::fabs(s.x), std::fabs(s.y));

    b2FixtureDef fd;
    fd.density = c->mDensity;
    fd.friction = c->mFriction;
    fd.restitution = c->mBounciness;
    fd.isSensor = c->mIsTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    for (const auto& circle : circles) {
        b2CircleShape shape;
        shape.m_p = toBody(circle.center);
        shape.m_radius = std::max(0.001f, circle.radius * radiusScale);
        fd.shape = &shape;
        c->mFixtures.push_back(body->CreateFixture(&fd));
    }
    for (const auto& polygon : polygons) {
        // Two points mean a thin edge, which has no area and would not survive Hull. It becomes a
        // two-sided edge shape, or is left out when shorter than kMinPiece after scaling.
        if (polygon.points.size() == 2) {
            b2EdgeShape shape;
            const b2Vec2 a = toBody(polygon.points[0]), b = toBody(polygon.points[1]);
            if (b2Distance(a, b) < kMinPiece) continue;
            shape.SetTwoSided(a, b);
            fd.shape = &shape;
            c->mFixtures.push_back(body->CreateFixture(&fd));
            continue;
        }
        std::vector<Vector2> local;
        // The hull is taken after the transform because scaling can flatten a shape or, when
        // mirrored, reverse the order of its points.
        for (const Vector2 p : polygon.points) local.push_back(V(toBody(p)));
        const std::vector<Vector2> hull = Hull(local);
        if (hull.empty()) continue;
        b2Vec2 pts[b2_maxPolygonVertices];
        for (size_t i = 0; i < hull.size(); ++i) pts[i] = V(hull[i]);
        b2PolygonShape shape;
        shape.Set(pts, static_cast<int32>(hull.size()));
        fd.shape = &shape;
        c->mFixtures.push_back(body->CreateFixture(&fd));
    }
}

void Physics2DWorld::DestroyJoint(Joint2D* joint) {
    if (joint->mJoint && mImpl->world) mImpl->world->DestroyJoint(J(joint->mJoint));
    joint->mJoint = nullptr;
}

// Makes the joint from the current placement of both bodies. Each early return leaves mJoint null,
// and Sync calls again for joints without a handle, so a joint whose bodies are not ready is
// retried at each Sync.
void Physics2DWorld::BuildJoint(Joint2D* joint) {
    DestroyJoint(joint);
    Rigidbody2D* own = joint->gameObject() ? joint->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
    if (!own || !own->mBody) return;
    b2Body* a = B(own->mBody);
    b2Body* b = mImpl->ground;
    // A connected body that was destroyed differs from none being set: without this test the joint
    // would be tied to the ground.
    if (joint->mConnectedBody.IsDestroyed()) return;
    if (Rigidbody2D* other = joint->mConnectedBody.get()) {
        if (!other->mBody) return;
        b = B(other->mBody);
    }
    if (a == b) return;
    // The anchor is fixed in the world here, and Initialize derives each body's local anchor from
    // it. Rebuilding after the bodies have moved apart therefore takes their new placement as the
    // rest position.
    const b2Vec2 anchor = a->GetWorldPoint(V(joint->mAnchor));
    b2Joint* made = nullptr;
    if (auto* hinge = dynamic_cast<HingeJoint2D*>(joint)) {
        b2RevoluteJointDef def;
        def.Initialize(a, b, anchor);
        def.enableMotor = hinge->mUseMotor;
        // Box2D drives the connected side against this one; the motor turns this body at +speed.
        def.motorSpeed = -hinge->mMotorSpeed * Mathf::Deg2Rad;
        def.maxMotorTorque = hinge->mMaxMotorTorque;
        def.userData.pointer = reinterpret_cast<uintptr_t>(joint);
        made = mImpl->world->CreateJoint(&def);
    } else if (auto* spring = dynamic_cast<SpringJoint2D*>(joint)) {
        b2DistanceJointDef def;
        // The spring runs from the anchor to the position of the other body, and their present
        // distance becomes its rest length. Initialize also sets both length limits to that
        // distance, which would make a rigid rod, so the limits are opened below.
        def.Initialize(a, b, anchor, b->GetPosition());
        def.length = std::max(def.length, 0.05f);
        def.minLength = 0;
        def.maxLength = FLT_MAX;
        // Works out stiffness and damping from the masses of the two bodies, so their fixtures
        // must exist by now; Sync builds joints last.
        b2LinearStiffness(def.stiffness, def.damping, spring->mFrequency, spring->mDampingRatio, a, b);
        def.userData.pointer = reinterpret_cast<uintptr_t>(joint);
        made = mImpl->world->CreateJoint(&def);
    } else {
        // Any other joint type ends up here and is welded at the bodies' current relative
        // placement.
        b2WeldJointDef def;
        def.Initialize(a, b, anchor);
        def.userData.pointer = reinterpret_cast<uintptr_t>(joint);
        made = mImpl->world->CreateJoint(&def);
    }
    joint->mJoint = made;
    joint->mDirty = false;
}

// ---- the step ----

void Physics2DWorld::Sync() {
    EnsureWorld();
    b2World& w = *mImpl->world;
    // Bodies come first, then colliders, then joints: fixtures need a body to sit on, and joints
    // need both bodies with their masses.
    for (Rigidbody2D* rb : mBodies) {
        Transform* t = rb->transform();
        if (!t) continue;
        // A new body takes its whole starting state from the component, including values set
        // before it existed. Raising the structure flag lets waiting colliders attach in this same
        // Sync.
        if (!rb->mBody) {
            b2BodyDef def;
            def.type = ToB2(rb->mBodyType);
            Vector2 pos;
            float angle;
            TransformPlacement(t, pos, angle);
            def.position = V(pos);
            def.angle = angle * Mathf::Deg2Rad;
            def.linearVelocity = V(rb->mVelocity);
            def.angularVelocity = rb->mAngularVelocity * Mathf::Deg2Rad;
            def.gravityScale = rb->mGravityScale;
            def.linearDamping = rb->mLinearDrag;
            def.angularDamping = rb->mAngularDrag;
            def.fixedRotation = rb->mFixedRotation;
            def.bullet = false;
            rb->mBody = w.CreateBody(&def);
            rb->mSyncedPosition = pos;
            rb->mSyncedAngle = angle;
            rb->mPlacementKey = PlacementKey(t);
            mStructureDirty = true;
            ApplyForce(rb);
            continue;
        }
        const uint64_t key = PlacementKey(t);
        // WriteBack stores the key of what it wrote, so a different key here means that something
        // else moved the transform since.
        if (key == rb->mPlacementKey) continue;
        rb->mPlacementKey = key;
        Vector2 pos;
        float angle;
        TransformPlacement(t, pos, angle);
        // The key also changes with values that leave the placement alone, such as z. Only a real
        // move in the plane teleports the body and wakes it.
        if (Vector2::Distance(pos, rb->mSyncedPosition) > 1e-5f || std::fabs(DeltaAngle(angle, rb->mSyncedAngle)) > 1e-3f) {
            B(rb->mBody)->SetTransform(V(pos), angle * Mathf::Deg2Rad);
            B(rb->mBody)->SetAwake(true);
            rb->mSyncedPosition = pos;
            rb->mSyncedAngle = angle;
        }
    }
    if (mStructureDirty) {
        mStructureDirty = false;
        // After bodies came or went, a collider may have a new nearest body, or none. Only those
        // whose answer changed are rebuilt.
        for (Collider2D* c : mColliders)
            if (FindBody(c) != c->mAttached || (c->mAttached && c->mOwnBody)) c->mDirty = true;
    }
    for (Collider2D* c : mColliders) {
        if (c->mDirty) {
            BuildCollider(c);
            continue;
        }
        if (c->mGrown) GrowCollider(c);
        const int layer = c->gameObject() ? c->gameObject()->layer() : 0;
        // Box2D keeps its earlier filter decisions, so the fixtures must be filtered again for the
        // new layer to take effect.
        if (layer != c->mBuiltLayer) {
            c->mBuiltLayer = layer;
            for (void* f : c->mFixtures) F(f)->Refilter();
        }
        // Only colliders standing alone follow their transform here; attached ones are carried by
        // their body.
        if (c->mOwnBody) {
            const uint64_t key = PlacementKey(c->transform());
            if (key == c->mPlacementKey) continue;
            c->mPlacementKey = key;
            b2Body* own = B(c->mOwnBody);
            Vector2 pos;
            float angle;
            TransformPlacement(c->transform(), pos, angle);
            if (Vector2::Distance(pos, V(own->GetPosition())) > 1e-5f ||
                std::fabs(DeltaAngle(angle, own->GetAngle() * Mathf::Rad2Deg)) > 1e-3f)
                own->SetTransform(V(pos), angle * Mathf::Deg2Rad);
        }
    }
    for (Joint2D* j : mJoints)
        if (j->mDirty || !j->mJoint) BuildJoint(j);
}

// Advances Box2D alone: transforms are neither read nor written, and contacts stay queued until
// the next Dispatch.
void Physics2DWorld::StepRaw(float dt) {
    EnsureWorld();
    mImpl->world->Step(dt, kVelocityIterations, kPositionIterations);
}

void Physics2DWorld::Step(float dt) {
    // Sync must come first so that the step sees the latest transforms and settings. Dispatch
    // comes last, when the transforms are up to date and Box2D is unlocked, so handlers may change
    // the world.
    Sync();
    {
        LibraryTime::Scope timed(Library::Box2D);
        mImpl->world->Step(dt, kVelocityIterations, kPositionIterations);
    }
    WriteBack();
    Dispatch();
}

void Physics2DWorld::OnFixedStep(float dt) {
    // Queued contacts count as work too: when the last collider has just been removed, its exits
    // still wait to be told.
    if (mBodies.empty() && mColliders.empty() && mImpl->pending.empty()) return;
    Step(dt);
}

void Physics2DWorld::WriteBack() {
    for (Rigidbody2D* rb : mBodies) {
        if (!rb->mBody) continue;
        b2Body* body = B(rb->mBody);
        // Static bodies are not moved by the step and sleeping ones have not moved, so their
        // transforms are left alone.
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        const Vector2 pos = V(body->GetPosition());
        const float angle = body->GetAngle() * Mathf::Rad2Deg;
        if (Vector2::Distance(pos, rb->mSyncedPosition) <= 1e-6f && std::fabs(DeltaAngle(angle, rb->mSyncedAngle)) <= 1e-4f)
            continue;
        Transform* t = rb->transform();
        const Vector3 old = t->position();
        // The simulation knows only the plane, so z is kept; the rotation is replaced by a pure
        // turn about z.
        t->SetPosition({pos.x, pos.y, old.z});
        t->SetRotation(Quaternion::Euler({0, 0, angle}));
        // Remembering what was written keeps the next Sync from taking this change for a move made
        // from outside and teleporting the body.
        rb->mSyncedPosition = pos;
        rb->mSyncedAngle = angle;
        rb->mPlacementKey = PlacementKey(t);
    }
}

namespace {

// The behaviours that hear a collider's contacts: on its object, and on its body's object.
std::vector<std::pair<Ref<Component>, Contact2DListener*>> ListenersOf(Collider2D* c) {
    // The list is complete before any handler runs, so handlers may add or remove components. A
    // body on the collider's own object is not visited twice, and inactive objects and disabled
    // behaviours hear nothing.
    std::vector<std::pair<Ref<Component>, Contact2DListener*>> out;
    auto add = [&](GameObject* go) {
        if (!go || !go->activeInHierarchy()) return;
        for (const auto& comp : go->components()) {
            auto* l = dynamic_cast<Contact2DListener*>(comp.get());
            if (!l || comp->IsDestroying()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->enabled()) continue;
            out.emplace_back(Ref<Component>(comp.get()), l);
        }
    };
    add(c->gameObject());
    if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) add(rb->gameObject());
    return out;
}

template <typename Fn>
void Tell(Collider2D* c, const char* hook, Fn&& fn) {
    for (auto& entry : ListenersOf(c)) {
        Component* comp = entry.first.get();
        // An earlier handler in this loop may have destroyed this listener, so each is checked
        // again just before its call.
        if (!comp || comp->IsDestroying()) continue;
        auto& listener = entry.second;
        World::Guard(hook, comp, [&] { fn(listener); });
    }
}

bool Live(const Ref<Collider2D>& c) { return c && !c->IsDestroying(); }

}  // namespace

void Physics2DWorld::Dispatch() {
    std::vector<Impl::Pending> events;
    // Takes the queue away first: contacts that end because a handler destroys something go into
    // the fresh queue and are told by the next Dispatch.
    events.swap(mImpl->pending);
    std::vector<PairKey> entered;
    for (auto& e : events) {
        auto& pair = mImpl->pairs[e.key];
        if (e.begin) {
            // Only the first fixture contact of a pair counts as an enter; further ones just raise
            // the count.
            if (pair.touching++ > 0) continue;
            pair.a = e.a;
            pair.b = e.b;
            // The kind is fixed at the enter, so the matching exit is reported the same way even
            // if isTrigger changes in between.
            pair.trigger = e.sensor;
            if (!Live(e.a) || !Live(e.b)) continue;
            Collider2D* a = e.a.get();
            Collider2D* b = e.b.get();
            if (e.sensor) {
                entered.push_back(e.key);
                Tell(a, "OnTriggerEnter2D", [&](Contact2DListener* l) { l->OnTriggerEnter2D(b); });
                // The first side's handlers may have destroyed either collider, so both are
                // checked again before the second side is told.
                if (Live(e.a) && Live(e.b)) Tell(b, "OnTriggerEnter2D", [&](Contact2DListener* l) { l->OnTriggerEnter2D(a); });
            } else {
                Collision2D ca{b, a, b->attachedRigidbody(), e.point, e.relativeVelocity};
                Tell(a, "OnCollisionEnter2D", [&](Contact2DListener* l) { l->OnCollisionEnter2D(ca); });
                if (Live(e.a) && Live(e.b)) {
                    // Each side sees the other's velocity relative to its own, so the second side
                    // gets the opposite sign.
                    Collision2D cb{a, b, a->attachedRigidbody(), e.point, Vector2{} - e.relativeVelocity};
                    Tell(b, "OnCollisionEnter2D", [&](Contact2DListener* l) { l->OnCollisionEnter2D(cb); });
                }
            }
        } else {
            // An exit is told when the last fixture contact ends. An end without a counted begin
            // leaves an empty entry, which the sweep below erases.
            if (pair.touching == 0 || --pair.touching > 0) continue;
            const bool trigger = pair.trigger;
            // Erasing destroys the entry behind `pair`, so the trigger flag was copied out
            // beforehand.
            mImpl->pairs.erase(e.key);
            if (!Live(e.a) || !Live(e.b)) continue;
            Collider2D* a = e.a.get();
            Collider2D* b = e.b.get();
            if (trigger) {
                Tell(a, "OnTriggerExit2D", [&](Contact2DListener* l) { l->OnTriggerExit2D(b); });
                if (Live(e.a) && Live(e.b)) Tell(b, "OnTriggerExit2D", [&](Contact2DListener* l) { l->OnTriggerExit2D(a); });
            } else {
                Collision2D ca{b, a, b->attachedRigidbody(), {}, {}};
                Tell(a, "OnCollisionExit2D", [&](Contact2DListener* l) { l->OnCollisionExit2D(ca); });
                if (Live(e.a) && Live(e.b)) {
                    Collision2D cb{a, b, a->attachedRigidbody(), {}, {}};
                    Tell(b, "OnCollisionExit2D", [&](Contact2DListener* l) { l->OnCollisionExit2D(cb); });
                }
            }
        }
    }
    // Stay, every step, for the trigger pairs that were inside before this step.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> stays;
    // Drops pairs with a destroyed collider and collects the rest before any call, so handlers
    // cannot disturb the walk. A pair that entered in this Dispatch is left out and hears its
    // first stay in the next one.
    for (auto it = mImpl->pairs.begin(); it != mImpl->pairs.end();) {
        if (!Live(it->second.a) || !Live(it->second.b)) {
            it = mImpl->pairs.erase(it);
            continue;
        }
        if (it->second.trigger && it->second.touching > 0 &&
            std::find(entered.begin(), entered.end(), it->first) == entered.end())
            stays.emplace_back(it->second.a, it->second.b);
        ++it;
    }
    for (auto& [ra, rb] : stays) {
        if (!Live(ra) || !Live(rb)) continue;
        Collider2D* a = ra.get();
        Collider2D* b = rb.get();
        Tell(a, "OnTriggerStay2D", [&](Contact2DListener* l) { l->OnTriggerStay2D(b); });
        if (Live(ra) && Live(rb)) Tell(b, "OnTriggerStay2D", [&](Contact2DListener* l) { l->OnTriggerStay2D(a); });
    }
}

// ---- forwarded state ----

void Physics2DWorld::ApplyBodyType(Rigidbody2D* rb) {
    // Without a Box2D body there is nothing to change: the component's field holds the value, and
    // Sync reads it when it makes the body.
    if (!rb->mBody) return;
    B(rb->mBody)->SetType(ToB2(rb->mBodyType));
    B(rb->mBody)->SetAwake(true);
}
void Physics2DWorld::ApplyVelocity(Rigidbody2D* rb) {
    if (rb->mBody) B(rb->mBody)->SetLinearVelocity(V(rb->mVelocity)), B(rb->mBody)->SetAwake(true);
}
void Physics2DWorld::ApplyAngularVelocity(Rigidbody2D* rb) {
    if (rb->mBody)
        B(rb->mBody)->SetAngularVelocity(rb->mAngularVelocity * Mathf::Deg2Rad), B(rb->mBody)->SetAwake(true);
}
// A force given before the body exists stays pending until Sync creates the body and calls this.
// Clearing both values afterwards keeps them from being applied twice.
void Physics2DWorld::ApplyForce(Rigidbody2D* rb) {
    if (!rb->mBody) return;
    if (rb->mPendingForce.x != 0 || rb->mPendingForce.y != 0) B(rb->mBody)->ApplyForceToCenter(V(rb->mPendingForce), true);
    if (rb->mPendingTorque != 0) B(rb->mBody)->ApplyTorque(rb->mPendingTorque, true);
    rb->mPendingForce = {};
    rb->mPendingTorque = 0;
}
void Physics2DWorld::ApplyGravityScale(Rigidbody2D* rb) {
    if (rb->mBody) B(rb->mBody)->SetGravityScale(rb->mGravityScale), B(rb->mBody)->SetAwake(true);
}
void Physics2DWorld::ApplySensor(Collider2D* c) {
    for (void* f : c->mFixtures) F(f)->SetSensor(c->mIsTrigger);
}
// This and the four readers below use the handle without a test, so they may be called only while
// the Box2D body exists.
Vector2 Physics2DWorld::BodyVelocity(const Rigidbody2D* rb) const { return V(B(rb->mBody)->GetLinearVelocity()); }
float Physics2DWorld::BodyAngularVelocity(const Rigidbody2D* rb) const {
    return B(rb->mBody)->GetAngularVelocity() * Mathf::Rad2Deg;
}
Vector2 Physics2DWorld::BodyPosition(const Rigidbody2D* rb) const { return V(B(rb->mBody)->GetPosition()); }
float Physics2DWorld::BodyAngle(const Rigidbody2D* rb) const { return B(rb->mBody)->GetAngle() * Mathf::Rad2Deg; }
float Physics2DWorld::BodyMass(const Rigidbody2D* rb) const { return B(rb->mBody)->GetMass(); }

Vector2 Physics2DWorld::gravity() const { return V(mImpl->gravity); }
void Physics2DWorld::SetGravity(Vector2 g) {
    // Kept here as well, so that gravity set before the Box2D world exists is used when
    // EnsureWorld creates it.
    mImpl->gravity = V(g);
    if (mImpl->world) mImpl->world->SetGravity(mImpl->gravity);
}

void Physics2DWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics2D: layer out of range 0..31");
        return;
    }
    if (collide) {
        // Both halves of the matrix are kept equal, so the order of the layers does not matter:
        // layers 3 and 5 set bit 5 of row 3 and bit 3 of row 5.
        mLayerMatrix[a] |= 1u << b;
        mLayerMatrix[b] |= 1u << a;
    } else {
        mLayerMatrix[a] &= ~(1u << b);
        mLayerMatrix[b] &= ~(1u << a);
    }
    // Fixtures that already meet were filtered under the old matrix and must be asked about again.
    for (Collider2D* c : mColliders)
        for (void* f : c->mFixtures) F(f)->Refilter();
}

bool Physics2DWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (mLayerMatrix[a] >> b) & 1u;
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircle(Vector2 point, float radius, int layerMask, bool firstOnly) {
    // Brings in moves and new colliders since the last step, so the query matches the current
    // transforms.
    Sync();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform xf;
        int mask = ~0;
        bool first = false;
        std::vector<Collider2D*> hits;
        // Box2D calls this for fixtures whose bounds meet the box; returning true continues the
        // search and false ends it.
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !c->gameObject() || !c->isActiveAndEnabled()) return true;
            // Tests the bit of the object's layer: layer 8 passes with mask 256, since 256 >> 8 is
            // 1.
            if (((mask >> (c->gameObject()->layer() & 31)) & 1) == 0) return true;
            // A collider with several fixtures is reported once.
            if (std::find(hits.begin(), hits.end(), c) != hits.end()) return true;
            // The box search is only a rough choice, so the circle is tested against the exact
            // shape before the collider counts as a hit.
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(&circle, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform())) {
                    hits.push_back(c);
                    return !first;
                }
            return true;
        }
    } q;
    q.circle.m_radius = std::max(radius, 0.0001f);
    q.xf.Set(V(point), 0);
    q.mask = layerMask;
    q.first = firstOnly;
    b2AABB box;
    box.lowerBound = V(point) - b2Vec2(radius, radius);
    box.upperBound = V(point) + b2Vec2(radius, radius);
    mImpl->world->QueryAABB(&q, box);
    return q.hits;
}

}  // namespace engine
