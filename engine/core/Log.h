#pragma once
// The runtime's log: three levels over one replaceable sink.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Concatenates its arguments with operator<< (C locale) and logs the result.
    template <typename... Args>
    static void Format(LogLevel level, const Args&... args) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        (out << ... << args);
        Write(level, out.str());
    }

    // Replaces the sink; an empty sink restores the default (stderr). Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lowest level written by the default sink.
    static void SetMinimumLevel(LogLevel level);
};

// Captures every log line while alive; used by tests to assert on logged errors.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return mLines; }
    bool Contains(std::string_view fragment, LogLevel atLeast = LogLevel::Info) const;
    int Count(LogLevel level) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<Line> mLines;
    Log::Sink mPrevious;
};

}  // namespace engine
