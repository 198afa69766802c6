// The built game run as a user runs it: bad command lines are refused with one line on stderr, the
// default headless run of a first launch reaches the main screen, and --assets redirects every asset.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/AssetLocation.h"
#include "data/ConfigManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Font.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

class GameRunTest : public ::testing::Test {
protected:
    // The installed layout of the assets: the source folder and the built assets in one folder.
    fs::path MergedAssets() {
        // The built assets are copied second, so they win where both folders hold a file of the
        // same relative path.
        const fs::path folder = mRoot / "assets";
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(GAME_ASSET_DIR, folder, options);
        fs::copy(GAME_BUILT_ASSET_DIR, folder, options);
        return folder;
    }

    // RunProgram creates the run folder and the child's output files in it before the game's code
    // starts. The refused command lines rely on this: they pass the same folder to --assets as one
    // that exists and is not empty, but holds no scenes/Start.json.
    GameRun Run(std::vector<std::string> args) { return RunGame(args, mRoot / "run"); }

    // A headless run without audio, with saves in a fresh folder of the test's own.
    GameRun RunHeadless(std::vector<std::string> args) {
        // The data folder is the same for all runs of one test, so a second run finds what the
        // first one saved. A test must not pass --data-dir itself, since the game refuses an
        // option of that name given twice.
        args.insert(args.begin(), {"--headless", "--no-audio", "--data-dir", (mRoot / "data").string(), "--out",
                                   (mRoot / "shots").string()});
        return Run(args);
    }

    // Counts line ends, so a last line without its newline is not counted.
    static size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

    // Declared before mRoot, which is initialised from it: members are initialised in the order of
    // declaration.
    TempFolder mTemp{"game_run"};
    fs::path mRoot = mTemp.Path();
};

// One command line the game has to refuse; mustSay is a fragment to be found in its error line,
// not the whole line.
struct RefusedRun {
    std::vector<std::string> args;
    std::string mustSay;
};

