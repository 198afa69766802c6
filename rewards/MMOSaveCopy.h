#pragma once
// The check a save copy from the reward service passes before it may replace the local save file: it
// must read the way the game reads its own save. It is a save-store document (nesting within the store's
// limit) holding the module's record, and every record the game keeps in it reads whole: the module's
// record, the player's progress and the first-run and per-build flags. Whether it is newer is the login
// answer's version to say, not the copy's.
#include <string>
#include <string_view>

class MMOSaveCopy {
public:
    // The save store's document format.
    static constexpr std::string_view SaveFormat = "savestore";

    // False, with the reason, when `text` may not replace the local save.
    static bool Validate(std::string_view text, std::string& why);
};
