#pragma once
// Records what the game's start-up did and when (seconds of unscaled time since Start): the SDK start
// request, the loading screen shown, filled, over and closed, every scene loaded, every form shown and
// closed, and every scene state entered. Scene loads are heard as they happen; the rest is looked at once
// per frame, at the end of the frame, so those times have the resolution of a frame. Print writes the
// record as a table (headless runs of the game print it at the end).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class StartupTimeline {
public:
    enum class EventType {
        SdkStartRequested,
        LoadingShown,
        LoadingFilled,
        LoadingOver,
        LoadingClosed,
        SceneLoaded,
        FormShown,
        FormClosed,
        StateEntered,
    };
    struct Entry {
        double time = 0;  // seconds since Start
        EventType type = EventType::SdkStartRequested;
        std::string detail;  // scene, form or state name; empty for the others
    };

    // Most entries kept; later events are dropped (a long run keeps showing forms).
    static constexpr size_t MaxEntries = 1000;

    // How long a record runs: until Stop (or the engine's reset), or until the start-up is over (the
    // loading is over, a state after Start is current and the transition form is closed), after which
    // the frames pay nothing for it.
    enum class Until { Stopped, StartUpOver };

    // Starts a new record (the old one is dropped); time 0 is now. The engine's reset stops recording.
    static void Start(Until until = Until::Stopped);
    static void Stop();
    static bool IsRecording();

    static const std::vector<Entry>& Entries();
    // The first entry of `type` (and of `detail`, when given), or nullptr.
    static const Entry* Find(EventType type, std::string_view detail = {});
    static std::string_view TypeName(EventType type);
    // The record as text, one line per entry.
    static std::string Text();
    static void Print(std::FILE* out);
};
