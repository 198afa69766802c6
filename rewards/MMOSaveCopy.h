#pragma once
// The check a save copy from the reward service passes before it may replace the local save file: it
// must be a save-store document holding the module's record, whose data version is newer than the local
// one.
#include <cstdint>
#include <string>
#include <string_view>

class MMOSaveCopy {
public:
    // The save store's document format.
    static constexpr std::string_view SaveFormat = "savestore";

    // False, with the reason, when `text` may not replace a local save of version `localVersion`.
    static bool Validate(std::string_view text, int64_t localVersion, std::string& why);
};
