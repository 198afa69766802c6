/*
 * Turns the command line into an Options value and tests the folders and addresses named there.
 * One table drives it: ParseOptions looks up a word, takes the following word when the row wants a
 * value and calls the row's handler, while Usage prints the same rows. Handlers and folder checks
 * return a message, empty on success, and ParseOptions puts the option's name before a handler's
 * message. Handlers store straight into Options, so a failed parse can leave earlier options set.
 * SettleRun needs the parsed options and the decision whether the run is headless.
 */
#include "app/Options.h"

#include "app/AssetLocation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

std::string FormatSeconds(double seconds) {
    char text[64];
    // The %g format drops trailing zeros, so 86400 prints as 86400 s and 0.05 as 0.05 s.
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

// Reads a time in seconds within [0, kMaxSeconds].
std::string ReadTime(std::string_view value, double& out) {
    double t = 0;
    // Zero passes here, since a screenshot at time 0 is valid; Seconds refuses it for itself. The
    // output is written only after every test has passed.
    if (!ParseDecimal(value, t)) return "'" + std::string(value) + "' is not a decimal number of seconds";
    if (t < 0) return "'" + std::string(value) + "' is negative";
    if (t > kMaxSeconds) return "'" + std::string(value) + "' is longer than a day (" + FormatSeconds(kMaxSeconds) + ")";
    out = t;
    return {};
}

std::string NonEmpty(std::string_view value, std::string& out) {
    if (value.empty()) return "the value is empty";
    out = value;
    return {};
}

std::string Seconds(Options& o, std::string_view value) {
    double t = 0;
    std::string error = ReadTime(value, t);
    if (!error.empty()) return error;
    if (t == 0) return "'" + std::string(value) + "' is not a positive number of seconds";
    // Zero has had its own message by now, so this one is for positive times that are too short.
    if (t < kMinSeconds)
        return "'" + std::string(value) + "' is shorter than a run can be (" + FormatSeconds(kMinSeconds) + ")";
    o.seconds = t;
    return {};
}

std::string ScreenshotAt(Options& o, std::string_view value) {
    // Times are gathered apart from the options, so a list such as 1,2,x adds none of its times.
    std::vector<double> times;
    while (true) {
        const size_t comma = value.find(',');
        double t = 0;
        // Without a comma the substr call takes all that is left. A doubled or trailing comma
        // leaves an empty piece, which is refused as not being a decimal number.
        std::string error = ReadTime(value.substr(0, comma), t);
        if (!error.empty()) return error;
        times.push_back(t);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    // Appending lets a repeated option add to the earlier times; ParseOptions sorts them and drops
    // repeats at the end.
    o.screenshotTimes.insert(o.screenshotTimes.end(), times.begin(), times.end());
    return {};
}

// An address of the form http[s]://HOST[:PORT][/PATH]: HOST a name of letters, digits, '-' and '.', or
// an IPv6 address in brackets; PORT 1 to 65535; PATH without spaces or control characters.
std::string CheckServiceUrl(std::string_view url) {
    std::string_view rest = url;
    if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else
        return "'" + std::string(url) + "' does not start with http:// or https://";
    const std::string bad = "'" + std::string(url) + "' is not a service address: ";
    // The path is covered as well as the host. The unsigned cast keeps bytes above 0x7f from
    // comparing as negative and being taken for control characters.
    for (char c : rest)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return bad + "it holds a space or control character";
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (authority.empty()) return bad + "no host";
    std::string_view host = authority;
    std::string_view port;
    // Bracketed hosts need their own branch because an IPv6 address contains colons itself. For
    // [::1]:80 the closing bracket is at index 4, the host is ::1 and the text after it is :80.
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return bad + "an unclosed [ in the host";
        host = authority.substr(1, close - 1);
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos)
            return bad + "not an IPv6 address in brackets";
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return bad + "text after the bracketed host";
            port = after.substr(1);
            if (port.empty()) return bad + "an empty port";
        }
    } else {
        // Splits at the first colon, so a second one ends up in the port and fails the number
        // test.
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return bad + "an empty port";
        }
        // Reached by an authority such as :80, which is not empty but has nothing before its
        // colon.
        if (host.empty()) return bad + "no host";
        for (char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
                return bad + "the host holds '" + std::string(1, c) + "'";
    }
    // An empty port means that none was given; a colon with nothing after it was refused above.
    if (!port.empty()) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        // The number must use up the text, so 80a is refused, and so is 70000 for its size. Digits
        // too many for an unsigned make from_chars report an error.
        if (error != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
            return bad + "the port is not a number from 1 to 65535";
    }
    return {};
}

