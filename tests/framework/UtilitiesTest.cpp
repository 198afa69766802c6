// Utilities, NodeHelp, ReadOnlyDictionary and RotateObject.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/NodeHelp.h"
#include "framework/ReadOnlyDictionary.h"
#include "framework/RotateObject.h"
#include "framework/UnbiasedTime.h"
#include "framework/Utilities.h"
#include "support/EngineTest.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

using UtilitiesTest = EngineTest;

// The number tells a component the test has marked from a newly added one, which starts at 0.
class Marker : public engine::Behaviour {
    ENGINE_TYPE(Marker, engine::Behaviour)
public:
    int generation = 0;
};
ENGINE_REGISTER_TYPE(Marker) {}

}  // namespace

TEST(UtilitiesText, FormatAndNumbers) {
    // Just {0} is a placeholder, and it is replaced wherever it occurs. A format without it, or
    // with {1}, comes back unchanged.
    struct Case {
        std::string format, arg, expected;
    } cases[] = {{"{0}", "7", "7"}, {"x{0}y{0}", "-", "x-y-"}, {"none", "7", "none"}, {"{1}", "7", "{1}"}};
    for (const auto& c : cases) EXPECT_EQ(Utilities::FormatText(c.format, c.arg), c.expected) << c.format;
    // Numbers are written out as plain decimal digits: 1500 stays "1500", with no unit letter or
    // separator. The last value is the largest 32-bit int.
    struct Num {
        int n;
        const char* text;
    } nums[] = {{0, "0"}, {1500, "1500"}, {-42, "-42"}, {2147483647, "2147483647"}};
    for (const auto& c : nums) EXPECT_EQ(Utilities::NumForShort(c.n), c.text);
}

TEST_F(UtilitiesTest, CheckTargetDirForMe) {
    engine::GameObject* self = engine::GameObject::Create("Self");
    engine::GameObject* target = engine::GameObject::Create("Target");
    // The samples keep clear of the borders between directions: 30 degrees still counts as forward
    // and 60 already as right. What happens at exactly 45 is left open.
    struct Case {
        float yawDegrees;  // of the target, around self, from forward toward the right
        DirectionType expected;
    } cases[] = {{0, DirectionType::Forward}, {30, DirectionType::Forward},  {60, DirectionType::Right},
                 {90, DirectionType::Right},  {180, DirectionType::Back},    {-90, DirectionType::Left},
                 {-60, DirectionType::Left},  {-30, DirectionType::Forward}, {150, DirectionType::Back}};
    // The second pass turns self by 90 degrees, which proves that the direction is judged from
    // where self faces. With a yaw of 0 the target then lies along world right, yet Forward is
    // expected.
    for (float selfYaw : {0.0f, 90.0f}) {
        self->transform()->SetPosition(Vector3(1, 0, 2));
        self->transform()->SetRotation(Quaternion::Euler(0, selfYaw, 0));
        for (const auto& c : cases) {
            Vector3 dir = Quaternion::Euler(0, selfYaw + c.yawDegrees, 0) * Vector3::forward();
            // Self stands away from the origin, so a result worked out from the target's position
            // alone, without subtracting self's, would fail.
            target->transform()->SetPosition(Vector3(1, 0, 2) + dir * 3.0f);
            EXPECT_EQ(Utilities::CheckTargetDirForMe(self->transform(), target->transform()), c.expected)
                << "self " << selfYaw << " target " << c.yawDegrees;
        }
    }
}

