#pragma once
// Thread CPU time spent inside the third-party libraries' step calls (Bullet's world step, Detour's
// crowd update, Box2D's world step), summed while counting is on. Benchmarks switch it on and read it
// around a frame to compare the frame with the library work done inside that same frame. Off (the
// default) a scope costs one branch.
#include <cstdint>

namespace engine {

enum class Library { Bullet, Detour, Box2D };

class LibraryTime {
public:
    static constexpr int kLibraries = 3;

    static void SetCounting(bool on) { sCounting = on; }
    static bool counting() { return sCounting; }
    // Nanoseconds and calls counted for `library` since the last Clear.
    static int64_t Nanoseconds(Library library) { return sNanoseconds[Index(library)]; }
    static int64_t Calls(Library library) { return sCalls[Index(library)]; }
    static int64_t TotalNanoseconds();
    static void Clear();
    // This thread's CPU time in nanoseconds.
    static int64_t ThreadCpuNow();

    // Counts the time from its construction to its end against `library`.
    class Scope {
    public:
        explicit Scope(Library library) : mLibrary(library), mStart(sCounting ? ThreadCpuNow() : -1) {}
        ~Scope() {
            if (mStart < 0) return;
            sNanoseconds[Index(mLibrary)] += ThreadCpuNow() - mStart;
            ++sCalls[Index(mLibrary)];
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Library mLibrary;
        int64_t mStart;
    };

private:
    static int Index(Library library) { return static_cast<int>(library); }
    static inline bool sCounting = false;
    static inline int64_t sNanoseconds[kLibraries] = {};
    static inline int64_t sCalls[kLibraries] = {};
};

}  // namespace engine
