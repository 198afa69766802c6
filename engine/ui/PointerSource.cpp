/*
 * Gathers pointer events into one shared frame that Consume hands over, clearing the one-shot
 * flags and scroll while position, held and present carry on.
 */
#include "engine/ui/PointerSource.h"

namespace engine {

void PointerSource::MoveTo(Vector2 position) {
    sFed = true;
    sFrame.present = true;
    sFrame.position = position;
}

void PointerSource::Press(Vector2 position) {
    sFed = true;
    sFrame.present = true;
    sFrame.position = position;
    // A repeated press while held only moves the pointer; it is not a new press.
    if (!sFrame.held) sFrame.pressed = true;
    sFrame.held = true;
}

void PointerSource::Release(Vector2 position) {
    sFed = true;
    sFrame.present = true;
    sFrame.position = position;
    Release();
}

void PointerSource::Release() {
    sFed = true;
    if (sFrame.held) sFrame.released = true;
    sFrame.held = false;
}

void PointerSource::Tap(Vector2 position) {
    // From an unheld pointer this leaves pressed and released both true and held false.
    Press(position);
    Release(position);
}

void PointerSource::Scroll(Vector2 delta) {
    sFed = true;
    sFrame.scrollDelta += delta;
}

PointerFrame PointerSource::Consume() {
    PointerFrame out = sFrame;
    sFrame.pressed = false;
    sFrame.released = false;
    sFrame.scrollDelta = {};
    return out;
}

void PointerSource::Reset() {
    sFrame = PointerFrame{};
    sFed = false;
}

}  // namespace engine
