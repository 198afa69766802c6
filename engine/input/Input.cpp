/*
 * Turns queued input events into one frame's pointer, touch and key state. A registered engine
 * system calls BeginFrame, which clears the per-frame flags, ages the touches, runs the drained
 * events through Apply and then copies the touches into the list that game code reads. Held
 * buttons and keys persist between frames, while down and up flags, text and scroll last for one.
 * The state itself has no lock; events from other threads reach it through the InputFeed queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"

namespace engine {

namespace {

constexpr int kButtons = 7;

// A touch plus the bookkeeping that game code does not see; only the inner Touch is copied out by
// BeginFrame.
struct TouchState {
    Touch touch;
    bool endPending = false;  // released in the frame it began: reported Ended next frame
    bool changed = false;     // began, moved or ended this frame
};

struct State {
    Vector3 mouse;
    Vector2 scroll;
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    std::set<int> keysHeld, keysDown, keysUp;
    bool anyDown = false;
    std::string text;
    std::vector<TouchState> touchStates;
    std::vector<Touch> touches;  // what touches() reports for the frame
    float sinceTouchChange = 0;
};

State& S() {
    static auto* state = new State();  // lives for the process
    return *state;
}

// Buttons are also tracked as keys, so GetKey, anyKey and anyKeyDown cover them. This needs the
// key codes from Mouse0 on to be consecutive.
int MouseKey(int button) { return static_cast<int>(KeyCode::Mouse0) + button; }

TouchState* FindTouch(int fingerId) {
    for (auto& t : S().touchStates)
        if (t.touch.fingerId == fingerId) return &t;
    return nullptr;
}

// A key already in keysHeld changes nothing, so a repeated KeyDown does not read as a new press.
void Press(int key) {
    State& s = S();
    if (!s.keysHeld.insert(key).second) return;  // key repeat
    s.keysDown.insert(key);
    s.anyDown = true;
}

void Release(int key) {
    State& s = S();
    if (s.keysHeld.erase(key) == 0) return;
    s.keysUp.insert(key);
}

// Several moves in one frame add up: from x 10 to 14 and then 15 gives a delta of 5. A touch that
// began this frame takes the new position but stays Began with a zero delta.
void MoveTouch(TouchState& t, Vector2 p) {
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) return;
    if (p == t.touch.position) return;
    if (t.touch.phase != TouchPhase::Began) {
        t.touch.deltaPosition += p - t.touch.position;
        t.touch.phase = TouchPhase::Moved;
    }
    t.touch.position = p;
    t.changed = true;
}

void Apply(const InputFeed::Event& e);

}  // namespace

// Applies queued input first in every frame and forgets it all when the engine resets.
class InputSystem : public EngineSystem {
public:
    void OnInput() override { Input::BeginFrame(); }
    void OnReset() override { Input::Reset(); }
    int Order() const override { return -1000000; }
};

namespace {
// Runs during static initialisation, which registers the system without any explicit call.
const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<InputSystem>());
    return true;
}();
}  // namespace

void Input::BeginFrame() {
    State& s = S();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.keysDown.clear();
    s.keysUp.clear();
    s.anyDown = false;
    s.text.clear();
    s.scroll = {};
    float dt = Time::unscaledDeltaTime();

    // Last frame's ended touches go; the others stand still until an event moves them.
    std::erase_if(s.touchStates, [](const TouchState& t) {
        // Removal comes before the ageing below, so an ended touch is reported for one frame. A
        // touch with endPending still has phase Began here and survives to become Ended.
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touchStates) {
        t.changed = false;
        t.touch.deltaPosition = {};
        t.touch.phase = t.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        if (t.endPending) t.changed = true;
        t.endPending = false;
    }

    // Drain hands over the whole queue at once, so an event posted while these are applied waits
    // for the next frame.
    for (const InputFeed::Event& e : InputFeed::Drain()) Apply(e);

    s.touches.clear();
    for (auto& t : s.touchStates) {
        // A changed touch reads this frame's time; an unchanged one accumulates. At 0.02 s a
        // frame, a touch that changed and then rests for two frames reads 0.02, 0.04, 0.06.
        t.touch.deltaTime = t.changed ? dt : t.touch.deltaTime + dt;
        s.touches.push_back(t.touch);
    }
}

namespace {

void Apply(const InputFeed::Event& e) {
    State& s = S();
    using Kind = InputFeed::Kind;
    switch (e.kind) {
        case Kind::Down:
        case Kind::Up: {
            // The pointer position is taken even when the button is out of range or its state does
            // not change.
            s.mouse = {e.x, e.y, 0};
            if (e.code < 0 || e.code >= kButtons) {
                Log::Format(LogLevel::Warning, "input: no mouse button ", e.code);
                return;
            }
            bool down = e.kind == Kind::Down;
            // Also drops an Up that arrives after ReleaseAll has already let the button go.
            if (down == s.held[e.code]) return;  // no change
            // A press and release drained together leave held false but both down and up true, so
            // a quick click is not lost.
            s.held[e.code] = down;
            (down ? s.down : s.up)[e.code] = true;
            if (down)
                Press(MouseKey(e.code));
            else
                Release(MouseKey(e.code));
            if (e.code != 0) return;
            Vector2 p{e.x, e.y};
            TouchState* t = FindTouch(0);
            if (down) {
                if (!t) {
                    s.touchStates.push_back({});
                    t = &s.touchStates.back();
                }
                *t = TouchState{};
                t->touch.position = p;
                t->touch.phase = TouchPhase::Began;
                t->changed = true;
            } else if (t) {
                // Ending the touch right here would hide its Began phase from game code, so the
                // end is put off to the next BeginFrame.
                if (t->touch.phase == TouchPhase::Began) {
                    t->touch.position = p;
                    t->endPending = true;
                } else {
                    // The move must come before the phase is set, because MoveTouch ignores an
                    // ended touch and the last stretch of movement would be lost.
                    MoveTouch(*t, p);
                    t->touch.phase = TouchPhase::Ended;
                    t->changed = true;
                }
            }
            return;
        }
        case Kind::Move: {
            s.mouse = {e.x, e.y, 0};
            // Movement without the left button only moves the pointer. Once an end is pending, the
            // touch keeps its release position.
            if (TouchState* t = FindTouch(0); t && s.held[0] && !t->endPending) MoveTouch(*t, {e.x, e.y});
            return;
        }
        case Kind::ReleaseAll: {
            for (int b = 0; b < kButtons; ++b)
                if (s.held[b]) {
                    s.held[b] = false;
                    s.up[b] = true;
                }
            // Release erases from keysHeld, so the loop runs over a copy to keep its iterators
            // valid. Mouse buttons are in that set too and get their key-up here.
            for (int key : std::vector<int>(s.keysHeld.begin(), s.keysHeld.end())) Release(key);
            for (auto& t : s.touchStates) {
                t.touch.phase = TouchPhase::Canceled;
                t.endPending = false;
                t.changed = true;
            }
            return;
        }
        case Kind::KeyDown:
            Press(e.code);
            // Press filters out key repeats but this line does not, so holding Backspace adds one
            // character per repeat event.
            if (e.code == static_cast<int>(KeyCode::Backspace)) s.text += '\b';
            if (e.code == static_cast<int>(KeyCode::Return) ||
                e.code == static_cast<int>(KeyCode::KeypadEnter))
                s.text += '\n';
            return;
        case Kind::KeyUp:
            Release(e.code);
            return;
        case Kind::Text:
            s.text += e.text;
            return;
        case Kind::Scroll:
            s.scroll += Vector2{e.x, e.y};
            return;
    }
}

}  // namespace

void Input::Reset() {
    // Events queued before the reset must go as well, or the next BeginFrame would apply them to
    // the fresh state.
    InputFeed::Clear();
    S() = State{};
}

Vector3 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

// The range test comes first and short-circuits, so a bad index never reaches the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Format(LogLevel::Error, "input: no touch ", index, " (", touches.size(), " touches)");
        return {};
    }
    return touches[static_cast<size_t>(index)];
}

// The reference stays valid, but the list behind it is rebuilt by each BeginFrame; copy it to keep
// a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
bool Input::anyKey() { return !S().keysHeld.empty(); }
bool Input::anyKeyDown() { return S().anyDown; }
const std::string& Input::inputString() { return S().text; }

}  // namespace engine
