#pragma once
// Where pointer, key and text events enter the runtime: the front-end (or a test) queues them here from
// any thread and the input module applies them, in order, at the start of the next frame. Positions are
// screen pixels with the origin at the bottom-left. The left button (0) is also touch 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class InputFeed {
public:
    // Mouse buttons 0 (left), 1 (right), 2 (middle) .. 6.
    static void PointerDown(float x, float y, int button = 0);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y, int button = 0);
    // Letting go of everything held (focus lost): buttons and keys go up, touches are cancelled.
    static void ReleaseAll();
    // Keys other than the mouse buttons (those come through PointerDown and PointerUp).
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Typed text, UTF-8.
    static void Text(std::string_view utf8);
    static void Scroll(float dx, float dy);

    // The queued form of the calls above, which the input module applies.
    enum class Kind { Down, Move, Up, ReleaseAll, KeyDown, KeyUp, Text, Scroll };
    struct Event {
        Kind kind;
        float x = 0, y = 0;
        int code = 0;  // button or key code
        std::string text;
    };

private:
    friend class Input;
    static void Push(Event event);
    // Takes the queued events, oldest first.
    static std::vector<Event> Drain();
    static void Clear();
};

}  // namespace engine
