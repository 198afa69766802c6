/*
 * Sums and clears the counters that Scope fills, and reads the calling thread's CPU clock.
 */
#include "engine/core/LibraryTime.h"

#include <ctime>

namespace engine {

int64_t LibraryTime::TotalNanoseconds() {
    int64_t total = 0;
    for (int64_t ns : sNanoseconds) total += ns;
    return total;
}

void LibraryTime::Clear() {
    for (int i = 0; i < kLibraries; ++i) {
        sNanoseconds[i] = 0;
        sCalls[i] = 0;
    }
}

int64_t LibraryTime::ThreadCpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // The cast keeps the product in 64 bits: 2 s and 5 ns give 2000000005.
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

}  // namespace engine
