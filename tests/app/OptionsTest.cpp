// The command line: each argument list with what it must give (options set, or the one error line).
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AssetLocation.h"
#include "app/Options.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app::Options;
using app::ParseOptions;
using app::ParseResult;
using Action = ParseResult::Action;

// Two tables of argument lists go through Parse into a new Options object: one lists what must be
// refused and the wording of the error, the other what must be accepted and the stored values.
// Plain tests then cover what follows parsing: the folder checks, which return an empty string on
// success, and SettleRun, which fills in defaults and returns warnings. The folder tests work on
// real files inside a temporary folder of their own. One test changes the process-wide locale and
// must put it back.
ParseResult Parse(std::vector<std::string_view> args, Options& options) { return ParseOptions(args, options); }

// One refused command line. Both expected texts are matched as substrings of the error, so the
// wording around them may change without touching the table.
struct RefusedCase {
    std::vector<std::string_view> args;
    std::string_view mustName;  // the option the error line names
    std::string_view mustSay;   // and a part of what it says was wrong
};

class RefusedArgs : public ::testing::TestWithParam<RefusedCase> {};

// The action is asserted first because the error text only means something after Fail. The two
// substring checks then prove that the message points at the right option and gives the right
// reason, not merely that something was refused.
TEST_P(RefusedArgs, GiveOneLineNamingTheOption) {
    const RefusedCase& c = GetParam();
    Options options;
    const ParseResult result = Parse(c.args, options);
    ASSERT_EQ(result.action, Action::Fail);
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.mustName), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.mustSay), std::string::npos) << result.error;
}

// The reasons tell apart values that look alike. 1e30 fits a double and fails on the length of a
// day, while 1e400 overflows a double and counts as not a decimal. A following word such as
// --headless is not swallowed as a value, so the value is missing, yet -3 is read as a value and
// refused as negative. For the class path "/:" the first entry exists, so the complaint is about
// the empty one after the colon.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedArgs,
    ::testing::Values(
        // Numbers are whole decimal values, finite and within a day.
        RefusedCase{{"--seconds", "nan"}, "--seconds", "'nan' is not a decimal"},
        RefusedCase{{"--seconds", "inf"}, "--seconds", "'inf'"},
        RefusedCase{{"--seconds", "-inf"}, "--seconds", "'-inf'"},
        RefusedCase{{"--seconds", "infinity"}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "1e30"}, "--seconds", "longer than a day"},
        RefusedCase{{"--seconds", "1e400"}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "86400.5"}, "--seconds", "longer than a day"},
        RefusedCase{{"--seconds", "0x10"}, "--seconds", "'0x10' is not a decimal"},
        RefusedCase{{"--seconds", " 5"}, "--seconds", "' 5' is not a decimal"},
        RefusedCase{{"--seconds", "5 "}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "+5"}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "5s"}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "5,5"}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", ""}, "--seconds", "not a decimal"},
        RefusedCase{{"--seconds", "abc"}, "--seconds", "'abc' is not a decimal"},
        RefusedCase{{"--seconds", "-3"}, "--seconds", "'-3' is negative"},
        RefusedCase{{"--seconds", "0"}, "--seconds", "not a positive"},
        RefusedCase{{"--seconds"}, "--seconds", "missing value N"},
        RefusedCase{{"--seconds", "--headless"}, "--seconds", "missing value N"},
        RefusedCase{{"--screenshot-at", "1,,2"}, "--screenshot-at", "not a decimal"},
        RefusedCase{{"--screenshot-at", "1,"}, "--screenshot-at", "not a decimal"},
        RefusedCase{{"--screenshot-at", "-1"}, "--screenshot-at", "negative"},
        RefusedCase{{"--screenshot-at", "nan"}, "--screenshot-at", "not a decimal"},
        RefusedCase{{"--screenshot-at"}, "--screenshot-at", "missing value T"},
        // Text values.
        RefusedCase{{"--assets"}, "--assets", "missing value DIR"},
        RefusedCase{{"--assets", ""}, "--assets", "empty"},
        RefusedCase{{"--data-dir"}, "--data-dir", "missing value DIR"},
        RefusedCase{{"--out", "--no-audio"}, "--out", "missing value DIR"},
        // Runs too short to have a frame.
        RefusedCase{{"--seconds", "1e-320"}, "--seconds", "shorter than a run can be"},
        RefusedCase{{"--seconds", "0.0009"}, "--seconds", "shorter than a run can be"},
        // An option that sets one value, given twice.
        RefusedCase{{"--seconds", "3", "--seconds", "4"}, "--seconds", "given more than once"},
        RefusedCase{{"--data-dir", "a", "--data-dir", "b"}, "--data-dir", "given more than once"},
        RefusedCase{{"--sdk", "none", "--headless", "--sdk", "jvm"}, "--sdk", "given more than once"},
        // Service addresses that are not one.
        RefusedCase{{"--rewards", "http://"}, "--rewards", "no host"},
        RefusedCase{{"--rewards", "http://[::1/"}, "--rewards", "unclosed ["},
        RefusedCase{{"--rewards", "http://a b/"}, "--rewards", "space"},
        RefusedCase{{"--rewards", "http://a:0/"}, "--rewards", "port"},
        RefusedCase{{"--rewards", "http://a:99999/"}, "--rewards", "port"},
        RefusedCase{{"--rewards", "http://a:/"}, "--rewards", "empty port"},
        RefusedCase{{"--rewards", "http://a_b/"}, "--rewards", "the host holds '_'"},
        RefusedCase{{"--rewards", "ftp://a/"}, "--rewards", "does not start with http"},
        // A class path entry that is not there.
        RefusedCase{{"--classpath", "/nonexistent.jar"}, "--classpath", "'/nonexistent.jar' does not exist"},
        RefusedCase{{"--classpath", "/:"}, "--classpath", "an empty entry"},
        // Unknown words, also after good ones.
        RefusedCase{{"--headless", "--frobnicate"}, "--frobnicate", "unknown option"},
        RefusedCase{{"seconds"}, "seconds", "unknown option"},
        RefusedCase{{"--seconds=5"}, "--seconds=5", "unknown option"}));

