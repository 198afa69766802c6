/*
 * Sends each log line to the installed sink or, when there is none, to stderr after a level check.
 * One mutex guards the sink and the default output. LogCapture builds on SetSink: it installs a
 * sink that stores lines and puts the previous one back when destroyed, so nested captures must
 * end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel gMinimum = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(LogMutex());
        // The sink is copied under the lock but called outside it, so a sink may itself log or
        // replace the sink without deadlocking on this mutex.
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    // The minimum level applies only to the default output; an installed sink receives every
    // level.
    if (level < gMinimum) return;
    std::lock_guard lock(LogMutex());
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { gMinimum = level; }

LogCapture::LogCapture() {
    mPrevious = Log::SetSink([this](LogLevel level, std::string_view text) {
        static std::mutex captureMutex;
        std::lock_guard lock(captureMutex);
        mLines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

bool LogCapture::Contains(std::string_view fragment, LogLevel atLeast) const {
    for (const auto& line : mLines)
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : mLines) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