std::string Rewards(Options& o, std::string_view value) {
    if (value.empty()) return "the value is empty";
    // The address is checked before it is stored, so a refused one never reaches the options.
    std::string error = CheckServiceUrl(value);
    if (!error.empty()) return error;
    o.rewards = value;
    return {};
}

// Every entry of a class path must exist: the Java VM would skip a missing one without a word.
std::string ClassPath(Options& o, std::string_view value) {
    if (value.empty()) return "the value is empty";
    std::string_view rest = value;
    while (true) {
        const size_t colon = rest.find(':');
        const std::string entry(rest.substr(0, colon));
        std::error_code ec;
        // A leading, trailing or doubled colon gives an empty entry, as in a.jar::b.jar.
        if (entry.empty()) return "'" + std::string(value) + "' has an empty entry";
        if (!fs::exists(entry, ec)) return "'" + entry + "' does not exist";
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    // The value is stored whole; the splitting above serves only the tests.
    o.classPath = value;
    return {};
}

// Options that set one value; given twice, the earlier one would be dropped without a word.
bool IsRepeatable(std::string_view name) { return name == "--screenshot-at"; }

// Stands in for --help: ParseOptions answers it before any handler runs.
std::string Help(Options&, std::string_view) { return {}; }

// One row per option; keep the help lines within 100 columns.
constexpr std::array kOptionTable = {
    OptionRow{"--headless", "", "run without a window (the default when no display is present)",
              [](Options& o, std::string_view) { o.headless = true; return std::string(); }},
    OptionRow{"--seconds", "N", "stop after N seconds of running time (decimal, at most a day)", Seconds},
    OptionRow{"--screenshot-at", "T", "write a screenshot at T seconds (repeatable, or a comma list)",
              ScreenshotAt},
    OptionRow{"--out", "DIR", "folder for screenshots (default: ./screenshots)",
              [](Options& o, std::string_view v) { return NonEmpty(v, o.out); }},
    OptionRow{"--data-dir", "DIR", "keep saves and preferences in DIR",
              [](Options& o, std::string_view v) { return NonEmpty(v, o.dataDir); }},
    OptionRow{"--assets", "DIR", "read every asset of the game from DIR (an installed assets folder)",
              [](Options& o, std::string_view v) { return NonEmpty(v, o.assets); }},
    OptionRow{"--no-audio", "", "do not open an audio device",
              [](Options& o, std::string_view) { o.audio = false; return std::string(); }},
    OptionRow{"--debug-save-loop", "", "debug: save a counter every frame, printing each completed save",
              [](Options& o, std::string_view) { o.debugSaveLoop = true; return std::string(); }},
    OptionRow{"--input", "FILE", "play timed pointer and key events from FILE (T down|move|up X Y, T key NAME)",
              [](Options& o, std::string_view v) { return NonEmpty(v, o.input); }},
    OptionRow{"--open", "FORM", "show the form FORM once the main screen is reached (e.g. UIBasicLevelList)",
              [](Options& o, std::string_view v) { return NonEmpty(v, o.openForm); }},
    OptionRow{"--rewards", "URL", "keep the reward module on against the service at URL (paced to real time)",
              Rewards},
    OptionRow{"--sdk", "jvm|none", "jvm: run the SDK bridge's Android back-end in a Java VM (default: none)",
              [](Options& o, std::string_view v) {
                  if (v != "jvm" && v != "none") return "takes jvm or none, not '" + std::string(v) + "'";
                  // The value is one of the two words by now, so anything but jvm means none.
                  o.sdkJvm = v == "jvm";
                  return std::string();
              }},
    OptionRow{"--classpath", "PATH", "class path of the Java SDK for --sdk jvm (default: the built stand-in)",
              ClassPath},
    OptionRow{"--debug-console", "", "show the debug console from the start (F1 shows and hides it)",
              [](Options& o, std::string_view) { o.debugConsole = true; return std::string(); }},
    OptionRow{"--sdk-demo", "", "open the SDK demo screen in place of the game",
              [](Options& o, std::string_view) { o.sdkDemo = true; return std::string(); }},
    OptionRow{"--help", "", "print this help and exit", Help},
};

const OptionRow* FindOption(std::string_view name) {
    // The short form is mapped to the long name before the search, so the table needs no row for
    // it.
    if (name == "-h") name = "--help";
    for (const OptionRow& row : kOptionTable)
        if (row.name == name) return &row;
    return nullptr;
}

ParseResult Fail(std::string text) { return {ParseResult::Action::Fail, std::move(text)}; }

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptionTable; }

