#pragma once
// The game's command line: one table of options (name, value name, help line, handler), a strict parser
// over it, and the checks of the settings that must hold before the game starts. Adding an option is one
// field in Options and one row in the table (Options.cpp).
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the command line asked for. Each option's handler fills its own field.
struct Options {
    std::string assets;   // empty: the folder next to the executable, else the build tree
    std::string dataDir;  // empty: the platform's default data folder
    std::string out = "screenshots";
    std::vector<double> screenshotTimes;
    double seconds = 0;  // 0: until the window closes (headless: the default run length)
    bool headless = false;
    bool audio = true;
    bool debugSaveLoop = false;  // save a counter every frame (tools/kill_test.sh)
    std::string input;           // timed pointer and key events to play (InputScript)
    std::string openForm;        // a form to show once the main state is reached
    std::string rewards;         // the reward service to keep the reward module on against
    bool sdkJvm = false;         // run the SDK bridge's Android back-end in a Java VM
    std::string classPath;       // the Java SDK's class path for sdkJvm (empty: the built stand-in jar)
    bool debugConsole = false;   // show the debug console from the start (builds with debug options)
    bool sdkDemo = false;        // load the SDK demo scene in place of the start scene
};

// Reads `value` into the option's field; returns the error (what is wrong with the value, without the
// option's name) or an empty string. Flags get an empty value.
using OptionHandler = std::string (*)(Options& options, std::string_view value);

struct OptionRow {
    std::string_view name;       // "--seconds"
    std::string_view valueName;  // "N"; empty for a flag, which takes no value
    std::string_view help;
    OptionHandler handler;
};

// Every option the game takes, in the order --help lists them.
std::span<const OptionRow> OptionTable();

// The usage text --help prints.
std::string Usage();

struct ParseResult {
    enum class Action { Run, Help, Fail };
    Action action = Action::Run;
    std::string error;  // one line naming the option and what was wrong (Fail only)
};

// Reads the arguments after the program name into `options`. Stops at the first error or at --help. An
// option that sets one value may be given once; repeated screenshot times are folded into one.
ParseResult ParseOptions(std::span<const std::string_view> args, Options& options);
ParseResult ParseOptions(int argc, char** argv, Options& options);

// Reads the whole of `text` as a finite decimal number ("12", "0.5", "1e2"), in the C locale whatever
// the process locale is: no sign but '-', no spaces, no hexadecimal, no inf or nan.
bool ParseDecimal(std::string_view text, double& value);

// The longest run --seconds accepts, and the latest screenshot time.
inline constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;
// The shortest run --seconds accepts: one millisecond (a shorter one would end before its first frame).
inline constexpr double kMinSeconds = 0.001;
// A headless run without --seconds lasts this long: enough for a first launch to reach the main screen.
inline constexpr double kDefaultHeadlessSeconds = 14.0;

// Settles the run for a window or headless: a headless run without --seconds gets the default length and,
// without --screenshot-at, one screenshot just before its end. Returns a warning line for each screenshot
// time the run will not reach.
std::vector<std::string> SettleRun(Options& options, bool headless);

// Checks a --data-dir folder (creating it when missing): returns one line saying where saves cannot be
// kept and why, or an empty string when saves can be kept there.
std::string CheckDataDir(const std::filesystem::path& folder);

// Checks the --out folder (creating it when missing): one line saying why screenshots cannot be written
// there, or an empty string.
std::string CheckOutFolder(const std::filesystem::path& folder);

// Checks an --assets folder: returns one line naming the folder and what is wrong with it (missing, not a
// folder, empty, or the first of AssetLocation::RequiredAssets it lacks), or an empty string.
std::string CheckAssetFolder(const std::filesystem::path& folder);

}  // namespace app