// Runs the game once for each case, with the headless options in front of the case's own. A
// refusal must leave standard output empty, so it has to come before the game reports anything
// there.
TEST_F(GameRunTest, EveryBadCommandLineGivesOneLineOnStderrAndAFailingExit) {
    fs::create_directories(mRoot / "empty");
    std::ofstream(mRoot / "file") << "x";
    const std::string file = (mRoot / "file").string();
    // The table holds paths as text, so the input files it names can be created after it, as long
    // as they exist before the loop.
    const std::vector<RefusedRun> cases = {
        {{"--seconds", "nan"}, "--seconds: 'nan'"},
        {{"--seconds", "inf"}, "--seconds: 'inf'"},
        {{"--seconds", "1e30"}, "--seconds: '1e30' is longer than a day"},
        {{"--seconds", "0x10"}, "--seconds: '0x10' is not a decimal"},
        {{"--seconds", " 5"}, "--seconds: ' 5' is not a decimal"},
        {{"--seconds"}, "--seconds: missing value"},
        {{"--seconds", "soon"}, "--seconds: 'soon'"},
        {{"--seconds", "-2"}, "--seconds: '-2' is negative"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--data-dir", file}, "--data-dir " + file + ": saves cannot be kept there: it is not a folder"},
        {{"--assets", (mRoot / "empty").string()}, "the folder is empty"},
        {{"--assets", (mRoot / "missing").string()}, "no such folder"},
        {{"--assets", file}, "not a folder"},
        {{"--assets", (mRoot / "run").string()}, "asset not found: scenes/Start.json"},
        // Values that used to run and fail late, or be dropped without a word.
        {{"--out", file, "--seconds", "0.1"}, "--out " + file + ": screenshots cannot be written there: it is not a folder"},
        {{"--out", file + "/below", "--seconds", "0.1"}, "the folder cannot be created"},
        {{"--rewards", "http://"}, "--rewards: 'http://' is not a service address: no host"},
        {{"--rewards", "http://[::1/"}, "--rewards: 'http://[::1/'"},
        {{"--rewards", "http://a b/"}, "--rewards: 'http://a b/'"},
        {{"--sdk", "jvm", "--classpath", "/nonexistent.jar"}, "--classpath: '/nonexistent.jar' does not exist"},
        {{"--seconds", "1e-320"}, "--seconds: '1e-320' is shorter than a run can be"},
        {{"--seconds", "1", "--seconds", "2"}, "--seconds: given more than once"},
        {{"--data-dir", "a", "--data-dir", "b"}, "--data-dir: given more than once"},
        {{"--sdk", "none", "--sdk", "jvm"}, "--sdk: given more than once"},
        // Input scripts that are not regular files of a bounded size.
        {{"--input", (mRoot / "fifo").string()}, "--input: " + (mRoot / "fifo").string() + ": not a regular file"},
        {{"--input", "/dev/zero"}, "--input: /dev/zero: not a regular file"},
        {{"--input", (mRoot / "empty").string()}, "not a regular file"},
        {{"--input", (mRoot / "huge.input").string()}, "larger than 4194304 bytes"},
        {{"--input", (mRoot / "missing.input").string()}, "can't read the input file"},
        // A bad line is quoted by its start, its other bytes escaped.
        {{"--input", (mRoot / "binary.input").string()}, ":1: expected a time in seconds (0 or more): \"\\x01\\xffxxxx"},
    };
    // Two unprintable bytes and 100000 letters on one line: the error must escape the first and
    // cut the rest, which the limit of 400 characters on standard error checks.
    std::ofstream(mRoot / "binary.input") << "\x01\xff" << std::string(100000, 'x') << "\n";
    // Nothing ever writes to this pipe, so a plain open for reading would block. The game has to
    // look at the file type first, or the test would hang.
    ASSERT_EQ(::mkfifo((mRoot / "fifo").c_str(), 0600), 0);
    std::ofstream(mRoot / "huge.input") << "# big";
    // 5u << 20 is 5242880 bytes, above the limit of 4194304 named in the expected message.
    // Resizing extends the file without the test having to write that much.
    fs::resize_file(mRoot / "huge.input", 5u << 20);
    for (const RefusedRun& c : cases) {
        std::vector<std::string> args = {"--headless", "--no-audio"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun run = Run(args);
        // Any non-zero status passes here, -1 included; the checks on the error text are what
        // identify the refusal.
        EXPECT_NE(run.exitCode, 0) << c.mustSay;
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.mustSay), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.mustSay;
        EXPECT_LT(run.err.size(), 400u) << c.mustSay;
    }
}

// 2000 requests for the same moment, 0.2 s into a run of 0.3 s, must be merged into one picture
// and one line of output.
TEST_F(GameRunTest, RepeatedScreenshotTimesAreOneScreenshot) {
    std::vector<std::string> args = {"--seconds", "0.3"};
    for (int i = 0; i < 2000; ++i) {
        args.push_back("--screenshot-at");
        args.push_back("0.2");
    }
    const GameRun run = RunHeadless(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string shot = "screenshot: ";
    size_t shots = 0;
    // The search resumes one character after each match, so it ends when no further match is
    // found.
    for (size_t at = run.out.find(shot); at != std::string::npos; at = run.out.find(shot, at + 1)) ++shots;
    EXPECT_EQ(shots, 1u) << run.out;
}

// A form whose children nest `depth` objects deep.
std::string DeepChildren(int depth) {
    // Depth 2 gives {"name":"n","children":[{"name":"n","children":[]}]}. Openings and closings
    // match in number, so the text is valid JSON at any depth and the nesting alone is the reason
    // to refuse it.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\":\"n\",\"children\":[";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Required assets that exist but do not read: refused at start with one line naming the file, exit 2.
TEST_F(GameRunTest, UnusableRequiredAssetsAreRefusedAtStartNamingTheFile) {
    // An intact copy that stays untouched; the cases damage copies of it.
    const fs::path clean = MergedAssets();
    const std::string table = "resources/ConfigInfos/UIFormConfigInfo.json";
    // The file is relative to the assets folder, and the content replaces the whole of it.
    struct Case {
        std::string file;
        std::string content;
        std::string mustSay;
    };
    // The cases go from text that does not parse, through JSON of the wrong shape, to well-formed
    // data that breaks a rule of the game. Rows are counted from 1 in the messages: of two rows
    // that are both named UIMain, the second is reported as row 2.
    const Case cases[] = {
        {"scenes/Start.json", "", "scenes/Start.json: not valid JSON"},
        {"scenes/Start.json", "{\"objects\":", "scenes/Start.json: not valid JSON"},
        {"scenes/Start.json", "[]", "scenes/Start.json: not a JSON object"},
        {"scenes/Start.json", "{\"objects\":3}", "scenes/Start.json: no object list"},
        {"scenes/Start.json", "{\"objects\":[{\"components\":[{\"x\":1}]}]}", "a component without a type"},
        {"resources/Canvas.json", "\x89PNG", "resources/Canvas.json: not valid JSON"},
        {"resources/Canvas.json", "{\"layer\":5}", "resources/Canvas.json: no object name"},
        {table, "{}", table + ": no ConfigInfo list"},
        {table, "{\"ConfigInfo\":[{\"Key\":\"UIMain\",\"Value\":\"ui/forms/UIMain\"},{\"Key\":\"UIMain\",\"Value\":\"x\"}]}",
         table + ": row 2 repeats the name UIMain"},
        {table, "{\"ConfigInfo\":[{\"Key\":\"UITip\",\"Value\":\"ui/forms/UITip\"}]}", table + ": no row for UIMain"},
        {"resources/ui/forms/UIMain.json", "{\"name\":\"UIMain\",\"children\":[1]}",
         "resources/ui/forms/UIMain.json: an object that is not a JSON object"},
        {"resources/ui/forms/UIMain.json", DeepChildren(50000), "resources/ui/forms/UIMain.json: nests deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.mustSay);
        const fs::path assets = mRoot / "broken";
        // A fresh copy for each case keeps the damage of the previous one from being reported
        // instead. On the first pass there is no folder yet, which remove_all does not treat as an
        // error.
        fs::remove_all(assets);
        fs::copy(clean, assets, fs::copy_options::recursive);
        // The stream is a temporary that is destroyed at the end of this statement, so the content
        // is written out before the game starts.
        std::ofstream(assets / c.file, std::ios::trunc | std::ios::binary) << c.content;
        const GameRun run = RunHeadless({"--assets", assets.string(), "--seconds", "0.2"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find("game asset unusable: " + assets.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.mustSay), std::string::npos) << run.err;
    }
}

TEST_F(GameRunTest, HelpGoesToStdoutAndExitsZero) {
    // Uses Run, not RunHeadless, so that --help is the sole argument and has to work without the
    // headless options.
    const GameRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("usage: elementlines"), std::string::npos);
    EXPECT_NE(run.out.find("--assets DIR"), std::string::npos);
}

TEST_F(GameRunTest, TheDefaultHeadlessRunOfAFirstLaunchReachesTheMainScreen) {
    // No --seconds is given, so the game's default run length has to be enough to reach the main
    // screen. The data folder is new, which makes this a first launch.
    const GameRun run = RunHeadless({});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("state entered: Main"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("form closed: UITransition"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("screenshot: "), std::string::npos) << run.out;
}

TEST_F(GameRunTest, AScreenshotPastTheEndOfTheRunIsWarnedAbout) {
    // One option carries two times: 0.5 s lies within the run of 1 s, 3 s does not. The late one
    // costs a warning, not the exit status.
    const GameRun run = RunHeadless({"--seconds", "1", "--screenshot-at", "0.5,3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("warning: --screenshot-at 3 s is past the end of the run (1 s)"), std::string::npos)
        << run.err;
}

TEST_F(GameRunTest, AssetsFolderGivesEveryAssetTheTablesIncluded) {
    const fs::path assets = MergedAssets();
    const std::string tables = (assets / ConfigManager::CfgDataFileName).string();
    const GameRun good = RunHeadless({"--assets", assets.string()});
    ASSERT_EQ(good.exitCode, 0) << good.err;
    EXPECT_NE(good.err.find("loaded tables file file://" + tables), std::string::npos) << good.err;
    // The merged folder holds copies of both source folders, so a log line naming either of them
    // would mean that an asset was taken from outside the given folder.
    EXPECT_EQ(good.err.find(GAME_BUILT_ASSET_DIR), std::string::npos) << good.err;
    EXPECT_EQ(good.err.find(GAME_ASSET_DIR), std::string::npos) << good.err;
    EXPECT_NE(good.out.find("state entered: Main"), std::string::npos) << good.out;

    // The folder's own tables file is the one read: damaged there, the game says so about that file.
    fs::resize_file(tables, 2);
    const GameRun damaged = RunHeadless({"--assets", assets.string()});
    EXPECT_NE(damaged.err.find("tables file shorter than its prefix file://" + tables), std::string::npos) << damaged.err;
}

TEST_F(GameRunTest, TheSaveLoopPrintsEachCompletedSaveAndARestartFindsTheLast) {
    const GameRun first = RunHeadless({"--debug-save-loop", "--seconds", "0.5"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("save-loop: found save none\n"), std::string::npos) << first.out;
    // The loop prints a line for each save, so the last match carries the highest number reached.
    const size_t last = first.out.rfind("save-loop: saved ");
    ASSERT_NE(last, std::string::npos) << first.out;
    // 17 is the length of "save-loop: saved ", and stoll stops at the end of the number.
    const long long saved = std::stoll(first.out.substr(last + 17));
    EXPECT_NEAR(saved, 30, 1);  // one save a frame: 0.5 s of 1/60 s frames

    // Same data folder, so this is the restart. If the first run ended at 30, it must find 30 in
    // both the save and the prefs and go on with 31. The newline in the searched text keeps 30
    // from matching 300.
    const GameRun second = RunHeadless({"--debug-save-loop", "--seconds", "0.1"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("save-loop: found save " + std::to_string(saved) + "\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("save-loop: found prefs " + std::to_string(saved) + "\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("save-loop: saved " + std::to_string(saved + 1) + "\n"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("failed)"), std::string::npos) << second.out;
}

TEST_F(GameRunTest, AppliedRootsPointResourcesTablesAndFontsAtTheFolder) {
    // Runs inside the test process, unlike the tests that spawn the game, so it changes settings
    // shared with later tests. The old values are kept here and put back at the end.
    const std::vector<std::string> savedRoots = engine::Engine::AssetRoots();
    const std::string savedTables = ConfigManager::DataFolder();
    const fs::path folder = mRoot / "installed";
    fs::create_directories(folder / "fonts");
    const fs::path systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The font checks are left out on a machine that lacks this system font.
    const bool haveFont = fs::exists(systemFont);
    if (haveFont) fs::copy_file(systemFont, folder / "fonts" / "Game.ttf");
    std::ofstream(folder / ConfigManager::CfgDataFileName) << "xxxx";

    // The checks that follow are EXPECT and not ASSERT: a failed ASSERT would return from the test
    // before the old settings are restored.
    app::AssetLocation::Apply({folder.string()});
    EXPECT_EQ(engine::Engine::AssetRoots(), std::vector<std::string>{folder.string()});
    EXPECT_EQ(ConfigManager::DataFolder(), folder.string());
    if (haveFont) {
        EXPECT_EQ(engine::Font::Default().Path(), (folder / "fonts" / "Game.ttf").string());
    }

    app::AssetLocation::Apply(savedRoots);
    // Apply also sets the tables folder, so the saved one has to be put back after it, not before.
    ConfigManager::SetDataFolder(savedTables);
    if (haveFont) {
        EXPECT_NE(engine::Font::Default().Path(), (folder / "fonts" / "Game.ttf").string());
    }
}

TEST(AssetLocation, RootsComeFromTheOptionElseBesideTheExecutableElseTheBuildTree) {
    const TempFolder prefix("asset_location");
    // This file is never created; the path just tells Roots where to look for an installed assets
    // folder.
    const fs::path executable = prefix / "bin" / "elementlines";
    const std::vector<std::string> buildTree = {GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR};
    EXPECT_EQ(app::AssetLocation::Roots("", executable), buildTree);
    // Creating the installed folder is the one change between the two calls, so it alone moves the
    // answer away from the build tree.
    fs::create_directories(prefix / app::AssetLocation::InstalledFolder);
    EXPECT_EQ(app::AssetLocation::Roots("", executable),
              std::vector<std::string>{(prefix / app::AssetLocation::InstalledFolder).string()});
    // The option wins even though the installed folder exists, and Roots returns it although
    // /given was not created by the test.
    EXPECT_EQ(app::AssetLocation::Roots("/given", executable), std::vector<std::string>{"/given"});
    // The two build tree folders are complete only together: without the built assets, the tables
    // file is the first one reported missing.
    EXPECT_EQ(app::AssetLocation::FirstMissing(buildTree), "");
    EXPECT_EQ(app::AssetLocation::FirstMissing({GAME_ASSET_DIR}), std::string(ConfigManager::CfgDataFileName));
}

}  // namespace

// --sdk-demo opens the demo screen in place of the game, and a tap on a button reaches the SDK through the
// facade; --debug-console shows the console over the game from the start.
TEST_F(GameRunTest, TheSdkDemoScreenAndTheDebugConsoleAreReachedHeadless) {
    {
        // The inner block closes the file, so the script is fully written before the game reads
        // it.
        std::ofstream input(mRoot / "tap.input");
        // A press and a release at the same point, 0.1 s apart, make the tap; the run of 1 s
        // leaves time for its effect to show.
        input << "0.5 down 95 337\n0.6 up 95 337\n";  // the GetChannel button
    }
    const GameRun demo = RunHeadless({"--sdk-demo", "--seconds", "1", "--input", (mRoot / "tap.input").string()});
    ASSERT_EQ(demo.exitCode, 0) << demo.err;
    // Both streams are joined, so the checks do not depend on which of them carries a message.
    const std::string demoText = demo.out + demo.err;
    EXPECT_NE(demoText.find("scene loaded: SDKDemo"), std::string::npos) << demoText;
    EXPECT_NE(demoText.find("SDK demo: GetChannel"), std::string::npos) << demoText;
    EXPECT_EQ(demoText.find("state entered: Main"), std::string::npos) << "the game itself does not start";
#ifdef GAME_DEBUG_OPTIONS
    const GameRun console = RunHeadless({"--debug-console", "--seconds", "1"});
    EXPECT_EQ(console.exitCode, 0) << console.err;
#else
    // Without GAME_DEBUG_OPTIONS the option has to be refused with status 2 and an error that
    // names it.
    const GameRun console = RunHeadless({"--debug-console", "--seconds", "1"});
    EXPECT_EQ(console.exitCode, 2);
    EXPECT_NE(console.err.find("--debug-console"), std::string::npos) << console.err;
#endif
}