// One accepted command line with the values it must leave in Options.
struct AcceptedCase {
    std::vector<std::string_view> args;
    // 0 stands for no --seconds given; an explicit 0 is refused, so the two cannot be confused.
    double seconds;
    // Expected in ascending order without duplicates, whatever order the arguments had.
    std::vector<double> shots;
};

class AcceptedArgs : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedArgs, SetTheValues) {
    const AcceptedCase& c = GetParam();
    // A new object for each case, so a field the arguments do not mention shows its default.
    Options options;
    const ParseResult result = Parse(c.args, options);
    ASSERT_EQ(result.action, Action::Run) << result.error;
    EXPECT_DOUBLE_EQ(options.seconds, c.seconds);
    // Exact comparison works here because times such as 1.5 and 2 have exact binary forms.
    EXPECT_EQ(options.screenshotTimes, c.shots);
}

// 86400 and 0.001 are the inclusive limits of --seconds: the refused table holds their neighbours
// 86400.5 and 0.0009. Unlike --seconds, --screenshot-at may be repeated, and its lists are merged:
// "2,2,2", then "1", then "2" give {1, 2}.
INSTANTIATE_TEST_SUITE_P(Options, AcceptedArgs,
                         ::testing::Values(AcceptedCase{{}, 0, {}},
                                           AcceptedCase{{"--seconds", "5"}, 5, {}},
                                           AcceptedCase{{"--seconds", "0.25"}, 0.25, {}},
                                           AcceptedCase{{"--seconds", "1e2"}, 100, {}},
                                           AcceptedCase{{"--seconds", "86400"}, 86400, {}},
                                           AcceptedCase{{"--seconds", "0.001"}, 0.001, {}},
                                           // The same time many times is one screenshot.
                                           AcceptedCase{{"--screenshot-at", "2,2,2", "--screenshot-at", "1",
                                                         "--screenshot-at", "2"},
                                                        0,
                                                        {1, 2}},
                                           AcceptedCase{{"--screenshot-at", "0,1.5", "--screenshot-at", "2"},
                                                        0,
                                                        {0, 1.5, 2}}));

