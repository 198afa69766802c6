// DesktopPlatform: language from the locale variables, XDG data folder, a device identifier kept across
// instances, and links opened without a shell and only for web and mail addresses.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// An environment made of the given variables only.
DesktopPlatform::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
    // The closure owns the map, so a returned pointer stays valid as long as that copy of the
    // closure lives. An unset variable gives null, as std::getenv does, while one set to "" gives
    // an empty string; the cases below cover both.
    return [variables = std::move(variables)](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

// Gives each test a temporary folder and platforms that see HOME as their only variable, so the
// real user's locale and data folder have no influence on the results.
class DesktopPlatformTest : public testing::Test {
protected:
    // Two calls with the same folder stand for two runs of the program: the instances share
    // nothing but what is on disk.
    std::unique_ptr<DesktopPlatform> MakePlatform(const fs::path& dataFolder) {
        DesktopPlatformConfig config;
        config.productName = "Lines";
        auto platform =
            std::make_unique<DesktopPlatform>(config, FakeEnvironment({{"HOME", mFolder.string()}}));
        // Takes precedence over the folder that would be worked out from HOME.
        platform->SetPersistentDataPath(dataFolder);
        return platform;
    }

    // Must be declared before mFolder, because members are initialized in order of declaration and
    // mFolder is built from this one.
    TempFolder mTemp{"engine_platform"};
    fs::path mFolder = mTemp / "home";  // not made yet
};

TEST(DesktopPlatformLanguage, LocaleNamesMapToLanguages) {
    // For Chinese, the script or the region decides: Hans, CN and SG give Simplified, Hant, TW, HK
    // and MO give Traditional, and a bare "zh" stays Chinese. An encoding after "." or a modifier
    // after "@" changes nothing, and "FR_fr" shows that case does not matter. Without a known
    // language part the result is Unknown.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB.ISO-8859-1", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"FR_fr", SystemLanguage::French},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"_US", SystemLanguage::Unknown},
    };
    // The quotes in the message keep the empty locale visible when a case fails.
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(DesktopPlatform::LanguageFromLocale(locale), language) << '"' << locale << '"';
}

TEST(DesktopPlatformLanguage, LcAllOverridesLcMessagesOverridesLang) {
    using Env = std::map<std::string, std::string>;
    // The first three cases each add a stronger variable over the weaker ones. In the fourth, an
    // empty LC_ALL counts as unset, so LANG still decides.
    const std::vector<std::pair<Env, SystemLanguage>> cases = {
        {{{"LANG", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, SystemLanguage::Korean},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "zh_TW"}},
         SystemLanguage::ChineseTraditional},
        {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::ChineseSimplified},
        {{}, SystemLanguage::Unknown},
    };
    for (const auto& [env, language] : cases) {
        EXPECT_EQ(DesktopPlatform::LanguageFromEnvironment(FakeEnvironment(env)), language);
        // Checked on an instance too, to show that Language() follows the same rule as the static
        // function.
        DesktopPlatform platform(DesktopPlatformConfig{}, FakeEnvironment(env));
        EXPECT_EQ(platform.Language(), language);
    }
}

