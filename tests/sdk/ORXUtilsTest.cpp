// The bridge's small tools: dates and numbers in one fixed form whatever the device's language, the
// preferences helpers and near-equality.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "SdkTest.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXUtils.h"
#include "sdk/StaticOtherConfig.h"

using namespace std::chrono;

namespace {

class ORXUtilsTest : public SdkTest {};

// Blanks around the number and a single sign are accepted, so " +12 " gives 12. Group commas,
// fractions, doubled signs and trailing letters are refused. 2147483647 is the largest int; one
// more is refused, not wrapped round to a negative number.
TEST_F(ORXUtilsTest, IntegersParseInTheCLocaleWithSpacesAndASign) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5000", 5000},     {" +12 ", 12}, {"-7", -7},    {"2147483647", 2147483647},
        {"2147483648", {}}, {"1,000", {}}, {"1.5", {}},   {"", {}},
        {"abc", {}},        {"+-3", {}},   {"12abc", {}}, {"\t-0\n", 0},
    };
    for (const auto& [text, expected] : cases) {
        // No row expects -99, so a parser that answers true without writing the value is caught.
        // After a refusal the value is not checked, and callers should not rely on it.
        int value = -99;
        bool ok = ORXUtils::TryParseInt32(text, value);
        EXPECT_EQ(ok, expected.has_value()) << '"' << text << '"';
        if (expected) {
            EXPECT_EQ(value, *expected) << '"' << text << '"';
        }
    }
}

TEST_F(ORXUtilsTest, DatesAreStoredAndReadInOneFixedForm) {
    EXPECT_EQ(ORXUtils::GetDateTimeFromPlayerPrefs("never"), ORXUtils::DefaultDateTime());
    EXPECT_EQ(ORXUtils::FormatDateTime(ORXUtils::DefaultDateTime()), "1990-01-01 00:00:00");

    // The caller's key gets a prefix in storage: "last" is kept under Orvik_last, the key read
    // directly below.
    ORXUtils::SaveCurrTime2PlayerPrefsWithStringDate("last", "2024-02-29 23:59:58");
    local_seconds expected = local_days{year{2024} / February / 29} + hours{23} + minutes{59} + seconds{58};
    EXPECT_EQ(ORXUtils::GetDateTimeFromPlayerPrefs("last"), expected);
    EXPECT_EQ(engine::Prefs::GetString("Orvik_last"), "2024-02-29 23:59:58");

    engine::LogCapture capture;
    // Unreadable text gives the same default date as a missing key, but with an error line that
    // names the key.
    ORXUtils::SaveCurrTime2PlayerPrefsWithStringDate("bad", "29/02/2023 10:00");
    EXPECT_EQ(ORXUtils::GetDateTimeFromPlayerPrefs("bad"), ORXUtils::DefaultDateTime());
    EXPECT_TRUE(capture.Contains("bad", engine::LogLevel::Error));
    local_seconds parsed;
    // The form is right but 2023 has no leap day; the text is refused, not rolled over into March.
    EXPECT_FALSE(ORXUtils::TryParseDateTime("2023-02-29 10:00:00", parsed));  // no such day

    ORXUtils::SaveCurrTime2PlayerPrefs("now");
    local_seconds now;
    EXPECT_TRUE(ORXUtils::TryParseDateTime(engine::Prefs::GetString("Orvik_now"), now));
    EXPECT_EQ(ORXUtils::GetTodayDataStr().size(), 10u);
}

// Asking also marks the key, so a second question about the same key answers false.
TEST_F(ORXUtilsTest, FirstCheckIsTrueOncePerKey) {
    EXPECT_TRUE(ORXUtils::IfFirstCheckPlayerPrefs("tip"));
    EXPECT_FALSE(ORXUtils::IfFirstCheckPlayerPrefs("tip"));
    EXPECT_TRUE(ORXUtils::IfFirstCheckPlayerPrefs("other"));
}

// The first float pair differs by about half a millionth and is equal; the second differs by about
// ten millionths and is not. For doubles a gap of about one millionth already counts as different.
TEST_F(ORXUtilsTest, NearEqualityUsesAMillionthAndSinglePrecisionForFloats) {
    EXPECT_TRUE(ORXUtils::FloatEqual(1.0f, 1.0000005f));
    EXPECT_FALSE(ORXUtils::FloatEqual(1.0f, 1.00001f));
    EXPECT_TRUE(ORXUtils::equalDouble(2.0, 2.0000009));
    EXPECT_FALSE(ORXUtils::equalDouble(2.0, 2.000001));
}

TEST_F(ORXUtilsTest, TheLogSwitchSilencesDebugAndWarningLinesButNotErrors) {
    engine::LogCapture capture;
    StaticOtherConfig::isLogEnabled = false;
    ORXDebugger::LogDebug("quiet debug");
    ORXDebugger::LogWarning("quiet warning");
    ORXDebugger::LogError("loud error");
    // Both silenced lines contain this word, so one check covers them.
    EXPECT_FALSE(capture.Contains("quiet"));
    EXPECT_TRUE(
        capture.Contains(std::string(ORXDebugger::ErrorPrefix) + "loud error", engine::LogLevel::Error));
    // Needed for the last check, and also for later tests, since the switch is static.
    StaticOtherConfig::isLogEnabled = true;
    ORXDebugger::LogDebug("heard debug");
    EXPECT_TRUE(capture.Contains("heard debug"));
}

}  // namespace
