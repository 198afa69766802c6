/*
 * Keeps an ordered list of behaviours whose hooks may join or leave it in the middle of a pass.
 * Enlist and Delist keep each behaviour's slot equal to its index, and Delist blanks the entry
 * instead of erasing it, so Run can walk by index. Compact renumbers the slots later.
 */
#include "engine/core/FrameList.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void FrameList::Enlist(Behaviour* b) {
    if (b->*mSlot >= 0) return;
    if (mRunning) {
        const int64_t id = b->GetInstanceID();
        auto it = std::find_if(mVacated.begin(), mVacated.end(), [id](const auto& v) { return v.first == id; });
        if (it != mVacated.end()) {
            const size_t at = it->second;
            mVacated.erase(it);
            if (at < mItems.size() && !mItems[at]) {
                mItems[at] = b;
                b->*mSlot = static_cast<int>(at);
                return;
            }
        }
    }
    b->*mSlot = static_cast<int>(mItems.size());
    mItems.push_back(b);
}

void FrameList::Delist(Behaviour* b) {
    const int index = b->*mSlot;
    if (index < 0) return;
    b->*mSlot = -1;
    const auto at = static_cast<size_t>(index);
    // Clear leaves the behaviours' slots untouched, so an old index may lie past the end or belong
    // to another behaviour.
    if (at >= mItems.size() || mItems[at] != b) return;
    mItems[at] = nullptr;
    mHoles = true;
    // With the cursor at 2, a behaviour leaving slot 5 can reclaim it and still run; one leaving
    // slot 1 is appended.
    if (mRunning && at > mCursor) mVacated.emplace_back(b->GetInstanceID(), at);
}

void FrameList::Run(void (Behaviour::*hook)()) {
    // Entries that hooks append land at n or beyond, outside this pass.
    const size_t n = mItems.size();
    mRunning = true;
    for (size_t i = 0; i < n && i < mItems.size(); ++i) {
        mCursor = i;
        Behaviour* b = mItems[i];
        if (!b) continue;
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed: ", e.what());
        } catch (...) {
            Log::Format(LogLevel::Error, "frame hook of ", b->name(), " failed");
        }
    }
    mRunning = false;
    mVacated.clear();
}

void FrameList::Compact() {
    if (!mHoles || mRunning) return;
    size_t out = 0;
    for (Behaviour* b : mItems) {
        if (!b) continue;
        // out never passes the read position, so compacting in place loses nothing.
        b->*mSlot = static_cast<int>(out);
        mItems[out++] = b;
    }
    mItems.resize(out);
    mHoles = false;
}

void FrameList::Clear() {
    mItems.clear();
    mHoles = false;
    mVacated.clear();
}

}  // namespace engine
