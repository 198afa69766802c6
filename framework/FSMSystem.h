#pragma once
// The game's finite-state machine: states registered under enum values, one current state, exit and
// entry on every change, and a tick that runs the current state's work and transition test. Used for
// the scene states (keyed by SceneState) and for each enemy.
#include <map>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "common/EnumKey.h"
#include "framework/FSMState.h"

class FSMSystem {
public:
    FSMSystem() = default;
    explicit FSMSystem(engine::GameObject* ownerGo) : mOwnerGo(ownerGo) {}
    FSMSystem(const FSMSystem&) = delete;
    FSMSystem& operator=(const FSMSystem&) = delete;

    // The object that owns the machine (empty unless given to the constructor).
    engine::GameObject* OwnerGo() const { return mOwnerGo.get(); }
    // The current state's id and state; empty until the first state is added.
    const EnumKey& CurrentStateID() const { return mCurrentStateID; }
    FSMState* CurrentState() const { return mCurrentState.get(); }

    // Registers `state` under `id`. The first state ever added becomes current without being entered.
    // A second registration of an id is logged and ignored.
    void AddState(EnumKey id, std::shared_ptr<FSMState> state);
    // Unregisters the state of `id` (the current state stays current); an unknown id is logged.
    void RemoveState(EnumKey id);
    // Leaves the current state and enters the state of `id`. The current id does nothing; an unknown id
    // is logged and changes nothing. Asked for from a state's exit, the change runs once the change in
    // progress is over (from an entry or a tick it runs at once).
    void ChangeState(EnumKey id);
    // One tick: Action of the current state, then Check of the state current after it.
    void Update();

    bool HasState(const EnumKey& id) const { return m_StateMap.count(id) > 0; }

private:
    engine::Ref<engine::GameObject> mOwnerGo;
    std::map<EnumKey, std::shared_ptr<FSMState>> m_StateMap;
    EnumKey mCurrentStateID;
    std::shared_ptr<FSMState> mCurrentState;
    // A state is being left; a change asked for meanwhile waits in mPendingStateID.
    bool mLeaving = false;
    std::optional<EnumKey> mPendingStateID;
};
