/*
 * Turns a text script of timed pointer and key events into input for the engine. Load reads the
 * file into memory within a size limit and gives the text to Parse, which checks each line and
 * produces a list sorted by time. Install puts such a list into an engine system that walks it
 * once, feeding the events that are due in each frame. The walk stops at the first event still in
 * the future, so it relies on the sorting. When Load or Parse fails, it returns false with a
 * message and leaves the caller's list untouched.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Screen.h"

namespace {

// Takes a whole word first and then demands that the number use all of it, so 12px is refused
// instead of being read as 12 with px left over. The classic locale fixes the point as decimal
// sign whatever the user's settings are.
bool ReadNumber(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    std::istringstream number(word);
    number.imbue(std::locale::classic());
    number >> out;
    return !number.fail() && number.eof();
}

// Runs before the input module, so an event due in a frame is read in that same frame.
class InputScriptSystem : public engine::EngineSystem {
public:
    explicit InputScriptSystem(std::vector<InputScript::Event> events) : mEvents(std::move(events)) {}
    int Order() const override { return -2000000; }
    void OnInput() override {
        // Keys pressed by the script in the previous frame are released before new ones go down,
        // so a key event lasts from one frame to the next and a script needs no release line.
        for (engine::KeyCode key : mKeysDown) engine::InputFeed::KeyUp(key);
        mKeysDown.clear();
        const float now = engine::Time::unscaledTime();
        // The screen size is read anew each frame, so a resized window is followed. On a screen
        // 1080 wide the factor is 2, and a script X of 270 becomes 540.
        const float sx = static_cast<float>(engine::Screen::width()) / InputScript::CanvasWidth;
        const float sy = static_cast<float>(engine::Screen::height()) / InputScript::CanvasHeight;
        // The small tolerance absorbs rounding, so an event at 1.0 is fed in a frame whose clock
        // reads 0.99995. As this is a loop, events that fell due during a long frame all go out
        // now, in order, and none is dropped.
        while (mNext < mEvents.size() && mEvents[mNext].time <= now + 1e-4f) {
            const InputScript::Event& e = mEvents[mNext++];
            const float x = e.x * sx;
            // Scripts count Y from the top and the feed from the bottom. With a height of 1920, a
            // script Y of 100 scales to 200 and arrives as 1720.
            const float y = static_cast<float>(engine::Screen::height()) - e.y * sy;
            switch (e.kind) {
                case InputScript::Event::Kind::Down:
                    engine::InputFeed::PointerDown(x, y);
                    break;
                case InputScript::Event::Kind::Move:
                    engine::InputFeed::PointerMove(x, y);
                    break;
                case InputScript::Event::Kind::Up:
                    engine::InputFeed::PointerUp(x, y);
                    break;
                case InputScript::Event::Kind::Key:
                    engine::InputFeed::KeyDown(e.key);
                    mKeysDown.push_back(e.key);
                    break;
            }
        }
    }

private:
    std::vector<InputScript::Event> mEvents;
    // Index of the next event to feed; it only grows, so an event is fed once.
    size_t mNext = 0;
    std::vector<engine::KeyCode> mKeysDown;
};

// The start of a bad line as it may be printed: at most 60 bytes, other than printable ASCII as \xNN.
std::string Excerpt(const std::string& line) {
    constexpr size_t kLimit = 60;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < line.size() && i < kLimit; ++i) {
        // Unsigned, because a negative char would give a negative index into kHex. The byte 0xE9
        // is split into 14 and 9 and printed as \xe9.
        const auto c = static_cast<unsigned char>(line[i]);
        // Quotes and backslashes are escaped as well, so the excerpt cannot seem to end early
        // inside the quotes of the message.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // The limit counts bytes of the line, not of the output: 60 escaped bytes make 240 characters
    // before the dots.
    if (line.size() > kLimit) out += "...";
    return out;
}

}  // namespace

bool InputScript::Parse(const std::string& text, const std::string& source, std::vector<Event>& out,
                        std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Events gather here and reach the caller only when the whole text is valid.
    std::vector<Event> events;
    while (std::getline(lines, line)) {
        ++number;
        // Counting the carriage return as blank lets empty lines of files with CRLF endings be
        // skipped.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        in.imbue(std::locale::classic());
        Event e;
        std::string kind;
        auto fail = [&](const std::string& why) {
            error = source + ":" + std::to_string(number) + ": " + why + ": \"" + Excerpt(line) + "\"";
            return false;
        };
        if (!ReadNumber(in, e.time) || e.time < 0) return fail("expected a time in seconds (0 or more)");
        if (!(in >> kind)) return fail("expected down, move, up or key");
        if (kind == "key") {
            std::string name;
            // The name for no key parses like other names, so it has to be refused separately.
            if (!(in >> name) || !engine::EnumParse(name, e.key) || e.key == engine::KeyCode::None)
                return fail("expected a key name");
            e.kind = Event::Kind::Key;
        } else {
            if (kind == "down")
                e.kind = Event::Kind::Down;
            else if (kind == "move")
                e.kind = Event::Kind::Move;
            else if (kind == "up")
                e.kind = Event::Kind::Up;
            else
                return fail("unknown event '" + kind + "'");
            if (!ReadNumber(in, e.x) || !ReadNumber(in, e.y))
                return fail("expected X and Y in canvas pixels");
            // The far edges are included: 540 and 960 are accepted.
            if (e.x < 0 || e.x > CanvasWidth || e.y < 0 || e.y > CanvasHeight)
                return fail("X and Y must lie on the 540 x 960 canvas");
        }
        std::string extra;
        // Only another word is an error; trailing spaces or a carriage return leave nothing to
        // extract.
        if (in >> extra) return fail("unexpected text after the event");
        events.push_back(e);
    }
    // Lines may come in any order of time. A stable sort keeps lines with equal times as written,
    // so a down and an up both at 1.0 are not swapped.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    out = std::move(events);
    return true;
}

bool InputScript::Load(const std::string& path, std::vector<Event>& out, std::string& error) {
    // Only a regular file of bounded size: a FIFO would block the start for ever, a device like /dev/zero
    // would be read without end, and a folder is no script.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": can't read the input file (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat info {};
    // The test is made on the open descriptor and not on the path, so it describes the very file
    // that is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = path + ": not a regular file";
        return false;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > MaxFileBytes) {
        ::close(fd);
        error = path + ": larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arriving before any data was read is no failure, so the read is simply
        // repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before the descriptor is closed, because close may change
            // errno.
            error = path + ": can't read the input file (" + std::strerror(errno) + ")";
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > MaxFileBytes) {  // grew while being read
            ::close(fd);
            error = path + ": larger than " + std::to_string(MaxFileBytes) + " bytes";
            return false;
        }
    }
    ::close(fd);
    return Parse(text, path, out, error);
}

// Each call adds a separate system with its own list and position, so a second script plays beside
// the first.
void InputScript::Install(std::vector<Event> events) {
    engine::Engine::AddSystem(std::make_shared<InputScriptSystem>(std::move(events)));
}
