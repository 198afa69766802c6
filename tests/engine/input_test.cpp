// Input on the frame loop: fed events show in the next frame; buttons and keys read down and up for
// exactly one frame; the left button is touch 0 with its phases; typed text lasts one frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Length of one frame in seconds. The tests count frames, so no expectation depends on elapsed
// time.
constexpr float kStep = 0.02f;

using InputTest = EngineTest;

// Follows one press through four ticks: the down edge, holding, the up edge, then nothing. The
// feed calls only queue events, and Tick is what moves them into the state that Input reports.
TEST_F(InputTest, ButtonDownAndUpLastExactlyOneFrame) {
    InputFeed::PointerDown(100, 200);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "queued until the next frame";
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The left button also reads as the key Mouse0, which is why it counts for anyKeyDown and
    // anyKey as well.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Engine::Tick(kStep);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // This second frame tells the two apart: anyKeyDown reports only the edge, anyKey reports
    // holding.
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::anyKey());
    InputFeed::PointerUp(110, 190);
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Engine::Tick(kStep);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A button number out of range reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButtonDown(99));
}

// Plays a press, a drag, a pause and a release. Each row's events are fed before one tick, and the
// touch lives on from row to row, so the order of the rows matters.
TEST_F(InputTest, PointerSequenceGivesTouchPhases) {
    struct Frame {
        std::vector<std::pair<char, Vector2>> events;  // 'd'own, 'm'ove, 'u'p
        int touchCount;
        // Not compared when touchCount is 0, so the value in the last row has no meaning.
        TouchPhase phase;
        Vector2 position;
        // Measured from the position in the previous frame, not from the previous event: from (10,
        // 10), moves to (12, 11) and (15, 12) in one frame give (5, 2).
        Vector2 delta;
    };
    const Frame frames[] = {
        {{{'d', {10, 10}}}, 1, TouchPhase::Began, {10, 10}, {0, 0}},
        {{{'m', {12, 11}}, {'m', {15, 12}}}, 1, TouchPhase::Moved, {15, 12}, {5, 2}},
        {{}, 1, TouchPhase::Stationary, {15, 12}, {0, 0}},
        {{{'m', {15, 12}}}, 1, TouchPhase::Stationary, {15, 12}, {0, 0}},  // no real movement
        {{{'u', {18, 12}}}, 1, TouchPhase::Ended, {18, 12}, {3, 0}},
        {{}, 0, TouchPhase::Began, {}, {}},
    };
    int index = 0;
    for (const Frame& f : frames) {
        for (const auto& [kind, p] : f.events) {
            if (kind == 'd') InputFeed::PointerDown(p.x, p.y);
            if (kind == 'm') InputFeed::PointerMove(p.x, p.y);
            if (kind == 'u') InputFeed::PointerUp(p.x, p.y);
        }
        Engine::Tick(kStep);
        // Stops the test on a wrong count, before GetTouch is asked for a touch that does not
        // exist.
        ASSERT_EQ(Input::touchCount(), f.touchCount) << "frame " << index;
        if (f.touchCount) {
            Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 0);
            EXPECT_EQ(t.phase, f.phase) << "frame " << index;
            EXPECT_EQ(t.position, f.position) << "frame " << index;
            EXPECT_EQ(t.deltaPosition, f.delta) << "frame " << index;
            EXPECT_EQ(Input::touches().size(), 1u);
        }
        ++index;
    }
    LogCapture log;
    // The last row left no touch, so this asks for a missing index: it logs an error and still
    // returns a Touch that can be read.
    Touch none = Input::GetTouch(0);
    EXPECT_EQ(none.fingerId, 0);
    EXPECT_TRUE(log.Contains("no touch 0", LogLevel::Error));
}

// Both button edges show in the same frame, but a touch has a single phase per frame. Began is
// therefore reported first and Ended waits for the next tick, so that neither is lost.
TEST_F(InputTest, TapWithinOneFrameBeginsThenEndsNextFrame) {
    InputFeed::PointerDown(50, 60);
    InputFeed::PointerUp(50, 60);
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Engine::Tick(kStep);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::Tick(kStep);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, OtherButtonsMakeNoTouches) {
    // The third argument is the button number; where the other tests leave it out, button 0 is
    // pressed.
    InputFeed::PointerDown(5, 5, 1);
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysAndTypedText) {
    InputFeed::KeyDown(KeyCode::F);
    // The two escaped bytes are one character, é, in UTF-8, so text of more than one byte has to
    // come through whole.
    InputFeed::Text("h\xC3\xA9");
    // Backspace also adds "\b" to the typed text, in the order of the events, so it ends up after
    // the é.
    InputFeed::KeyDown(KeyCode::Backspace);
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9\b");
    EXPECT_EQ(static_cast<int>(KeyCode::F), 102) << "letters carry their ASCII codes";

    InputFeed::KeyDown(KeyCode::F);  // key repeat while held
    InputFeed::KeyUp(KeyCode::Backspace);
    Engine::Tick(kStep);
    // F was already held, so the repeated KeyDown gives no second down edge.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    EXPECT_EQ(Input::inputString(), "");

    InputFeed::KeyUp(KeyCode::F);
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    InputFeed::PointerDown(1, 1);
    InputFeed::KeyDown(KeyCode::Space);
    Engine::Tick(kStep);
    // Queued like other events, so the releases show only after the next tick.
    InputFeed::ReleaseAll();
    Engine::Tick(kStep);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled instead of Ended lets a reader tell a forced release from a finger that was really
    // lifted. The touch still lasts one frame and is gone after the next tick.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Engine::Tick(kStep);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ResetForgetsHeldStateAndQueuedEvents) {
    InputFeed::PointerDown(1, 1);
    Engine::Tick(kStep);
    // Left in the queue on purpose: the pointer press has already become held state, while this
    // key is still pending, so Reset has one of each to forget.
    InputFeed::KeyDown(KeyCode::Escape);
    Engine::Reset();
    Engine::Tick(kStep);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3::zero());
}

}  // namespace