TEST(Options, ServiceAddressesThatAreOneAreTaken) {
    for (std::string_view url : {"http://127.0.0.1:8787/", "http://localhost", "https://a.example.com/x/y",
                                 "http://[::1]:8080/", "http://[::1]"}) {
        Options options;
        const ParseResult result = Parse({"--rewards", url}, options);
        EXPECT_EQ(result.action, Action::Run) << url << ": " << result.error;
        EXPECT_EQ(options.rewards, url);
    }
}

TEST(Options, TheOutFolderMustTakeFiles) {
    TempFolder temp("app_options");
    const fs::path file = temp.Write("a-file", "x");
    const std::string onFile = app::CheckOutFolder(file);
    EXPECT_NE(onFile.find("--out " + file.string()), std::string::npos) << onFile;
    EXPECT_NE(onFile.find("not a folder"), std::string::npos) << onFile;
    // The parent of this path is a regular file, so no folder can be made below it.
    EXPECT_NE(app::CheckOutFolder(file / "below").find("cannot be created"), std::string::npos);
    // Neither level exists yet; success means that the check has created both, which the next line
    // confirms.
    EXPECT_EQ(app::CheckOutFolder(temp / "new" / "shots"), "");
    EXPECT_TRUE(fs::is_directory(temp / "new" / "shots"));
    if (::geteuid() != 0) {  // root writes anywhere
        fs::create_directories(temp / "locked");
        // Read and execute let the owner list and enter the folder but create nothing in it, so
        // the folder exists and only the writing can fail.
        fs::permissions(temp / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(app::CheckOutFolder(temp / "locked").find("not writable"), std::string::npos);
        // The check above is an EXPECT, so this line is reached even when it fails and the folder
        // does not stay read-only.
        fs::permissions(temp / "locked", fs::perms::owner_all);
    }
    for (const std::string& line : {onFile}) EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(Options, TextAndFlagOptionsFillTheirFields) {
    Options options;
    ASSERT_EQ(Parse({"--headless", "--no-audio", "--out", "shots", "--data-dir", "d", "--assets", "a"}, options)
                  .action,
              Action::Run);
    EXPECT_TRUE(options.headless);
    // The flag is stored the other way round: --no-audio clears audio.
    EXPECT_FALSE(options.audio);
    EXPECT_EQ(options.out, "shots");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.assets, "a");
}

TEST(Options, HelpWinsWhereverItIsAndTheUsageListsEveryRow) {
    // The first list spells out its type because the loop deduces the element type from it; a bare
    // braced list gives nothing to deduce from. In the third list --bogus is an unknown word, yet
    // the result must be Help and not Fail.
    for (std::vector<std::string_view> args :
         {std::vector<std::string_view>{"--help"}, {"-h"}, {"--headless", "--help", "--bogus"}}) {
        Options options;
        EXPECT_EQ(Parse(args, options).action, Action::Help);
    }
    const std::string usage = app::Usage();
    // The loop walks the option table itself, so a new row is checked here without a change to the
    // test.
    for (const app::OptionRow& row : app::OptionTable()) {
        EXPECT_NE(usage.find(row.name), std::string::npos) << row.name;
        EXPECT_NE(usage.find(row.help), std::string::npos) << row.name;
    }
}

TEST(Options, NumbersAreReadInTheCLocaleWhateverTheProcessLocale) {
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A comma-decimal locale, when the machine has one; the parser must not follow it either way.
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    double value = 0;
    EXPECT_TRUE(app::ParseDecimal("2.5", value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    // Under a comma-decimal locale, a parser that followed the locale would take this as two and a
    // half.
    EXPECT_FALSE(app::ParseDecimal("2,5", value));
    // The locale belongs to the whole process, so it is restored for the tests that run
    // afterwards. The checks above are EXPECTs so that a failure cannot skip this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_LOG_(INFO) << "no de_DE locale here; checked in the C locale only";
}

TEST(Options, HeadlessDefaultsAndScreenshotsPastTheEndAreReported) {
    Options headless;
    // Nothing was parsed, so seconds is still 0, and the headless run gets the default length and
    // one screenshot before its end.
    EXPECT_TRUE(app::SettleRun(headless, true).empty());
    EXPECT_DOUBLE_EQ(headless.seconds, app::kDefaultHeadlessSeconds);
    ASSERT_EQ(headless.screenshotTimes.size(), 1u);
    EXPECT_LT(headless.screenshotTimes[0], headless.seconds);

    Options shortRun;
    ASSERT_EQ(Parse({"--seconds", "0.01"}, shortRun).action, Action::Run);
    EXPECT_TRUE(app::SettleRun(shortRun, true).empty());
    // The default screenshot time adapts to the run: in one of 0.01 s it falls on the very start,
    // so it is still taken and needs no warning.
    EXPECT_EQ(shortRun.screenshotTimes, std::vector<double>{0.0});

    Options late;
    ASSERT_EQ(Parse({"--seconds", "3", "--screenshot-at", "1,7.5"}, late).action, Action::Run);
    const std::vector<std::string> warnings = app::SettleRun(late, true);
    // Of the two times, 1 lies within the 3 seconds and 7.5 does not, so exactly one warning is
    // due and it must name 7.5.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("--screenshot-at 7.5 s"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("past the end"), std::string::npos) << warnings[0];

    // A window without --seconds runs until it is closed: no time is past its end.
    Options window;
    ASSERT_EQ(Parse({"--screenshot-at", "500"}, window).action, Action::Run);
    EXPECT_TRUE(app::SettleRun(window, false).empty());
}

class OptionFolders : public ::testing::Test {
protected:
    // Creates a one-character file along with its parent folders, which ofstream would not create.
    // The temporary stream closes at the end of its statement, so the file is complete when Touch
    // returns.
    void Touch(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
    // Must stay declared before mRoot: members are initialised in order of declaration, and mRoot
    // takes its path from this one.
    TempFolder mTemp{"options"};
    fs::path mRoot = mTemp.Path();
};

TEST_F(OptionFolders, DataDirMustBeAWritableFolder) {
    EXPECT_EQ(app::CheckDataDir(mRoot / "new" / "deeper"), "");
    EXPECT_TRUE(fs::is_directory(mRoot / "new" / "deeper"));
    EXPECT_TRUE(fs::is_empty(mRoot / "new" / "deeper"));  // the write probe is gone

    Touch(mRoot / "file");
    const std::string onFile = app::CheckDataDir(mRoot / "file");
    EXPECT_NE(onFile.find("--data-dir " + (mRoot / "file").string()), std::string::npos) << onFile;
    EXPECT_NE(onFile.find("saves cannot be kept there: it is not a folder"), std::string::npos) << onFile;

    // A path below a regular file fails at creation, unlike the file itself, which fails for not
    // being a folder.
    const std::string underFile = app::CheckDataDir(mRoot / "file" / "sub");
    EXPECT_NE(underFile.find("cannot be created"), std::string::npos) << underFile;
    EXPECT_EQ(underFile.find('\n'), std::string::npos);
}

TEST_F(OptionFolders, AssetFolderMustHoldEveryRequiredAsset) {
    EXPECT_NE(app::CheckAssetFolder(mRoot / "missing").find("no such folder"), std::string::npos);
    Touch(mRoot / "file");
    EXPECT_NE(app::CheckAssetFolder(mRoot / "file").find("not a folder"), std::string::npos);
    fs::create_directories(mRoot / "empty");
    EXPECT_NE(app::CheckAssetFolder(mRoot / "empty").find("the folder is empty: asset not found: scenes/Start.json"),
              std::string::npos);

    // Filled one asset at a time, the error names the first one still missing, then none.
    const fs::path full = mRoot / "full";
    // This relies on CheckAssetFolder looking in the order of RequiredAssets. On the first pass no
    // asset exists and the first is named; once that is written, the second pass must name the
    // second, and so on.
    for (std::string_view asset : app::AssetLocation::RequiredAssets()) {
        // Makes the folder exist and hold something before the first check, so that the error
        // concerns the asset and not a missing or empty folder.
        Touch(full / "unrelated.txt");
        const std::string error = app::CheckAssetFolder(full);
        EXPECT_NE(error.find("--assets " + full.string()), std::string::npos) << error;
        EXPECT_NE(error.find("asset not found: " + std::string(asset)), std::string::npos) << error;
        // Written only after the check, so each asset is seen missing once before it is supplied.
        Touch(full / asset);
    }
    EXPECT_EQ(app::CheckAssetFolder(full), "");
}

}  // namespace
