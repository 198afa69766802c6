#pragma once
// The behaviours whose hook one frame phase calls (Start, FixedUpdate, Update or LateUpdate), in the order
// they were enlisted. Each behaviour knows its slot in the list; leaving leaves a hole, filled in by
// Compact at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class FrameList {
public:
    // `slot`: the member of Behaviour that holds its index in this list (-1 when not listed).
    explicit FrameList(int Behaviour::*slot) : mSlot(slot) {}

    void Enlist(Behaviour* b);
    void Delist(Behaviour* b);
    // Calls `hook` on every listed behaviour, logging what escapes it. Behaviours enlisted during the pass
    // run from the next frame on; one that left earlier in the pass and came back before its turn keeps
    // its place and runs.
    void Run(void (Behaviour::*hook)());
    // Removes the holes (not while running).
    void Compact();
    void Clear();

    // Direct walk for the start pass, which empties the list as it goes.
    std::vector<Behaviour*>& items() { return mItems; }

private:
    int Behaviour::*mSlot;
    std::vector<Behaviour*> mItems;
    bool mHoles = false;
    // While running: the position reached, and the slots ahead of it that behaviours left during the pass
    // (by instance id, since a new behaviour may reuse a freed address).
    bool mRunning = false;
    size_t mCursor = 0;
    std::vector<std::pair<int64_t, size_t>> mVacated;
};

}  // namespace engine
