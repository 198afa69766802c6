#pragma once
// A state of an FSMSystem: entry and exit steps, and the work and the transition test of one tick.
class FSMSystem;

class FSMState {
public:
    explicit FSMState(FSMSystem* fsm) : m_FSM(fsm) {}
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The state becomes current.
    virtual void OnEnter() = 0;
    // The state's work for one tick.
    virtual void Action() = 0;
    // The state's transition test for one tick.
    virtual void Check() = 0;
    // The state stops being current.
    virtual void OnExit() = 0;

protected:
    // The machine the state belongs to.
    FSMSystem* m_FSM;
};
