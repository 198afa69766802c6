// The SDK's settings files: a table of properties files and property lists, malformed ones included,
// and what the loader applies to the settings.
#include <gtest/gtest.h>

#include <plist/plist.h>

#include <fstream>
#include <memory>

#include "SdkTest.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "sdk/ORXLoadConfig.h"
#include "sdk/ORXLoadPlistConfig.h"
#include "sdk/ORXLoadPropertiesConfig.h"
#include "sdk/ORXProperties.h"
#include "sdk/StaticStringsKey.h"
#include "sdk/StaticOtherConfig.h"

namespace {

class ConfigLoaderTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        auto platform = std::make_unique<engine::TestPlatform>(mDir);
        platform->SetDataPath(mDir);
        mPrevious = engine::Platform::Set(std::move(platform));
        StaticStringsKey::Clear();
    }
    void TearDown() override {
        StaticStringsKey::Clear();
        engine::Platform::Set(std::move(mPrevious));
        SdkTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& bytes) {
        auto path = mDir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::unique_ptr<engine::IPlatform> mPrevious;
};

std::string Value(const std::vector<PlayerPrefPair>& pairs, const std::string& key) {
    for (const auto& p : pairs)
        if (p.Key == key) {
            if (auto s = std::any_cast<std::string>(&p.Value)) return *s;
            return "<not text>";
        }
    return "<absent>";
}

TEST_F(ConfigLoaderTest, PropertiesFilesOfEveryShape) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::string>> expected;  // key -> value ("<absent>")
        size_t count;
    };
    const Case cases[] = {
        {"trimmed pair", "  app_name =  Element Lines  \n", {{"app_name", "Element Lines"}}, 1},
        {"key without '='", "channel\n", {{"channel", ""}}, 1},
        {"value holding '=' keeps the rest", "ga_key=abc=def==\n", {{"ga_key", "abc=def=="}}, 1},
        {"blank and space-only lines", "\n   \n\t\nadmob_id=1\n\n", {{"admob_id", "1"}}, 1},
        {"Windows line ends", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, 2},
        {"later key replaces", "a=1\na=2\n", {{"a", "2"}}, 1},
        {"empty file", "", {}, 0},
        {"binary junk", "\x01\x02=\xff\n", {}, 1},
    };
    for (const Case& c : cases) {
        Write("sdk_config/android/orvik_config.properties", c.text);
        auto pairs = ORXLoadPropertiesConfig::GetOrvikConfig(AppChannel::None);
        EXPECT_EQ(pairs.size(), c.count) << c.name;
        for (const auto& [key, value] : c.expected) EXPECT_EQ(Value(pairs, key), value) << c.name << " " << key;
    }
    // Google Play reads its own folder; an unreadable path reads as nothing.
    Write("sdk_config/googleplay/orvik_config.properties", "channel=gp\n");
    EXPECT_EQ(Value(ORXLoadPropertiesConfig::GetOrvikConfig(AppChannel::GooglePlay), "channel"), "gp");
    EXPECT_TRUE(ORXLoadPropertiesConfig::GetAllFromProperties("sdk_config").empty());  // a folder
    EXPECT_TRUE(ORXLoadPropertiesConfig::GetAllFromProperties("missing.properties").empty());
    EXPECT_FALSE(ORXProperties::Load((mDir / "missing").string()).has_value());
}

std::string BinaryPlist() {
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "ad_appid", plist_new_string("bin-app"));
    plist_dict_set_item(dict, "ovk_age", plist_new_real(13.5));
    plist_dict_set_item(dict, "count", plist_new_uint(3));
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bin, &length);
    std::string bytes(bin, length);
    std::free(bin);
    plist_free(dict);
    return bytes;
}

TEST_F(ConfigLoaderTest, PropertyListsBinaryOrXmlAndMalformedOnes) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>app_name</key><string>Lines</string><key>ovk_theme</key><real>2.5</real>"
        "<key>flag</key><true/></dict></plist>";
    struct Case {
        const char* name;
        std::string bytes;
        size_t count;
        bool error;
    };
    const Case cases[] = {
        {"XML", xml, 3, false},
        {"binary", BinaryPlist(), 3, false},
        {"truncated XML", xml.substr(0, 60), 0, true},
        {"top level is an array", "<plist version=\"1.0\"><array><string>x</string></array></plist>", 0, true},
        {"not a property list", "hello", 0, true},
        {"empty", "", 0, true},
    };
    for (const Case& c : cases) {
        Write("sdk_config/ios/GB/OrvikConfig.plist", c.bytes);
        engine::LogCapture log;
        auto pairs = ORXLoadPlistConfig::GetOrvikConfig("OrvikConfig", "GB");
        EXPECT_EQ(pairs.size(), c.count) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1 : 0) << c.name;
    }
    Write("sdk_config/ios/GB/OrvikConfig.plist", xml);
    auto pairs = ORXLoadPlistConfig::GetOrvikConfig("OrvikConfig", "GB");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].Key, "app_name");  // dictionary order
    EXPECT_EQ(std::any_cast<float>(pairs[1].Value), 2.5f);
    EXPECT_TRUE(std::any_cast<bool>(pairs[2].Value));

    engine::LogCapture log;
    EXPECT_TRUE(ORXLoadPlistConfig::GetOrvikConfig("OrvikConfig", "US").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("US/OrvikConfig.plist", engine::LogLevel::Error));
}

TEST_F(ConfigLoaderTest, ApplyingFillsTheSettingsCaseInsensitivelyAndLogsValuesMasked) {
    Write("sdk_config/android/orvik_config.properties",
          "APP_NAME=Element Lines\nad_appkey=SECRET-KEY-123\nad_templete_natvie_id=n1\nad_render_native_id=n2\n"
          "ovk_url_moregame=https://more.example/?a=b\nunknown=1\n");
    StaticOtherConfig::isLogEnabled = true;
    engine::LogCapture log;
    ORXLoadConfig::LoadSDKConfig();
    EXPECT_EQ(StaticStringsKey::AppName, "Element Lines");
    EXPECT_EQ(StaticStringsKey::AdAppKey, "SECRET-KEY-123");
    EXPECT_TRUE(StaticStringsKey::AdNativeId == "n1" || StaticStringsKey::AdNativeId == "n2");
    EXPECT_EQ(StaticStringsKey::OvkUrlMoreGame, "https://more.example/?a=b");
    EXPECT_EQ(StaticStringsKey::PackageName, "");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("SECRET-KEY-123"), std::string::npos) << line.text;
    EXPECT_TRUE(log.Contains("ad_appkey = SE****"));
    EXPECT_FALSE(log.Contains("unknown"));

    EXPECT_EQ(ORXLoadConfig::GetConfigByKey("ad_appkey", AppChannel::None), "SECRET-KEY-123");
    EXPECT_EQ(ORXLoadConfig::GetConfigByKey("AD_APPKEY", AppChannel::None), "");  // exact match only
}

}  // namespace
