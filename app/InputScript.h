#pragma once
// Timed pointer and key events read from a text file and fed, at their times, through the same input
// path as the mouse and keyboard. One event a line: `T down X Y`, `T move X Y`, `T up X Y` or `T key NAME`,
// with T in seconds of running time and X, Y in pixels of the 540 x 960 portrait canvas, origin top-left.
// Blank lines and lines starting with # are skipped.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

class InputScript {
public:
    static constexpr float CanvasWidth = 540;
    static constexpr float CanvasHeight = 960;
    // Largest script file Load reads.
    static constexpr size_t MaxFileBytes = 4u * 1024u * 1024u;

    struct Event {
        enum class Kind { Down, Move, Up, Key };
        float time = 0;
        Kind kind = Kind::Down;
        float x = 0, y = 0;
        engine::KeyCode key = engine::KeyCode::None;
    };

    // Parses script text; on a malformed line returns false and sets `error` to a message naming the
    // source and the line.
    static bool Parse(const std::string& text, const std::string& source, std::vector<Event>& out, std::string& error);
    // Reads and parses a script file: a regular file of at most MaxFileBytes, else false with the reason.
    static bool Load(const std::string& path, std::vector<Event>& out, std::string& error);
    // Feeds `events` into the frame loop from its next frame on.
    static void Install(std::vector<Event> events);
};
