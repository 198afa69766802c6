#include "framework/FSMSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "common/GameConst.h"
#include "framework/Utilities.h"

void FSMSystem::AddState(EnumKey id, std::shared_ptr<FSMState> state) {
    if (!state) {
        engine::Log::Error(Utilities::FormatText(GameConst::FSMEmptyStateText, id.Name()));
        return;
    }
    if (!mCurrentState) {
        mCurrentStateID = id;
        mCurrentState = state;
    }
    if (m_StateMap.count(id)) {
        engine::Log::Error(Utilities::FormatText(GameConst::FSMDuplicateStateText, id.Name()));
        return;
    }
    m_StateMap.emplace(id, std::move(state));
}

void FSMSystem::RemoveState(EnumKey id) {
    if (m_StateMap.erase(id) == 0)
        engine::Log::Warning(Utilities::FormatText(GameConst::FSMMissingStateText, id.Name()));
}

void FSMSystem::ChangeState(EnumKey id) {
    // Asked for while the current state is being left: the current id is still the old one, so running
    // it now would leave that state again without end. It runs once this change is over.
    if (mLeaving) {
        mPendingStateID = std::move(id);
        return;
    }
    if (mCurrentState && id == mCurrentStateID) return;
    auto it = m_StateMap.find(id);
    if (it == m_StateMap.end()) {
        engine::Log::Error(Utilities::FormatText(GameConst::FSMUnknownStateText, id.Name()));
        return;
    }
    // Held for the whole change: a state may remove itself or others while leaving or entering.
    std::shared_ptr<FSMState> next = it->second;
    if (std::shared_ptr<FSMState> old = mCurrentState) {
        mLeaving = true;
        old->OnExit();
        mLeaving = false;
    }
    std::optional<EnumKey> pending = std::exchange(mPendingStateID, std::nullopt);
    mCurrentStateID = id;
    mCurrentState = next;
    next->OnEnter();
    if (pending) ChangeState(std::move(*pending));
}

void FSMSystem::Update() {
    if (std::shared_ptr<FSMState> state = mCurrentState) state->Action();
    if (std::shared_ptr<FSMState> state = mCurrentState) state->Check();
}
