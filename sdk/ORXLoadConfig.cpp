/*
 * Reads key/value pairs from the platform's settings loader and writes the recognised ones into
 * the fields of StaticStringsKey. Every route ends in ParseConfigsInner, which turns each value
 * into text, matches its key without regard to case and logs it masked. Asking for one value
 * through GetConfigByKey therefore also overwrites the shared fields.
 */
#include "sdk/ORXLoadConfig.h"

#include <cctype>
#include <cstdint>

#include "sdk/ConfigKeys.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXLoadPlistConfig.h"
#include "sdk/ORXLoadPropertiesConfig.h"
#include "sdk/StaticStringsKey.h"

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// any_cast needs the exact stored type, so a value held as any other type, a plain int for
// example, gives empty text. A float is written with six decimals: 1.5 becomes "1.500000".
std::string TextOf(const std::any& value) {
    if (auto s = std::any_cast<std::string>(&value)) return *s;
    if (auto f = std::any_cast<float>(&value)) return std::to_string(*f);
    if (auto i = std::any_cast<int64_t>(&value)) return std::to_string(*i);
    if (auto b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    return {};
}

// The field a recognised name fills: names 1-13 fields 1-13, 14 and 15 field 14, 16-23 fields 15-22.
int FieldFor(size_t name) { return static_cast<int>(name < 14 ? name : name - 1); }
}  // namespace

// Values of four characters or fewer show nothing, as two characters would reveal too much of
// them: "abcdef" gives "ab****" and "abcd" gives "****".
std::string ORXLoadConfig::Mask(std::string_view value) {
    return std::string(value.substr(0, value.size() > 4 ? 2 : 0)) + "****";
}

void ORXLoadConfig::LoadSDKConfig() { ParseAndroidConfig(); }

std::string ORXLoadConfig::GetConfigByKey(const std::string& _key, AppChannel _appChannel) {
    auto pairs = ORXLoadPropertiesConfig::GetOrvikConfig(_appChannel);
    ParseConfigsInner(pairs);
    // Unlike the matching in ParseConfigsInner this comparison is case-sensitive; the first equal
    // key wins and an absent one gives empty text.
    for (const PlayerPrefPair& pair : pairs)
        if (pair.Key == _key) return TextOf(pair.Value);
    return {};
}

void ORXLoadConfig::ParseAndroidConfig(AppChannel _appChannel) {
    ParseConfigsInner(ORXLoadPropertiesConfig::GetOrvikConfig(_appChannel));
}

void ORXLoadConfig::ParseAndroidConfig() { ParseAndroidConfig(DefaultChannel); }

void ORXLoadConfig::ParseiOSConfig() {
    ParseConfigsInner(ORXLoadPlistConfig::GetOrvikConfig(std::string(PlistFileName), std::string(PlistRegion)));
}

void ORXLoadConfig::ParseConfigsInner(const std::vector<PlayerPrefPair>& pairs) {
    ORXDebugger::LogDebug(StartLine);
    auto fields = StaticStringsKey::Fields();
    for (const PlayerPrefPair& pair : pairs) {
        std::string value = TextOf(pair.Value);
        std::string key = Lower(pair.Key);
        // The position in ConfigKeys::All selects the field, so its order must agree with FieldFor
        // and StaticStringsKey::Fields. Positions 13 and 14, counted from 0, both write
        // fields[13]; if the file holds both names, the later pair's value remains.
        for (size_t n = 0; n < ConfigKeys::All.size(); ++n) {
            if (key != Lower(ConfigKeys::All[n])) continue;
            *fields[static_cast<size_t>(FieldFor(n))] = value;
            ORXDebugger::LogDebug(pair.Key + std::string(PairSeparator) + Mask(value));
            break;
        }
    }
    ORXDebugger::LogDebug(EndLine);
}
