/*
 * Holds the development connection's settings, log timeline and frame pacing in one shared State.
 * Enable checks and stores the address, then puts its own sink in front of the existing log sink:
 * lines starting with "MMO" are copied for TimelineText, and every line is still passed on.
 * PaceFrame uses the same state to hold the game to the wall clock and does nothing until Enable
 * has succeeded.
 */
#include "rewards/MMODevelopmentService.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"

namespace {
struct State {
    bool enabled = false;
    std::string url;
    std::vector<std::string> lines;
    bool paceStarted = false;
    std::chrono::steady_clock::time_point paceStart;
    double paceGameStart = 0;
    engine::Log::Sink previous;
};
State& S() {
    static State state;
    return state;
}
// Bounds the timeline's memory; lines past the limit are still passed on, just not kept.
constexpr size_t kMaxLines = 2000;
}  // namespace

bool MMODevelopmentService::Enable(std::string url, std::string& error) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        error = "the reward service address must start with http:// or https://";
        return false;
    }
    if (!url.ends_with('/')) url += '/';
    State& s = S();
    s.enabled = true;
    s.url = std::move(url);
    s.previous = engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        State& st = S();
        if (text.starts_with("MMO") && st.lines.size() < kMaxLines) {
            char time[32];
            std::snprintf(time, sizeof time, "%8.3f  ", engine::Time::unscaledTimeAsDouble());
            st.lines.push_back(time + std::string(level == engine::LogLevel::Error ? "error  " : "       ") +
                               std::string(text));
        }
        if (st.previous)
            st.previous(level, text);
        else
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    // Logged once the sink is in place, so the timeline includes this line.
    engine::Log::Info("MMODevelopmentService: reward service at " + engine::HttpRequest::RedactedUrl(s.url));
    return true;
}

bool MMODevelopmentService::IsEnabled() { return S().enabled; }
const std::string& MMODevelopmentService::ServerUrl() { return S().url; }

void MMODevelopmentService::PaceFrame() {
    State& s = S();
    if (!s.enabled) return;
    const double game = engine::Time::unscaledTimeAsDouble();
    const auto now = std::chrono::steady_clock::now();
    // The first call only sets the two starting points and never sleeps.
    if (!s.paceStarted) {
        s.paceStarted = true;
        s.paceStart = now;
        s.paceGameStart = game;
        return;
    }
    const double wall = std::chrono::duration<double>(now - s.paceStart).count();
    // Measured from the start, not per frame, so small sleep errors do not add up: 2.0 s of game
    // time against 1.5 s of wall time sleeps 0.5 s.
    const double ahead = (game - s.paceGameStart) - wall;
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
}

std::string MMODevelopmentService::TimelineText() {
    std::string out = "reward module timeline (s):\n";
    for (const auto& line : S().lines) out += line + "\n";
    return out;
}
