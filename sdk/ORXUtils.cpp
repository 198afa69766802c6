/*
 * Wraps the engine's preferences store and adds the date, number and comparison helpers around it.
 * Reads and writes go through PrefixedKey, so the bridge's entries stay apart from other keys.
 * Dates are kept as fixed-width text: FormatDateTime writes the form that TryParseDateTime
 * accepts, and the two must change together or stored dates stop being readable. Times are local
 * wall-clock values in whole seconds, without a zone.
 */
#include "sdk/ORXUtils.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "common/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "sdk/ORXSDKConst.h"
#include "sdk/ORXStringPlayerPrefs.h"

using namespace std::chrono;

// Callers pass the bare key: "LoginCount" becomes "Orvik_LoginCount", and a key that already has
// the prefix would get it twice.
std::string ORXUtils::PrefixedKey(std::string_view _key) {
    std::string key(ORXStringPlayerPrefs::PrefsKeyPrefix);
    key += _key;
    return key;
}

void ORXUtils::SavePlayerPrefsStringByKeyValue(std::string_view _key, std::string_view _newValue) {
    engine::Prefs::SetString(PrefixedKey(_key), _newValue);
    engine::Prefs::Save();
}

void ORXUtils::SavePlayerPrefsIntByKeyValue(std::string_view _key, int _newValue) {
    engine::Prefs::SetInt(PrefixedKey(_key), _newValue);
    engine::Prefs::Save();
}

std::string ORXUtils::GetPlayerPrefsStringByKey(std::string_view _key, std::string_view _defaultValue) {
    return engine::Prefs::GetString(PrefixedKey(_key), _defaultValue);
}

int ORXUtils::GetPlayerPrefsIntByKey(std::string_view _key, int _defaultValue) {
    return engine::Prefs::GetInt(PrefixedKey(_key), _defaultValue);
}

local_seconds ORXUtils::DefaultDateTime() { return local_days{year{1990} / January / 1}; }

local_seconds ORXUtils::GetDateTimeFromPlayerPrefs(std::string_view _key) {
    std::string text = GetPlayerPrefsStringByKey(_key, ORXSDKConst::NoValue);
    if (text.empty()) return DefaultDateTime();
    local_seconds time;
    if (TryParseDateTime(text, time)) return time;
    engine::Log::Format(engine::LogLevel::Error, "ORXUtils: the date stored under ", _key,
                        " is not a date: ", text);
    return DefaultDateTime();
}

void ORXUtils::SaveCurrTime2PlayerPrefs(std::string_view _key) {
    SavePlayerPrefsStringByKeyValue(_key, FormatDateTime(Now()));
}

// The text is stored unchecked. One in another form shows up only when GetDateTimeFromPlayerPrefs
// reads it, logs an error and returns the default date.
void ORXUtils::SaveCurrTime2PlayerPrefsWithStringDate(std::string_view _key, std::string_view _dateStr) {
    SavePlayerPrefsStringByKeyValue(_key, _dateStr);
}

// Asking uses up the answer, since each call stores 1 after reading the old value. The flag shares
// its key with the integer helpers, so a nonzero number saved under the same key also counts as
// already checked.
bool ORXUtils::IfFirstCheckPlayerPrefs(std::string_view _key) {
    int value = GetPlayerPrefsIntByKey(_key, 0);
    SavePlayerPrefsIntByKeyValue(_key, 1);
    return value == 0;
}

// The date comes first and is zero-padded, so the first 10 characters suffice: "2024-03-05
// 14:07:09" gives "2024-03-05".
std::string ORXUtils::GetTodayDataStr() { return FormatDateTime(Now()).substr(0, TodayFormat.size()); }

// The tolerance is absolute and its bounds are excluded. A NaN operand fails both comparisons, so
// it equals nothing.
bool ORXUtils::equalDouble(double a, double b) {
    double d = a - b;
    return d > -0.000001 && d < 0.000001;
}

// The tolerance does not grow with the values: from 16 upward neighbouring floats lie about
// 0.0000019 apart, so only identical ones compare equal there.
bool ORXUtils::FloatEqual(float a, float b) {
    float d = a - b;
    return static_cast<double>(d) > -0.000001 && static_cast<double>(d) < 0.000001;
}

void ORXUtils::OpenBrowserUrl(std::string_view _url) { engine::Platform::Get().OpenURL(_url); }

local_seconds ORXUtils::Now() {
    std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2.
    local_days day{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                   static_cast<unsigned>(local.tm_mday)};
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

std::string ORXUtils::FormatDateTime(local_seconds time) {
    // floor rounds towards the past even before 1970, which keeps the time of day from going
    // negative: one second before the epoch is 1969-12-31 23:59:59.
    local_days day = floor<days>(time);
    year_month_day ymd{day};
    hh_mm_ss<seconds> clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

namespace {
// Reads exactly `width` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    int value = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        // Signs and spaces are refused too, so "+7" is not a two-digit field.
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    // Written only after all digits have passed; on failure the caller's value stays as it was.
    out = value;
    return true;
}

// Returns a narrower view of the same characters without copying. The casts matter because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
}  // namespace

// Checks length and separators first, then digits, then ranges; out is written only when all of
// them pass.
bool ORXUtils::TryParseDateTime(std::string_view text, local_seconds& out) {
    text = Trim(text);
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    int y, mo, d, h, mi, s;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
        return false;
    // year_month_day can hold an impossible date, and ok() below detects it: 2024-02-29 passes,
    // 2023-02-29 does not.
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return false;
    out = local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

// On failure out keeps its value, and the configuration reads rely on this for their fallback of
// 0.
bool ORXUtils::TryParseInt32(std::string_view text, int& out) {
    const std::optional<int> value = text::ParseInt(text);
    if (value) out = *value;
    return value.has_value();
}
