#pragma once
// Completion of a request that finishes on a later frame (a scene load).
#include "engine/core/Delegate.h"

namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return mDone; }
    float progress() const { return mDone ? 1.0f : 0.0f; }
    Action<> completed;
    void Complete() {
        mDone = true;
        completed.Invoke();
    }

private:
    bool mDone = false;
};

}  // namespace engine
