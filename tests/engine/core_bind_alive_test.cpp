// Callbacks bound to an object with BindAlive: they run while the object lives and do nothing once it is
// destroyed, for methods, methods of a base, const methods and lambdas, with and without arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/BindAlive.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class Counter : public engine::Behaviour {
    ENGINE_TYPE(Counter, engine::Behaviour)
public:
    int calls = 0;
    std::vector<std::string> seen;
    void Hit() { ++calls; }
    void Take(const std::string& what, int times) {
        for (int i = 0; i < times; ++i) seen.push_back(what);
    }
    int Peek() const { return calls; }
};

class LoudCounter : public Counter {
    ENGINE_TYPE(LoudCounter, Counter)
};

}  // namespace

ENGINE_REGISTER_TYPE(Counter) {}
ENGINE_REGISTER_TYPE(LoudCounter) {}

namespace {

using BindAliveTest = EngineTest;

TEST_F(BindAliveTest, RunsWhileTheObjectLivesAndNothingOnceItIsDestroyed) {
    engine::GameObject* go = engine::GameObject::Create("Counter");
    auto* counter = go->AddComponent<LoudCounter>();
    int lambdaCalls = 0;

    const std::function<void()> method = engine::BindAlive(counter, &Counter::Hit);  // a base's method
    const std::function<void(std::string, int)> withArgs = engine::BindAlive(counter, &Counter::Take);
    const std::function<void()> constMethod = engine::BindAlive(counter, &Counter::Peek);
    const std::function<void(int)> lambda = engine::BindAlive(counter, [&lambdaCalls](LoudCounter& c, int n) {
        c.calls += n;
        ++lambdaCalls;
    });

    method();
    withArgs("a", 2);
    constMethod();
    lambda(10);
    EXPECT_EQ(counter->calls, 11);
    EXPECT_EQ(counter->seen, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(lambdaCalls, 1);

    // Destruction is deferred to the end of the frame: until then the object still counts as alive.
    engine::Object::Destroy(go);
    method();
    EXPECT_EQ(counter->calls, 12);
    engine::Engine::RunFrames(1);

    method();
    withArgs("b", 1);
    constMethod();
    lambda(5);
    EXPECT_EQ(lambdaCalls, 1);

    // Bound to no object at all: never runs.
    bool ran = false;
    engine::BindAlive(static_cast<Counter*>(nullptr), [&ran](Counter&) { ran = true; })();
    EXPECT_FALSE(ran);
}

TEST_F(BindAliveTest, TheCallableTakesOnlyTheArgumentsOfWhatItBinds) {
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
    using NoArgs = decltype(engine::BindAlive(counter, &Counter::Hit));
    using TwoArgs = decltype(engine::BindAlive(counter, &Counter::Take));
    static_assert(std::is_invocable_v<NoArgs>);
    static_assert(!std::is_invocable_v<NoArgs, int>);
    static_assert(std::is_invocable_v<TwoArgs, std::string, int>);
    static_assert(!std::is_invocable_v<TwoArgs>);
    // So it picks the right overload of a function that takes either form of callback.
    struct Either {
        static int Pick(std::function<void()>) { return 0; }
        static int Pick(std::function<void(std::string, int)>) { return 2; }
    };
    EXPECT_EQ(Either::Pick(engine::BindAlive(counter, &Counter::Hit)), 0);
    EXPECT_EQ(Either::Pick(engine::BindAlive(counter, &Counter::Take)), 2);
}

}  // namespace
