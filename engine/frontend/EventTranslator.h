#pragma once
// Turns SDL events into the engine's input: mouse buttons and motion (the left button is the primary
// pointer of the UI event system and touch 0 of the input module), wheel, keys mapped to KeyCode, typed
// text; and reports what the window loop must act on (quit, focus, resize). The window loop and the
// tests feed it the same events.
#include <SDL.h>

#include "engine/frontend/LetterBox.h"
#include "engine/input/KeyCode.h"

namespace engine {

class EventTranslator {
public:
    struct Result {
        bool quit = false;
        bool focusChanged = false;
        bool focused = true;  // the new focus when focusChanged
        bool resized = false;
    };

    // Where the picture sits in the window, for mapping pointer positions.
    void SetLetterBox(const LetterBox& box) { mBox = box; }
    const LetterBox& letterBox() const { return mBox; }
    Result Translate(const SDL_Event& event);
    // Forgets held buttons (a new session).
    void Reset() { mPrimaryHeld = false; }

    // The engine's key for an SDL key; KeyCode::None for keys the engine does not know.
    static KeyCode MapKey(SDL_Keycode key);
    // The engine's mouse button (0 left, 1 right, 2 middle, 3.. extra) for an SDL button; -1 if none.
    static int MapButton(Uint8 button);

private:
    LetterBox mBox;
    bool mPrimaryHeld = false;
};

}  // namespace engine
