// The state machine: first state current without entry, exit before entry, unknown and repeated ids,
// nested changes (from entry and from exit) and ticks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/FSMSystem.h"
#include "common/GameEnums.h"
#include "support/EngineTest.h"

namespace {

// Exercises the state machine with states that write lines such as "main.enter" to one log and can
// run a function supplied by the test inside each callback. A test registers states under enum
// keys, asks for changes or ticks, and compares the log with the expected order of exits and
// entries. The first state added becomes current at once, so the order of adding matters. This
// enum overlaps SceneState in value, which lets equal numbers from two enums be told apart.
ENGINE_ENUM(TestEnemyState, int, IDLE = 0, MOVE = 1, ATTACK = 2)

class RecordingState : public FSMState {
public:
    RecordingState(FSMSystem* fsm, std::string name, std::vector<std::string>* log)
        : FSMState(fsm), mName(std::move(name)), mLog(log) {}
    void OnEnter() override {
        // The line is logged before the hook runs, here and in the other callbacks, so whatever a
        // nested change logs comes after it.
        mLog->push_back(mName + ".enter");
        if (onEnter) onEnter();
    }
    void Action() override {
        mLog->push_back(mName + ".action");
        if (onAction) onAction();
    }
    void Check() override {
        mLog->push_back(mName + ".check");
        if (onCheck) onCheck();
    }
    void OnExit() override {
        mLog->push_back(mName + ".exit");
        if (onExit) onExit();
    }

    std::function<void()> onEnter, onAction, onCheck, onExit;
    FSMSystem* Machine() const { return m_FSM; }

private:
    std::string mName;
    std::vector<std::string>* mLog;
};

class FSMSystemTest : public EngineTest {
protected:
    // Returns the state so that a test can set its hooks after registering it. With an id already
    // in use the machine refuses the state, but the returned pointer is still valid.
    std::shared_ptr<RecordingState> Add(EnumKey id, const std::string& name) {
        auto state = std::make_shared<RecordingState>(&fsm, name, &log);
        fsm.AddState(id, state);
        return state;
    }
    FSMSystem fsm;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(FSMSystemTest, FirstStateIsCurrentWithoutEntryAndChangeLeavesItFirst) {
    auto start = Add(SceneState::Start, "start");
    Add(SceneState::Main, "main");
    Add(SceneState::Game, "game");
    EXPECT_EQ(fsm.CurrentState(), start.get());
    EXPECT_EQ(fsm.CurrentStateID().As<SceneState>(), SceneState::Start);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(start->Machine(), &fsm);

    fsm.ChangeState(SceneState::Main);
    EXPECT_EQ(log, (Log{"start.exit", "main.enter"}));
    EXPECT_EQ(fsm.CurrentStateID(), EnumKey(SceneState::Main));
}

TEST_F(FSMSystemTest, SameIdDoesNothingAndUnknownIdLogsOneError) {
    Add(SceneState::Start, "start");
    Add(SceneState::Main, "main");
    fsm.ChangeState(SceneState::Main);
    log.clear();

    engine::LogCapture capture;
    // A key built from the bare number 1 equals the key of Main, so this asks for the state that
    // is already current and neither exits nor enters it.
    SceneState again = static_cast<SceneState>(1);
    fsm.ChangeState(again);
    EXPECT_TRUE(log.empty());

    // Game is a proper enumerator but was not added here. The lookup fails before Main is left, so
    // no exit is logged.
    fsm.ChangeState(SceneState::Game);
    EXPECT_TRUE(log.empty());
    // A count of exactly one also shows that the repeated request above logged no error.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("Game", engine::LogLevel::Error));
    EXPECT_EQ(fsm.CurrentStateID(), EnumKey(SceneState::Main));
}

TEST_F(FSMSystemTest, KeysOfDifferentEnumsWithEqualValuesAreDifferent) {
    Add(SceneState::Start, "start");
    Add(SceneState::Main, "main");
    engine::LogCapture capture;
    fsm.ChangeState(TestEnemyState::MOVE);  // value 1, like Main, but not registered
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("MOVE"));
}

TEST_F(FSMSystemTest, DuplicateAddKeepsFirstAndMissingRemoveWarns) {
    auto first = Add(SceneState::Start, "first");
    Add(SceneState::Main, "main");
    engine::LogCapture capture;
    Add(SceneState::Main, "second");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    // The log shows "main.enter" rather than "second.enter", so the state added first still
    // answers for this id.
    fsm.ChangeState(SceneState::Main);
    EXPECT_EQ(log, (Log{"first.exit", "main.enter"}));

    fsm.RemoveState(SceneState::Game);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    // Removing the current state keeps it current.
    fsm.RemoveState(SceneState::Main);
    EXPECT_FALSE(fsm.HasState(SceneState::Main));
    EXPECT_EQ(fsm.CurrentStateID(), EnumKey(SceneState::Main));
    // The machine keeps hold of the removed state, so it can go on using it until the next change.
    EXPECT_NE(fsm.CurrentState(), nullptr);
}

TEST_F(FSMSystemTest, StateThatChangesOnEntryEndsWithTheOtherStateCurrent) {
    Add(SceneState::Start, "start");
    auto main = Add(SceneState::Main, "main");
    Add(SceneState::Game, "game");
    // The request comes from inside Main's entry, so Main is entered and then left in the normal
    // way before Game is entered.
    main->onEnter = [this] { fsm.ChangeState(SceneState::Game); };
    fsm.ChangeState(SceneState::Main);
    EXPECT_EQ(log, (Log{"start.exit", "main.enter", "main.exit", "game.enter"}));
    EXPECT_EQ(fsm.CurrentStateID(), EnumKey(SceneState::Game));
}

TEST_F(FSMSystemTest, UpdateChecksTheStateCurrentAfterActionAndRepeatedRequestsChangeOnce) {
    auto idle = Add(TestEnemyState::IDLE, "idle");
    auto move = Add(TestEnemyState::MOVE, "move");
    // Action runs on idle and switches to move, and Check then runs on the new current state. That
    // is why the log has "move.check" and no "idle.check".
    idle->onAction = [this] { fsm.ChangeState(TestEnemyState::MOVE); };
    fsm.Update();
    EXPECT_EQ(log, (Log{"idle.action", "idle.exit", "move.enter", "move.check"}));

    log.clear();
    // Two requests for the same state give one exit and one entry.
    move->onCheck = [this] {
        fsm.ChangeState(TestEnemyState::IDLE);
        fsm.ChangeState(TestEnemyState::IDLE);
    };
    idle->onAction = nullptr;
    fsm.Update();
    EXPECT_EQ(log, (Log{"move.action", "move.check", "move.exit", "idle.enter"}));
}

TEST_F(FSMSystemTest, AChangeAskedForWhileLeavingRunsAfterTheChangeThatLeaves) {
    auto start = Add(SceneState::Start, "start");
    Add(SceneState::Main, "main");
    Add(SceneState::Game, "game");
    // Start is already being left when it asks for Game. The first change is completed, so Main is
    // entered and left again, and Start's exit runs only once.
    start->onExit = [this] { fsm.ChangeState(SceneState::Game); };
    fsm.ChangeState(SceneState::Main);
    EXPECT_EQ(log, (Log{"start.exit", "main.enter", "main.exit", "game.enter"}));
    EXPECT_EQ(fsm.CurrentStateID(), EnumKey(SceneState::Game));
}
