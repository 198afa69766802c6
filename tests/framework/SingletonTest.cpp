// Component singletons are found in the loaded scenes, never made, and forgotten once destroyed; plain
// singletons are made once, also when first asked from two threads.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/ComponentSingleton.h"
#include "framework/Singleton.h"
#include "support/EngineTest.h"

namespace {

class Controller : public ComponentSingleton<Controller> {
    ENGINE_TYPE(Controller, engine::Behaviour)
};
ENGINE_REGISTER_TYPE(Controller) {}

std::atomic<int> gMade{0};
class Agent : public Singleton<Agent> {
public:
    Agent() { ++gMade; }
};

using SingletonTest = EngineTest;

}  // namespace

TEST_F(SingletonTest, ComponentSingletonFindsNeverCreatesAndForgetsDestroyed) {
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0u);  // nothing was made

    engine::GameObject* root = engine::GameObject::Create("App");
    engine::GameObject* child = engine::GameObject::Create("Child", root);
    auto* first = child->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), first);
    EXPECT_EQ(Controller::Instance(), first);

    engine::Object::Destroy(root);
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(Controller::Instance(), nullptr);

    // An inactive one is not found; a new active one in the persistent scene is.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Controller>();
    hidden->SetActive(false);
    EXPECT_EQ(Controller::Instance(), nullptr);
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    engine::DontDestroyOnLoad(kept);
    auto* second = kept->AddComponent<Controller>();
    EXPECT_EQ(Controller::Instance(), second);
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAcrossThreads) {
    std::vector<std::thread> threads;
    std::vector<Agent*> seen(8);
    std::latch go(static_cast<std::ptrdiff_t>(seen.size()));
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, &go, i] {
            go.arrive_and_wait();  // all ask at once
            seen[i] = Agent::Instance();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(gMade.load(), 1);
    for (Agent* a : seen) EXPECT_EQ(a, seen[0]);
    EXPECT_EQ(Agent::Instance(), seen[0]);
}
