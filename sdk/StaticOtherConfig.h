#pragma once
// Switches of the SDK bridge set at start-up: whether the SDK's debug and warning lines are written, and
// the levels at which the SDK manager's review check asks for a review.
#include <atomic>

class StaticOtherConfig {
public:
    // Read by the debug logger on any thread (Java reports log too), so it is atomic.
    static inline std::atomic<bool> isLogEnabled{true};
    static inline int reviewLevelFirstLogin = -1;
    static inline int reviewLevelLaterLogin = -1;

    // Back to the start-up values (the engine's reset calls this).
    static void Reset();
};
