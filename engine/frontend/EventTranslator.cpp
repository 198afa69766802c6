/*
 * Passes SDL events on to the engine's input and returns what the window loop must handle itself.
 * InputFeed hears of every mapped button and key, the pointer, the wheel and typed text;
 * PointerSource hears only of motion, the wheel and the left button. Pointer positions go through
 * the letter box last set, so it must be current before events are translated. Between events the
 * translator remembers whether it has pressed the primary pointer.
 */
#include "engine/frontend/EventTranslator.h"

#include "engine/input/InputFeed.h"
#include "engine/ui/PointerSource.h"

namespace engine {

KeyCode EventTranslator::MapKey(SDL_Keycode key) {
    // Letters, digits and printable keys share their ASCII codes with KeyCode.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key);
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(key);
    // Function keys are consecutive in SDL and are taken as consecutive in KeyCode too: SDLK_F5 is
    // SDLK_F1 + 4 and becomes KeyCode::F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // SDL places keypad 0 after keypad 9, so only 1 to 9 map by offset and 0 has its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            // Translate drops the keys that end here.
            return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3 while the engine has right before middle, so the
// numbers cannot just be shifted by one: SDL's 3 becomes 1.
int EventTranslator::MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

EventTranslator::Result EventTranslator::Translate(const SDL_Event& event) {
    Result result;
    switch (event.type) {
        case SDL_QUIT:
            result.quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    result.focusChanged = true;
                    result.focused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    result.focusChanged = true;
                    result.focused = false;
                    // Nothing stays held while the window cannot see the button or key go up.
                    InputFeed::ReleaseAll();
                    // The UI pointer needs its own release, and only if it was pressed. Clearing
                    // the flag keeps a late button-up from releasing it again.
                    if (mPrimaryHeld) PointerSource::Release();
                    mPrimaryHeld = false;
                    break;
                // SDL can send both for one resize; the loop then just fits the letter box twice.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    result.resized = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    result.quit = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION: {
            // SDL gives positions in the window; both receivers get the position on the engine's
            // screen.
            const Vector2 p =
                mBox.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            InputFeed::PointerMove(p.x, p.y);
            PointerSource::MoveTo(p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MapButton(event.button.button);
            // A button that MapButton does not know reaches neither receiver.
            if (button < 0) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p =
                mBox.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (down)
                InputFeed::PointerDown(p.x, p.y, button);
            else
                InputFeed::PointerUp(p.x, p.y, button);
            // Only the left button drives the UI pointer. Its release is passed on only after a
            // press seen here, so one that follows a lost focus goes to InputFeed alone.
            if (button == 0) {
                if (down) {
                    PointerSource::Press(p);
                    mPrimaryHeld = true;
                } else if (mPrimaryHeld) {
                    PointerSource::Release(p);
                    mPrimaryHeld = false;
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dx = event.wheel.preciseX, dy = event.wheel.preciseY;
            // With flipped (natural) scrolling SDL reports the opposite sign; turning it back
            // makes -1 arrive as 1, the same as from a normal wheel.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            InputFeed::Scroll(dx, dy);
            PointerSource::Scroll({dx, dy});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated downs; dropping them leaves one KeyDown per press.
            // Repeated characters still arrive as text events.
            if (event.key.repeat) break;
            const KeyCode key = MapKey(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN)
                InputFeed::KeyDown(key);
            else
                InputFeed::KeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8 with the keyboard layout and shift already applied, so it does not
            // depend on MapKey.
            InputFeed::Text(event.text.text);
            break;
        default:
            break;
    }
    return result;
}

}  // namespace engine