TEST(UtilitiesGeometry, AnglesRotationAndPath) {
    EXPECT_NEAR(Utilities::GetAngle(Vector3::forward(), Vector3::right()), 90, 1e-4);
    EXPECT_NEAR(Utilities::GetAngle(Vector3::forward(), Vector3::back()), 180, 1e-4);
    // The offset from the centre is (1, 0, 0). A turn of 90 degrees about up makes it (0, 0, -1),
    // and adding the centre (1, 0, 1) gives (1, 0, 0).
    EXPECT_EQ(Utilities::RotateRound(Vector3(2, 0, 1), Vector3(1, 0, 1), Vector3::up(), 90),
              Vector3(1, 0, 0));

    // The arguments are start, end, control point and number of segments, so 2 segments give 3
    // points. The middle point is weighted 0.25, 0.5 and 0.25, which makes (2, 2, 0): the curve is
    // pulled toward the control point but does not reach it.
    auto points = Utilities::GetPathPoints(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(2, 4, 0), 2);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Vector3(0, 0, 0));
    EXPECT_EQ(points[1], Vector3(0, 0, 0) * 0.25f + Vector3(2, 4, 0) * 0.5f + Vector3(4, 0, 0) * 0.25f);
    EXPECT_EQ(points[2], Vector3(4, 0, 0));
    // Zero segments is a valid request that yields the start point alone. A negative number,
    // below, yields an empty list and one logged error.
    EXPECT_EQ(Utilities::GetPathPoints(Vector3(1, 1, 1), Vector3(), Vector3(), 0),
              std::vector<Vector3>{Vector3(1, 1, 1)});
    engine::LogCapture capture;
    EXPECT_TRUE(Utilities::GetPathPoints(Vector3(), Vector3(), Vector3(), -1).empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(UtilitiesTest, OfflineTimeIsMeasuredOnTheUnbiasedClock) {
    // The stamp has to come from this same clock. It runs eight hours ahead of universal time, so
    // a stamp taken from the system clock would shift the span by that much.
    auto now = UnbiasedTime::Ins()->Now();
    auto span = Utilities::GetOfflineTime(Utilities::ToOfflineTimeStamp(now - std::chrono::hours(3)));
    // GetOfflineTime reads the clock again later, so the span can be slightly over three hours but
    // not under. The one minute above it leaves room for a slow run.
    EXPECT_GE(span, std::chrono::hours(3));
    EXPECT_LT(span, std::chrono::hours(3) + std::chrono::minutes(1));

    engine::LogCapture capture;
    // The whole text must be a number: empty text, trailing letters, no digits, a leading space
    // and a value too large for 64 bits are all refused. Each one gives a zero span and one error,
    // five in total.
    for (const char* bad : {"", "12x", "abc", " 5", "99999999999999999999"})
        EXPECT_EQ(Utilities::GetOfflineTime(bad), std::chrono::milliseconds(0)) << bad;
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 5);
}

TEST_F(UtilitiesTest, UnbiasedNowIsUniversalTimePlusEightHours) {
    UnbiasedTime* clock = UnbiasedTime::Ins();
    // Ins hands out the same component on repeated calls. It sits in the persistent scene, so a
    // scene load does not replace the clock.
    EXPECT_EQ(UnbiasedTime::Ins(), clock);
    EXPECT_EQ(clock->gameObject()->scene(), engine::SceneManager::PersistentScene());
    auto expected = std::chrono::system_clock::now() + std::chrono::hours(8);
    auto diff = clock->Now() - expected;
    EXPECT_LT(std::chrono::abs(diff), std::chrono::seconds(5));
    // The offset is in seconds and is subtracted: 3600 moves Now one hour back. The variable
    // expected is not read again, and the five second tolerance covers the time in between.
    clock->timeOffset = 3600;
    diff = clock->Now() - (expected - std::chrono::hours(1));
    EXPECT_LT(std::chrono::abs(diff), std::chrono::seconds(5));
}

TEST_F(UtilitiesTest, FindTheChildNodePrefersDirectChildrenThenSearchesEachChild) {
    engine::GameObject* root = engine::GameObject::Create("Target");  // the parent itself never matches
    engine::GameObject* a = engine::GameObject::Create("A", root);
    engine::GameObject* b = engine::GameObject::Create("B", root);
    engine::GameObject* deepInA = engine::GameObject::Create("Target", engine::GameObject::Create("A1", a));
    engine::GameObject* inB = engine::GameObject::Create("Target", b);
    // The match under A lies one level deeper than the one under B, yet it wins, because the whole
    // subtree of A is searched before B. A level by level search would return the other node.
    EXPECT_EQ(NodeHelp::FindTheChildNode(root, "Target"), deepInA->transform());  // A searched before B
    EXPECT_EQ(NodeHelp::FindTheChildNode(b, "Target"), inB->transform());
    // Added last, but as a direct child of root it beats the deeper match that the same call found
    // before.
    engine::GameObject* direct = engine::GameObject::Create("Target", root);
    EXPECT_EQ(NodeHelp::FindTheChildNode(root, "Target"), direct->transform());
    EXPECT_EQ(NodeHelp::FindTheChildNode(root, "Missing"), nullptr);
    EXPECT_EQ(NodeHelp::FindTheChildNode(nullptr, "Target"), nullptr);

    deepInA->AddComponent<Marker>()->generation = 1;
    EXPECT_EQ(NodeHelp::GetTheChildNodeComponentScripts<Marker>(a, "Target")->generation, 1);
    EXPECT_EQ(NodeHelp::GetTheChildNodeComponentScripts<Marker>(root, "Missing"), nullptr);
    // An existing component of the same type is replaced, not returned: the marked one had
    // generation 1, the new one has 0.
    Marker* fresh = NodeHelp::AddChildNodeComponent<Marker>(a, "Target");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->generation, 0);
    // The count is taken after a tick, by which time the replaced component has to be gone.
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(deepInA->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(NodeHelp::AddChildNodeComponent<Marker>(root, "Missing"), nullptr);
}

