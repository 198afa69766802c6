/*
 * Forwards the SDK's lines to the engine log and can silence that log by swapping its sink. Error
 * lines skip the isLogEnabled test but still pass through the sink, so they too are dropped while
 * the engine logger is off.
 */
#include "sdk/ORXDebugger.h"

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "sdk/StaticOtherConfig.h"

namespace {
std::mutex gLoggerMutex;
bool gLoggerOff = false;
engine::Log::Sink gSavedSink;
}  // namespace

void ORXDebugger::LogDebug(std::string_view content) {
    if (StaticOtherConfig::isLogEnabled) engine::Log::Info(content);
}

void ORXDebugger::LogWarning(std::string_view content) {
    if (StaticOtherConfig::isLogEnabled) engine::Log::Warning(content);
}

void ORXDebugger::LogError(std::string_view content) {
    std::string line(ErrorPrefix);
    line += content;
    engine::Log::Error(line);
}

void ORXDebugger::SetEngineLogger(bool _logEnable) {
    std::lock_guard lock(gLoggerMutex);
    // The flag makes repeated calls harmless: a second switch-off would otherwise save the empty
    // sink over the real one, and switching on could no longer restore it.
    if (!_logEnable && !gLoggerOff) {
        gSavedSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        gLoggerOff = true;
    } else if (_logEnable && gLoggerOff) {
        engine::Log::SetSink(std::move(gSavedSink));
        gSavedSink = nullptr;
        gLoggerOff = false;
    }
}
