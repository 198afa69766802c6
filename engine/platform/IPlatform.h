#pragma once
// What the runtime and the game ask of the device they run on: application paths and identifiers, the
// system language, the device, the screen, network reachability, the clipboard and a URL opener.
// Platform::Get() gives the one in use; DesktopPlatform and TestPlatform implement it.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(SystemLanguage, int, Unknown = 0, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan,
            Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Finnish,
            French, German, Greek, Hebrew, Hindi, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
            Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
            Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese)

ENGINE_ENUM(NetworkReachability, int, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
            ReachableViaLocalAreaNetwork = 2)

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Writable folder kept across runs (saves, preferences). It may not exist yet; writers create it.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    // Read-only application data (the assets folder).
    virtual std::filesystem::path DataPath() const = 0;

    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string BuildId() const = 0;
    virtual std::string ProductName() const = 0;

    virtual SystemLanguage Language() const = 0;

    // A stable identifier of this installation, made once and kept.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string DeviceModel() const = 0;

    // Screen size in pixels and the part of it free of notches and rounded corners (origin bottom-left).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual Rect SafeArea() const = 0;

    virtual NetworkReachability Reachability() const = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(std::string_view text) = 0;

    // Opens a web page or mail link in the system's handler; false (logged) when refused or failed.
    virtual bool OpenURL(std::string_view url) = 0;
};

}  // namespace engine
