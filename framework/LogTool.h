#pragma once
// The game's log wrapper: three levels over the engine's log, all switched by `isOpenLog` of the
// ConstConfig asset, which is read on the first call and kept for the run. Only this wrapper's own
// callers are silenced by the switch.
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

class LogTool {
public:
    template <typename T>
    static void Log(const T& msg) {
        Write(engine::LogLevel::Info, msg);
    }
    template <typename T>
    static void LogWarning(const T& msg) {
        Write(engine::LogLevel::Warning, msg);
    }
    template <typename T>
    static void LogError(const T& msg) {
        Write(engine::LogLevel::Error, msg);
    }

    // The switch (reads the asset on first use).
    static bool IsLogOpen();
    // Forgets the switch, so the asset is read again on the next call (the engine's reset does this).
    static void ResetSwitch();

private:
    template <typename T>
    static void Write(engine::LogLevel level, const T& msg) {
        if (!IsLogOpen()) return;
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            engine::Log::Write(level, std::string_view(msg));
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << msg;
            engine::Log::Write(level, out.str());
        }
    }

    static inline bool isLogOpen = true;
    static inline bool isLogConfigLoaded = false;
};
