#pragma once
// Small shared tools of the SDK bridge: preferences under the bridge's key prefix, dates stored as text,
// number and enumeration-name parsing (C locale), near-equality of numbers and the browser opener.
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

class ORXUtils {
public:
    // "<prefix><key>", with the bridge's preferences prefix.
    static constexpr std::string_view PrefsKeyFormat = "{prefix}{key}";
    // Dates are stored and read in this one fixed form, whatever the device's language.
    static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view TodayFormat = "yyyy-MM-dd";

    static std::string PrefixedKey(std::string_view _key);

    // Store under the prefixed key, then flush the store to disk.
    static void SavePlayerPrefsStringByKeyValue(std::string_view _key, std::string_view _newValue);
    static void SavePlayerPrefsIntByKeyValue(std::string_view _key, int _newValue);
    static std::string GetPlayerPrefsStringByKey(std::string_view _key, std::string_view _defaultValue);
    static int GetPlayerPrefsIntByKey(std::string_view _key, int _defaultValue);

    // The stored date: 1 January 1990 00:00:00 when nothing (or an empty text) is stored, and also, with a
    // logged error, when the stored text is not a date of DateTimeFormat.
    static std::chrono::local_seconds GetDateTimeFromPlayerPrefs(std::string_view _key);
    static void SaveCurrTime2PlayerPrefs(std::string_view _key);
    static void SaveCurrTime2PlayerPrefsWithStringDate(std::string_view _key, std::string_view _dateStr);
    // True the first time it is asked for a key, false ever after.
    static bool IfFirstCheckPlayerPrefs(std::string_view _key);
    static std::string GetTodayDataStr();

    static bool equalDouble(double a, double b);
    static bool FloatEqual(float a, float b);

    static void OpenBrowserUrl(std::string_view _url);

    // Date text of DateTimeFormat and back (C locale; false for anything else or an impossible date).
    static std::string FormatDateTime(std::chrono::local_seconds time);
    static bool TryParseDateTime(std::string_view text, std::chrono::local_seconds& out);
    static std::chrono::local_seconds DefaultDateTime();
    static std::chrono::local_seconds Now();

    // A signed 32-bit decimal integer, surrounding white space and a leading sign allowed.
    static bool TryParseInt32(std::string_view text, int& out);
    // An enumeration value by its exact (case-sensitive) name, or by a decimal number.
    template <engine::NamedEnum E>
    static bool TryParseEnum(std::string_view text, E& out) {
        if (engine::EnumParse(text, out)) return true;
        int number = 0;
        if (!TryParseInt32(text, number)) return false;
        out = static_cast<E>(number);
        return true;
    }
};