TEST_F(DesktopPlatformTest, PersistentFolderFollowsXdgRules) {
    DesktopPlatformConfig config;
    config.productName = "Lines";
    struct Case {
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // XDG_DATA_HOME counts only as an absolute path; a relative or empty value falls back to
    // .local/share under HOME. The product name becomes the last folder in each case.
    const std::vector<Case> cases = {
        {{{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/u"}}, "/data/home/Lines"},
        {{{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", "/home/u"}}, "/home/u/.local/share/Lines"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/Lines"},
    };
    for (const Case& c : cases) {
        DesktopPlatform platform(config, FakeEnvironment(c.env));
        EXPECT_EQ(platform.PersistentDataPath(), c.expected);
    }
    DesktopPlatform platform(config, FakeEnvironment({{"HOME", "/home/u"}}));
    platform.SetPersistentDataPath("/chosen/dir");
    EXPECT_EQ(platform.PersistentDataPath(), "/chosen/dir");
    // An empty path is not stored as the folder but drops the earlier choice, so the folder from
    // the environment returns.
    platform.SetPersistentDataPath({});
    EXPECT_EQ(platform.PersistentDataPath(), "/home/u/.local/share/Lines");

    // A product name cannot lead the folder elsewhere.
    EXPECT_EQ(DesktopPlatform::FolderNameFor("../../etc"), ".._.._etc");
    // Replacing slashes would not help here: ".." contains none and still means the parent folder,
    // so a fixed name is used, as it is for an empty one.
    EXPECT_EQ(DesktopPlatform::FolderNameFor(".."), "Game");
    EXPECT_EQ(DesktopPlatform::FolderNameFor(""), "Game");
}

TEST_F(DesktopPlatformTest, DeviceIdentifierIsMadeOnceAndKept) {
    // Neither this folder nor its parent exists yet, so making the identifier has to create both.
    const fs::path folder = mFolder / "data";
    std::string first = MakePlatform(folder)->DeviceUniqueIdentifier();
    // The identifier is 32 lower-case hexadecimal digits, which is 128 bits.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto again = MakePlatform(folder);
    // A new instance can know the first identifier only from the file, so this proves that it was
    // saved.
    EXPECT_EQ(again->DeviceUniqueIdentifier(), first);
    EXPECT_EQ(again->DeviceUniqueIdentifier(), first);
    // Another data folder gives another identifier, so it belongs to the folder and not to the
    // machine.
    EXPECT_NE(MakePlatform(mFolder / "other")->DeviceUniqueIdentifier(), first);

    // A damaged identifier file is replaced by a fresh identifier that is then kept.
    std::ofstream(folder / DesktopPlatform::kDeviceIdFile) << "not an id";
    LogCapture log;
    // The stream that wrote the bad text was a temporary and closed at the end of its statement,
    // so the text is on disk when this platform reads it.
    std::string replaced = MakePlatform(folder)->DeviceUniqueIdentifier();
    EXPECT_TRUE(log.Contains("device identifier", LogLevel::Warning));
    EXPECT_EQ(replaced.size(), 32u);
    // Reading once more shows that the replacement was written to the file and not just returned.
    EXPECT_EQ(MakePlatform(folder)->DeviceUniqueIdentifier(), replaced);
}

TEST_F(DesktopPlatformTest, DeviceIdentifierWorksWhenTheFolderIsNotWritable) {
    // Creating a folder below a regular file fails for every user, even one with full rights, so
    // the test does not depend on file permissions.
    const fs::path blocker = mFolder / "file";
    fs::create_directories(mFolder);
    std::ofstream(blocker) << "x";  // a file where the data folder should be
    auto platform = MakePlatform(blocker / "data");
    LogCapture log;
    std::string id = platform->DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // With nothing saved, the instance itself has to remember the identifier, or each call would
    // give a different one.
    EXPECT_EQ(platform->DeviceUniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("this run only", LogLevel::Error));
}

TEST_F(DesktopPlatformTest, OpensOnlyWebAndMailLinksAsOneArgument) {
    auto owned = MakePlatform(mFolder);
    DesktopPlatform& platform = *owned;
    std::vector<std::vector<std::string>> launched;
    // Takes the place of starting a program: it notes the arguments and reports success, so the
    // test opens nothing.
    platform.SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    const std::vector<std::string> allowed = {
        "https://example.com/terms?a=1&b=$(reboot)", "HTTP://example.com",
        "mailto:support@example.com?subject=Lines%20help",
        "https://example.com/;rm -rf",  // refused below: has a space
    };
    EXPECT_TRUE(platform.OpenURL(allowed[0]));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(platform.OpenURL(allowed[1]));
    EXPECT_TRUE(platform.OpenURL(allowed[2]));
    ASSERT_EQ(launched.size(), 3u);
    // The whole link is a single argument after the program name, so "&" and "$(" in it are plain
    // characters that no shell gets to interpret.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", allowed[0]}));
    EXPECT_EQ(launched[2], (std::vector<std::string>{"xdg-open", allowed[2]}));

    // Covers schemes other than web and mail, text that a program could take for an option or a
    // path, web links without a host, a mail link without an address, and links with a space or a
    // line break.
    const std::vector<std::string> refused = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com",
        "--help",
        "https://",
        "https:///path",
        "https://example.com/a b",
        "https://example.com/\n",
        "mailto:",
        "/usr/bin/xterm",
        "https://example.com/;rm -rf",
    };
    for (const std::string& url : refused) {
        LogCapture log;
        EXPECT_FALSE(platform.OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains("refused", LogLevel::Error)) << url;
    }
    // Still the three links from above, so a refused link never gets as far as the launcher.
    EXPECT_EQ(launched.size(), 3u);

    // This link passes the check and fails only at launch, which logs a different message from a
    // refusal.
    platform.SetLauncher([](const std::vector<std::string>&) { return false; });
    LogCapture log;
    EXPECT_FALSE(platform.OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains("could not open", LogLevel::Error));
}

TEST_F(DesktopPlatformTest, ScreenReachabilityAndClipboardAreFedFromOutside) {
    auto owned = MakePlatform(mFolder);
    DesktopPlatform& platform = *owned;
    // Until it is told otherwise, the platform must not appear to be offline.
    EXPECT_NE(platform.Reachability(), NetworkReachability::NotReachable);
    platform.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(platform.Reachability(), NetworkReachability::NotReachable);

    platform.SetScreenSize(1080, 2340);
    EXPECT_EQ(platform.ScreenWidth(), 1080);
    EXPECT_EQ(platform.ScreenHeight(), 2340);
    // With no safe area set, the whole screen counts as safe.
    EXPECT_EQ(platform.SafeArea(), Rect(0, 0, 1080, 2340));
    platform.SetSafeArea(Rect(0, 60, 1080, 2200));
    EXPECT_EQ(platform.SafeArea(), Rect(0, 60, 1080, 2200));
    {
        LogCapture log;
        // A zero or negative size is refused as a whole, and the former size stays in force.
        platform.SetScreenSize(0, -5);
        EXPECT_TRUE(log.Contains("refused", LogLevel::Error));
    }
    EXPECT_EQ(platform.ScreenWidth(), 1080);

    platform.SetClipboardText("CODE123");
    EXPECT_EQ(platform.ClipboardText(), "CODE123");
    std::string system = "from the window system";
    // From here on, reads and writes go through these two functions, so the text copied before is
    // no longer what a read returns.
    platform.SetClipboardBackend([&] { return system; }, [&](std::string_view text) { system = text; });
    EXPECT_EQ(platform.ClipboardText(), "from the window system");
    platform.SetClipboardText("INVITE");
    EXPECT_EQ(system, "INVITE");

    // The model depends on the machine that runs the test, so only its presence is checked.
    EXPECT_FALSE(platform.DeviceModel().empty());
    EXPECT_EQ(platform.ProductName(), "Lines");
}

}  // namespace
