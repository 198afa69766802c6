// Animated level objects played in their levels: level 4's door opens passable and its animator closes it
// on the line (then its collider turns solid); level 5's exit portal plays its clip when the ball goes in.
#include <gtest/gtest.h>

#include "LinesFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "lines/AnimatorPlay.h"
#include "lines/Portal.h"

namespace {

// Compares a level object's state before and after a single stroke, with time advanced only by the
// inherited fixed-step loop. Each test enters its level, finds nodes by path under the current
// level instance, checks their rest state, draws, and then steps frames until the animation has
// had its effect. Rest values must be read before the stroke, since the clips change the same
// transforms.
class LevelAnimationTest : public LinesTest {
protected:
    static engine::GameObject* InLevel(std::string_view path) {
        engine::GameObject* level = BasicLevelLogic::Instance()->levelInstance.get();
        engine::Transform* t = level ? level->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(LevelAnimationTest, TheDoorsAnimatorClosesItOnTheLine) {
    EnterLevel(4, 6);
    // A failed ASSERT inside EnterLevel returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    engine::GameObject* door = InLevel("Door");
    ASSERT_NE(door, nullptr);
    AnimatorPlay* play = door->GetComponent<AnimatorPlay>();
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->animator(), nullptr);
    engine::Transform* panel = door->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(play->animator()->currentStateName(), "Open");
    EXPECT_NEAR(panel->localScale().y, 0.2f, 1e-3f);
    EXPECT_TRUE(door->GetComponent<engine::BoxCollider2D>()->isTrigger());

    Stroke({{-1.0f, 4.0f}, {0.0f, 0.0f}});
    ASSERT_EQ(mEndDrags, 1);
    Frame();
    EXPECT_EQ(play->animator()->currentStateName(), "Closed");
    // The state name changes within a frame, but the panel's scale needs the clip's time: 0.6 s is
    // 30 steps of 0.02 s.
    Run(0.6f);
    EXPECT_NEAR(panel->localScale().y, 1.0f, 1e-3f) << "the close clip ran to its end";
    EXPECT_FALSE(door->GetComponent<engine::BoxCollider2D>()->isTrigger());
}

TEST_F(LevelAnimationTest, TheExitPortalPlaysItsClipWhenTheBallGoesIn) {
    EnterLevel(5, 6);
    if (HasFatalFailure()) return;
    Portal* exit = InLevel("PortalOut")->GetComponent<Portal>();
    ASSERT_NE(exit, nullptr);
    engine::Animation* animation = exit->mAnimation.get();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->isPlaying());
    const engine::Vector3 restScale = animation->transform()->localScale();

    Stroke({{-4.2f, -3.0f}, {-2.8f, -3.0f}});
    float largest = restScale.x;
    // The scale is sampled every frame until the clip is first seen playing, then once more 0.3 s
    // later. The larger sample must exceed the rest scale by over 20%, so a rest scale of 1 would
    // need more than 1.2.
    ASSERT_TRUE(RunUntil([&] {
        largest = std::max(largest, animation->transform()->localScale().x);
        return animation->isPlaying();
    }, 8.0f)) << "nothing went through the portal";
    Run(0.3f);
    largest = std::max(largest, animation->transform()->localScale().x);
    EXPECT_GT(largest, restScale.x * 1.2f) << "the pulse clip scaled the ring";
    ASSERT_TRUE(RunToVerdict());
    EXPECT_EQ(mWins, 1);
}

}  // namespace