std::string Usage() {
    std::string text = "usage: elementlines [options]\n";
    for (const OptionRow& row : kOptionTable) {
        std::string left = "  " + std::string(row.name);
        if (!row.valueName.empty()) left += " " + std::string(row.valueName);
        // Lines the help texts up at column 24: "  --seconds N" has 13 characters and gets 11
        // spaces. A longer left part is set off by two spaces instead.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        text += left + std::string(row.help) + "\n";
    }
    return text;
}

bool ParseDecimal(std::string_view text, double& value) {
    // from_chars reads the C locale's form only and never skips spaces; "inf", "nan" and hex need
    // explicit forms that are refused below or by the general format.
    if (text.empty() || text.front() == '+') return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != 'e' && c != 'E') return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The number must use the whole text, so 1.5.2 is refused at its second point. A value such as
    // 1e999 is out of range and comes back as an error. In these cases the caller's value stays as
    // it was.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

ParseResult ParseOptions(std::span<const std::string_view> args, Options& options) {
    std::vector<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const OptionRow* row = FindOption(arg);
        if (!row) return Fail("elementlines: unknown option '" + std::string(arg) + "' (see --help)");
        // Help ends the parse at once, so mistakes after it go unreported, while a mistake before
        // it is reported first.
        if (row->name == "--help") return {ParseResult::Action::Help, {}};
        if (!IsRepeatable(row->name)) {
            if (std::find(seen.begin(), seen.end(), row->name) != seen.end())
                return Fail("elementlines: " + std::string(row->name) + ": given more than once");
            seen.push_back(row->name);
        }
        std::string_view value;
        if (!row->valueName.empty()) {
            if (i + 1 >= args.size())
                return Fail("elementlines: " + std::string(row->name) + ": missing value " +
                            std::string(row->valueName));
            // Moving the index on here keeps the value from being read as the next option.
            value = args[++i];
            // A value that looks like an option means that the real one was left out: in --out
            // --headless the folder is missing. A single dash passes, so --seconds -5 reaches the
            // handler and is reported as negative.
            if (value.starts_with("--"))
                return Fail("elementlines: " + std::string(row->name) + ": missing value " +
                            std::string(row->valueName) + " (found option '" + std::string(value) + "')");
        }
        std::string error = row->handler(options, value);
        if (!error.empty()) return Fail("elementlines: " + std::string(row->name) + ": " + error);
    }
    // The same screenshot time given many times is one screenshot.
    std::vector<double>& times = options.screenshotTimes;
    // Sorting comes first because unique only drops equal neighbours: 3,1,3 becomes 1,3,3 and then
    // 1,3.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return {};
}

