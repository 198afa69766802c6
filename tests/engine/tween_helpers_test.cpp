// Transform helpers: moves and scales on every axis, rotation modes, jumps, punches and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One frame is 0.02 s, so 25 frames make 0.5 s and 50 make a second; the frame counts in the tests
// are durations divided by this step.
constexpr float kStep = 0.02f;
void Frames(int n) { Engine::RunFrames(n, kStep); }

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares by the angle between the two rather than by components, because q and -q are the same
// rotation: a half turn reached through -180 has to match Euler(0, 0, 180).
void ExpectRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f);
}

class TweenHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mParent = GameObject::Create("parent")->transform();
        // The parent's offset makes world and local values differ: the child at local (1, 1, 1)
        // stands at world (11, 1, 1), so a helper that wrote the wrong space would miss its
        // expected value.
        mParent->SetPosition({10, 0, 0});
        mChild = GameObject::Create("child", mParent->gameObject())->transform();
        mChild->SetLocalPosition({1, 1, 1});
    }
    Transform* mParent = nullptr;
    Transform* mChild = nullptr;
};

}  // namespace

TEST_F(TweenHelpersTest, MovesAndScalesReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> make;
        std::function<Vector3(const Transform*)> read;
        Vector3 expected;
    };
    auto world = [](const Transform* t) { return t->position(); };
    auto local = [](const Transform* t) { return t->localPosition(); };
    auto scale = [](const Transform* t) { return t->localScale(); };
    // Axis helpers must leave the other two axes alone. MoveY to 5 expects (11, 5, 1), where 11 is
    // the parent's 10 plus the child's 1; LocalMoveY expects (1, 5, 1).
    const Case cases[] = {
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {1, 2, 3}, 0.5f);
         },
         world,
         {1, 2, 3}},
        {"MoveX", [](Transform* t) { return Tweens::MoveX(t, 5, 0.5f); }, world, {5, 1, 1}},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, 5, 0.5f); }, world, {11, 5, 1}},
        {"MoveZ", [](Transform* t) { return Tweens::MoveZ(t, 5, 0.5f); }, world, {11, 1, 5}},
        {"LocalMove",
         [](Transform* t) {
             return Tweens::LocalMove(t, {1, 2, 3}, 0.5f);
         },
         local,
         {1, 2, 3}},
        {"LocalMoveX", [](Transform* t) { return Tweens::LocalMoveX(t, 5, 0.5f); }, local, {5, 1, 1}},
        {"LocalMoveY", [](Transform* t) { return Tweens::LocalMoveY(t, 5, 0.5f); }, local, {1, 5, 1}},
        {"LocalMoveZ", [](Transform* t) { return Tweens::LocalMoveZ(t, 5, 0.5f); }, local, {1, 1, 5}},
        {"Scale", [](Transform* t) { return Tweens::Scale(t, Vector3(2, 3, 4), 0.5f); }, scale, {2, 3, 4}},
        {"Scale uniform", [](Transform* t) { return Tweens::Scale(t, 2.0f, 0.5f); }, scale, {2, 2, 2}},
        {"ScaleX", [](Transform* t) { return Tweens::ScaleX(t, 3, 0.5f); }, scale, {3, 1, 1}},
        {"ScaleY", [](Transform* t) { return Tweens::ScaleY(t, 3, 0.5f); }, scale, {1, 3, 1}},
        {"ScaleZ", [](Transform* t) { return Tweens::ScaleZ(t, 3, 0.5f); }, scale, {1, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one child, so its position and scale go back to ones before each; the
        // single-axis cases rely on that for the axes they leave alone.
        mChild->SetLocalPosition({1, 1, 1});
        mChild->SetLocalScale(Vector3::one());
        Tween t = c.make(mChild);
        Frames(25);
        ExpectNear(c.read(mChild), c.expected);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenHelpersTest, RotationTakesTheShortestWayUnlessToldOtherwise) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        RotateMode mode;
        Quaternion atHalf;
        Quaternion atEnd;
    };
    // With the start tilted by 90 about x, world y and the child's own y point different ways. The
    // added turn then multiplies from the left in world mode and from the right in local mode.
    const Quaternion tilt = Quaternion::Euler(90, 0, 0);
    // Fast takes the short way: 350 to 10 is 20 degrees on, so half way is 360, the identity, and
    // 720 is no turn at all. For a half turn both ways are equal, and the sign of the end decides.
    // FastBeyond360 keeps the full 540 and stands at 270 half way.
    const Case cases[] = {
        {"across zero",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::Fast,
         Quaternion::identity(),
         Quaternion::Euler(0, 0, 10)},
        {"half turn back",
         {0, 0, 0},
         {0, 0, -180},
         RotateMode::Fast,
         Quaternion::Euler(0, 0, -90),
         Quaternion::Euler(0, 0, 180)},
        {"half turn on",
         {0, 0, 0},
         {0, 0, 180},
         RotateMode::Fast,
         Quaternion::Euler(0, 0, 90),
         Quaternion::Euler(0, 0, 180)},
        {"fast 720 stays",
         {0, 0, 0},
         {0, 0, 720},
         RotateMode::Fast,
         Quaternion::identity(),
         Quaternion::identity()},
        {"beyond 360",
         {0, 0, 0},
         {0, 0, 540},
         RotateMode::FastBeyond360,
         Quaternion::Euler(0, 0, 270),
         Quaternion::Euler(0, 0, 180)},
        {"world axis add",
         {90, 0, 0},
         {0, 90, 0},
         RotateMode::WorldAxisAdd,
         Quaternion::Euler(0, 45, 0) * tilt,
         Quaternion::Euler(0, 90, 0) * tilt},
        {"local axis add",
         {90, 0, 0},
         {0, 90, 0},
         RotateMode::LocalAxisAdd,
         tilt * Quaternion::Euler(0, 45, 0),
         tilt * Quaternion::Euler(0, 90, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mChild->SetLocalEulerAngles(c.start);
        // The linear ease makes half the time half the angle, and the 50 frames below complete the
        // 1 s, so no tween runs on into the next case.
        Tweens::LocalRotate(mChild, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(25);
        ExpectRotation(mChild->localRotation(), c.atHalf);
        Frames(25);
        ExpectRotation(mChild->localRotation(), c.atEnd);
    }
    // World rotation under a turned parent.
    mParent->SetRotation(Quaternion::Euler(0, 30, 0));
    // Under a parent turned by 30, the local rotation has to come to 90 for a world rotation of
    // 120.
    Tweens::Rotate(mChild, {0, 120, 0}, 0.5f);
    Frames(25);
    ExpectRotation(mChild->rotation(), Quaternion::Euler(0, 120, 0));
}

TEST_F(TweenHelpersTest, IncrementalSpinAddsTheSameTurnEveryLoop) {
    mChild->SetLocalEulerAngles({0, 10, 0});
    // A loop turns 100 - 10 = 90 degrees in 5 frames, and each later loop starts where the one
    // before ended. The 20 loops take the 13 + 87 frames run below and add 1800 degrees, which
    // brings the child back to 10.
    Tweens::LocalRotate(mChild, {0, 100, 0}, 0.1f).SetLoops(20, LoopType::Incremental).SetEase(Ease::Linear);
    Frames(13);  // loop 2 at 0.06 s: 10 + 90 * 2.6
    ExpectRotation(mChild->localRotation(), Quaternion::Euler(0, 244, 0));
    Frames(87);  // five whole turns
    ExpectRotation(mChild->localRotation(), Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenHelpersTest, JumpsArcAndEndAtTheEnd) {
    struct Case {
        int jumps;
        int frame;
        Vector3 expected;
    };
    // At frame 12 of 50 the linear x is 4 * 0.24 = 0.96. With two jumps that is 0.48 of the first
    // arc, a parabola of height 2: 4 * 2 * 0.48 * 0.52 = 1.9968.
    const Case cases[] = {
        {1, 25, {2, 2, 0}},  // the top of the only jump, half way
        {2, 12, {0.96f, 1.9968f, 0}},
        {2, 25, {2, 0, 0}},  // between the two jumps
        {3, 50, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        mChild->SetLocalPosition(Vector3::zero());
        mParent->SetPosition(Vector3::zero());
        Tween t = Tweens::Jump(mChild, {4, 0, 0}, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        Frames(c.frame);
        ExpectNear(mChild->position(), c.expected, 1e-3f);
        // Three of the cases stop before the end, and their tween would go on writing the position
        // during the next one.
        t.Kill();
    }
    mChild->SetLocalPosition({1, 1, 1});
    Tweens::LocalJump(mChild, {0, 3, 0}, 5.0f, 2, 0.5f);
    Frames(25);
    EXPECT_EQ(mChild->localPosition(), Vector3(0, 3, 0));
}

TEST_F(TweenHelpersTest, PunchesSwingAndEndWhereTheyStarted) {
    struct Case {
        const char* name;
        Vector3 punch;
        std::function<Tween(Transform*, Vector3)> make;
        std::function<Vector3(const Transform*)> read;
    };
    // The durations are 1, 0.5 and 0.6 s, thus at most 50 frames. DeltaAngle turns an Euler angle
    // of 350 into -10; a swing backwards would otherwise look like a long way forwards.
    const Case cases[] = {
        {"scale",
         {0.5f, 0.5f, 0},
         [](Transform* t, Vector3 p) { return Tweens::PunchScale(t, p, 1.0f, 10, 1.0f); },
         [](const Transform* t) { return t->localScale(); }},
        {"position",
         {0, 2, 0},
         [](Transform* t, Vector3 p) { return Tweens::PunchPosition(t, p, 0.5f, 12, 0.5f); },
         [](const Transform* t) { return t->localPosition(); }},
        {"rotation",
         {0, 0, 30},
         [](Transform* t, Vector3 p) { return Tweens::PunchRotation(t, p, 0.6f); },
         [](const Transform* t) { return Vector3(0, 0, Mathf::DeltaAngle(0, t->localEulerAngles().z)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start = c.read(mChild);
        const Vector3 direction = c.punch.normalized();
        const float reach = c.punch.magnitude();
        Tween t = c.make(mChild, c.punch);
        float furthest = 0, backwards = 0;
        int frames = 0;
        while (t.IsActive() && frames < 100) {
            Frames(1);
            ++frames;
            const float along = Vector3::Dot(c.read(mChild) - start, direction);
            furthest = std::max(furthest, along);
            backwards = std::min(backwards, along);
        }
        EXPECT_LE(frames, 50);
        ExpectNear(c.read(mChild), start);
        // For the position punch, with a reach of 2, the furthest point must lie between 0.6 and
        // 2; no frame has to meet the peak exactly.
        EXPECT_GT(furthest, reach * 0.3f);
        EXPECT_LE(furthest, reach + 1e-4f);
        EXPECT_LT(backwards, 0.0f);  // swings back past the start
    }
}

TEST_F(TweenHelpersTest, PathRunsAtAnEvenSpeedThroughItsPoints) {
    mParent->SetPosition(Vector3::zero());
    mChild->SetLocalPosition(Vector3::zero());
    // The legs from the start are 1, 1 and 2 long, and 0.8 s is 40 frames, so the child covers 0.1
    // a frame. After 25 frames it has gone 2.5, which is 0.5 into the last leg: x = 1.5.
    Tweens::Path(mChild, {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}}, 0.8f).SetEase(Ease::Linear);
    Frames(10);  // a quarter of the length 4
    ExpectNear(mChild->position(), {1, 0, 0});
    Frames(10);
    ExpectNear(mChild->position(), {1, 1, 0});
    Frames(5);
    ExpectNear(mChild->position(), {1.5f, 1, 0});
    Frames(15);
    EXPECT_EQ(mChild->position(), Vector3(3, 1, 0));
}
