#pragma once
// The SDK bridge's log: debug and warning lines only while StaticOtherConfig::isLogEnabled is set, error
// lines always. Safe to call from any thread.
#include <string_view>

class ORXDebugger {
public:
    static constexpr std::string_view ErrorPrefix = "[ORXSDK] ";

    static void LogDebug(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    // Switches the engine's whole log off (every line dropped) or back on.
    static void SetEngineLogger(bool _logEnable);
};
