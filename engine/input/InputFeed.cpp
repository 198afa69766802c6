/*
 * Holds the process-wide event queue between the threads that post input and the frame that
 * applies it. Each public call packs its arguments into an Event and pushes it; Drain and Clear
 * empty the queue, and all three take the same mutex.
 */
#include "engine/input/InputFeed.h"

#include <mutex>

namespace engine {

namespace {
// Both live for the process, so a front-end thread may still post during teardown.
std::mutex& QueueMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
}  // namespace

namespace {
std::vector<InputFeed::Event>& Queue() {
    static auto* queue = new std::vector<InputFeed::Event>();
    return *queue;
}
}  // namespace

void InputFeed::Push(Event event) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(event));
}

// Swapping with an empty vector keeps the lock short: posting threads do not wait while the events
// are applied.
std::vector<InputFeed::Event> InputFeed::Drain() {
    std::lock_guard lock(QueueMutex());
    std::vector<Event> out;
    out.swap(Queue());
    return out;
}

void InputFeed::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

// The braces fill Event in declaration order: kind, x, y, code, text. Reordering its fields would
// break these calls.
void InputFeed::PointerDown(float x, float y, int button) { Push({Kind::Down, x, y, button, {}}); }
void InputFeed::PointerMove(float x, float y) { Push({Kind::Move, x, y, 0, {}}); }
void InputFeed::PointerUp(float x, float y, int button) { Push({Kind::Up, x, y, button, {}}); }
void InputFeed::ReleaseAll() { Push({Kind::ReleaseAll, 0, 0, 0, {}}); }
void InputFeed::KeyDown(KeyCode key) { Push({Kind::KeyDown, 0, 0, static_cast<int>(key), {}}); }
void InputFeed::KeyUp(KeyCode key) { Push({Kind::KeyUp, 0, 0, static_cast<int>(key), {}}); }
void InputFeed::Text(std::string_view utf8) {
    // The view is copied into a string, since the caller's buffer may be gone by the time the
    // event is applied.
    if (!utf8.empty()) Push({Kind::Text, 0, 0, 0, std::string(utf8)});
}
void InputFeed::Scroll(float dx, float dy) { Push({Kind::Scroll, dx, dy, 0, {}}); }

}  // namespace engine
