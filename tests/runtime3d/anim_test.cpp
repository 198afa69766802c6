// Animator state machines, parameters, root motion and the legacy clip player.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A one-second clip and a three-state controller are built in code, and every test advances them
// by frames of a fixed length, so each expected position can be worked out from the key frames.
// The clip moves both the child and the animated object itself, which lets root motion be tested
// apart from ordinary tracks. The Animator tests share this setup, while the legacy player gets an
// object of its own and uses just the clip.
class AnimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        raise.SetLength(1);
        // The path must match the child's name. Height runs from 0 to 2 in one second, so 0.25 s
        // gives 0.5.
        raise.tracks().push_back({"Arm", "position", {{0, {0, 0, 0}}, {1, {0, 2, 0}}}});
        // An empty path means the animated object itself, moving 3 along z per second.
        raise.tracks().push_back({"", "position", {{0, {0, 0, 0}}, {1, {0, 0, 3}}}});
        controller.defaultState = "Idle";
        controller.parameters = {{"t_Attack", AnimatorParameterType::Trigger, 0},
                                 {"f_RandomAttack", AnimatorParameterType::Float, 0},
                                 {"isDead", AnimatorParameterType::Bool, 0}};
        controller.states = {{"Idle", nullptr, 1}, {"Attack", &raise, 1}, {"Dead", nullptr, 1}};
        // The last value is the exit time: -1 for none, 1.0 for the clip's end. An empty source
        // state matches any state.
        controller.transitions = {
            {"Idle", "Attack", {{"t_Attack", AnimatorConditionMode::If, 0}}, -1},
            {"Attack", "Idle", {}, 1.0f},
            {"", "Dead", {{"isDead", AnimatorConditionMode::If, 0}}, -1},
        };
        body = GameObject::Create("Body");
        arm = GameObject::Create("Arm", body)->transform();
        animator = body->AddComponent<Animator>();
        animator->SetController(&controller);
    }
    AnimationClip raise;
    AnimatorController controller;
    GameObject* body = nullptr;
    Transform* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimTest, TriggerFiresItsTransitionOnceAndTheClipMovesTheChild) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("t_Attack");
    // This frame takes the transition and its 0.5 s do not count for the clip; the next 0.25 s
    // therefore give a height of 0.5, not 1.5.
    Engine::RunFrames(1, 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet("t_Attack"));
    Engine::RunFrames(1, 0.25f);
    EXPECT_NEAR(arm->localPosition().y, 0.5f, 1e-4f);
    Engine::RunFrames(4, 0.25f);  // exit time reached: back to Idle, not re-entered
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimTest, RootMotionFlagDecidesWhetherTheRootPositionTrackMovesTheObject) {
    animator->Play("Attack");
    Engine::RunFrames(2, 0.25f);
    EXPECT_NEAR(body->transform()->position().z, 0, 1e-4f);
    animator->SetApplyRootMotion(true);
    Engine::RunFrames(1, 0.25f);
    // At 0.75 s the track stands at 2.25. The object takes that full value, not the 0.75 covered
    // since the flag was set.
    EXPECT_NEAR(body->transform()->position().z, 2.25f, 1e-4f);
}

TEST_F(AnimTest, MissingParametersAreLoggedOnceAndIgnored) {
    LogCapture log;
    animator->SetTrigger("t_Win");
    animator->SetTrigger("t_Win");
    animator->SetFloat("f_RandomAttack", 2);
    animator->SetFloat("isDead", 1);  // wrong kind counts as missing
    // One warning for t_Win despite two calls, and one for isDead used as a float.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("f_RandomAttack"), 2);
    EXPECT_FALSE(animator->GetBool("isDead"));
    Engine::RunFrames(1, 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimTest, AnyStateTransitionAndDisabledAnimatorHoldsStill) {
    animator->SetBool("isDead", true);
    Engine::RunFrames(2, 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    animator->Play("Attack");
    // Cleared before another frame runs, otherwise the any-state transition would lead back to
    // Dead.
    animator->SetBool("isDead", false);
    animator->SetEnabled(false);
    Engine::RunFrames(2, 0.25f);
    // Half a second of playing would have raised the arm to 1.
    EXPECT_NEAR(arm->localPosition().y, 0, 1e-4f);
}

TEST_F(AnimTest, LegacyAnimationPlaysItsDefaultClipOnceWhenNotLooping) {
    GameObject* go = GameObject::Create("Prop");
    Transform* child = GameObject::Create("Arm", go)->transform();
    auto* anim = go->AddComponent<Animation>();
    anim->SetPlayAutomatically(false);
    // With no clip set, Play reports failure.
    EXPECT_FALSE(anim->Play());
    anim->SetClip(&raise);
    ASSERT_TRUE(anim->Play());
    Engine::RunFrames(2, 0.25f);
    EXPECT_NEAR(child->localPosition().y, 1.0f, 1e-4f);
    Engine::RunFrames(4, 0.25f);
    EXPECT_FALSE(anim->isPlaying());
    // After 1.5 s in total the clip has stopped, and the child keeps the last key's position.
    EXPECT_NEAR(child->localPosition().y, 2.0f, 1e-4f);
}

}  // namespace