TEST_F(UtilitiesTest, AddChildNodeToParentNodeResetsThePlacement) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // Parent and child both get placements that differ from the defaults, so a reset that was left
    // out would show.
    parent->transform()->SetPosition(Vector3(5, 5, 5));
    parent->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetPosition(Vector3(1, 2, 3));
    child->transform()->SetLocalScale(Vector3(2, 2, 2));
    child->transform()->SetRotation(Quaternion::Euler(10, 20, 30));
    NodeHelp::AddChildNodeToParentNode(parent->transform(), child->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // The local values are reset, not the world placement. The child therefore ends up at the
    // parent's (5, 5, 5) with its 45 degree turn, and its own earlier position, rotation and scale
    // are lost.
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
    EXPECT_EQ(child->transform()->localRotation(), Quaternion::identity());
}

TEST(ReadOnlyDictionaryTest, ReadsForwardAndChangesAreRefused) {
    std::map<std::string, int> source{{"a", 1}, {"b", 2}};
    ReadOnlyDictionary<std::string, int> view(source);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(view["b"], 2);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    // Key and value must both match: the key "a" with the value 2 is not contained.
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    // Three slots for two entries, copied from index 1 on: slot 0 is left alone and "b" lands in
    // slot 2.
    std::vector<std::pair<std::string, int>> out(3);
    EXPECT_TRUE(view.CopyTo(out, 1));
    EXPECT_EQ(out[2], (std::pair<std::string, int>{"b", 2}));

    engine::LogCapture capture;
    // From index 2 there is one slot left for two entries, so the copy is refused. This and the
    // four attempted changes each return false and log one error, and the source map stays as it
    // was.
    EXPECT_FALSE(view.CopyTo(out, 2));
    EXPECT_FALSE(view.Add("c", 3));
    EXPECT_FALSE(view.Remove("a"));
    EXPECT_FALSE(view.Clear());
    EXPECT_FALSE(view.Set("a", 9));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 5);
    EXPECT_EQ(source, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    source["c"] = 3;  // a view, not a copy
    EXPECT_TRUE(view.ContainsKey("c"));
}

TEST(ReadOnlyDictionaryTest, OneMadeFromATemporaryOrASharedMapKeepsItsEntries) {
    // At 49 characters the key is too long to be stored inside the string object itself. Its text
    // is on the heap, where reading it after a release would be likely to show.
    auto make = [] { return std::map<std::string, std::string>{{"long key " + std::string(40, 'k'), "v"}}; };
    // Lifetime depends on how the view is made. A temporary map is kept by the view and a shared
    // pointer is shared with it, while a plain named map, as in the test above, is merely referred
    // to and must outlive the view.
    ReadOnlyDictionary<std::string, std::string> owned(make());
    std::vector<std::string> filler(64, std::string(80, 'x'));  // reuses the freed memory, if any
    ASSERT_EQ(owned.Count(), 1u);
    EXPECT_EQ(owned.Values(), (std::vector<std::string>{"v"}));
    const ReadOnlyDictionary<std::string, std::string> copy = owned;
    EXPECT_EQ(copy.Keys(), owned.Keys());

    auto shared = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
    ReadOnlyDictionary<std::string, int> sharedView(shared);
    (*shared)["b"] = 2;
    shared.reset();  // the view keeps the map alive and sees the owner's last change
    EXPECT_EQ(sharedView.Count(), 2u);
    EXPECT_EQ(sharedView["b"], 2);
}

TEST_F(UtilitiesTest, RotateObjectTurnsPerPhysicsStep) {
    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<RotateObject>();
    // The speed is in degrees per second, so one simulated second at 90 gives a quarter turn about
    // the y axis.
    spinner->rot_speed_y = 90;
    engine::Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(spinner->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}
