#pragma once
// The development road to the reward service (the game's `--rewards URL` option): the module stays on
// whatever the start-up hand-shake says, talks to the service at the URL, treats the player as one of its
// audience, and paces the frames to real time (a headless run steps faster than the clock, and the service
// answers in wall-clock time). It also keeps a timeline of the module's log lines (steps and each request's
// outcome) for the end of a headless run. Off unless Enable is called: then nothing is ever sent.
#include <string>

class MMODevelopmentService {
public:
    // False (with the reason) unless `url` is an http:// or https:// address; a missing final '/' is added.
    static bool Enable(std::string url, std::string& error);
    static bool IsEnabled();
    static const std::string& ServerUrl();

    // Sleeps as long as the game's unscaled time runs ahead of the wall clock (once per frame).
    static void PaceFrame();
    // The module's log lines since Enable, one per line with its time.
    static std::string TimelineText();
};