ParseResult ParseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program's name. The views point into argv and copy no text.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseOptions(args, options);
}

std::vector<std::string> SettleRun(Options& options, bool headless) {
    if (headless) {
        // Zero or less stands for no length given. A headless run has no window to close, so it
        // needs an end of its own.
        if (options.seconds <= 0) options.seconds = kDefaultHeadlessSeconds;
        // The default screenshot is taken shortly before the end, at 9.95 for a run of 10 seconds.
        // The lower bound of 0 covers runs shorter than 0.05 seconds.
        if (options.screenshotTimes.empty()) options.screenshotTimes = {std::max(0.0, options.seconds - 0.05)};
    }
    std::vector<std::string> warnings;
    if (options.seconds <= 0) return warnings;  // a window runs until it is closed
    // A time equal to the run's length gives no warning. The times are only warned about, not
    // removed.
    for (double t : options.screenshotTimes)
        if (t > options.seconds)
            warnings.push_back("elementlines: warning: --screenshot-at " + FormatSeconds(t) +
                               " is past the end of the run (" + FormatSeconds(options.seconds) +
                               "); no screenshot will be taken then");
    return warnings;
}

// Makes `folder` when it does not exist; the reason (after `head`) when it is no folder or cannot be made.
static std::string MakeFolder(const fs::path& folder, const std::string& head) {
    std::error_code ec;
    // The status follows symbolic links, so a link to a folder is accepted as a folder.
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return head + "it is not a folder";
    // Missing parent folders are made too. A folder made here stays even if a later check fails.
    if (!fs::exists(status) && (!fs::create_directories(folder, ec) || ec))
        return head + "the folder cannot be created (" + (ec ? ec.message() : "unknown error") + ")";
    return {};
}

std::string CheckDataDir(const fs::path& folder) {
    const std::string head = "elementlines: --data-dir " + folder.string() + ": saves cannot be kept there: ";
    if (std::string why = MakeFolder(folder, head); !why.empty()) return why;
    std::error_code ec;
    // Saves are written as new files renamed into place: the folder must take a new file.
    const fs::path probe = folder / (".write-probe-" + std::to_string(::getpid()));
    {
        std::ofstream file(probe, std::ios::binary | std::ios::trunc);
        // The flush matters: one byte would otherwise sit in the stream's buffer, and a full disk
        // would go unnoticed.
        if (!file || !(file << 'x') || !file.flush()) {
            // Opening may have made the file even though writing failed, so it is removed on this
            // path too.
            fs::remove(probe, ec);
            return head + "no file can be written in it";
        }
    }
    // The block above has ended, so the stream is closed before its file is removed.
    fs::remove(probe, ec);
    return {};
}

std::string CheckOutFolder(const fs::path& folder) {
    const std::string head = "elementlines: --out " + folder.string() + ": screenshots cannot be written there: ";
    if (std::string why = MakeFolder(folder, head); !why.empty()) return why;
    // Creating a file in a folder takes both write and search permission. Unlike the data folder's
    // check, this one asks for the permissions and writes nothing.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return head + "the folder is not writable";
    return {};
}

std::string CheckAssetFolder(const fs::path& folder) {
    const std::string head = "elementlines: --assets " + folder.string() + ": ";
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return head + "no such folder";
    if (!fs::is_directory(status)) return head + "not a folder";
    const std::string missing = AssetLocation::FirstMissing({folder.string()});
    // A folder that cannot be opened also yields the end iterator, so ec is what separates it from
    // an empty one in the message below.
    if (fs::directory_iterator(folder, ec) == fs::directory_iterator() || ec)
        return head + (ec ? "cannot be read (" + ec.message() + ")" : "the folder is empty: asset not found: " + missing);
    // The folder is tested as the only root, so each required asset must be in it.
    return missing.empty() ? std::string() : head + "asset not found: " + missing;
}

}  // namespace app
