#pragma once
// Platform services of a desktop (Linux) build: paths after the XDG base-directory rules, the language
// from the locale variables, a device identifier kept in the data folder, and links opened with
// xdg-open. Screen, safe area, reachability and clipboard are fed by the front-end or the command line.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IPlatform.h"

namespace engine {

struct DesktopPlatformConfig {
    std::string productName = "Game";  // also the name of the data folder
    std::string applicationIdentifier = "com.example.game";
    std::string version = "0.0.0";
    std::string buildId = "dev";
    std::filesystem::path dataPath;  // empty: the engine's first asset root
};

class DesktopPlatform : public IPlatform {
public:
    // Looks up an environment variable (nullptr when unset).
    using Environment = std::function<const char*(const char*)>;
    // Starts a program without a shell; argv[0] names it. False when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr const char* kDeviceIdFile = "device-id";

    DesktopPlatform();
    // `environment` empty: the process environment.
    explicit DesktopPlatform(DesktopPlatformConfig config, Environment environment = {});

    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path DataPath() const override;
    std::string ApplicationIdentifier() const override { return mConfig.applicationIdentifier; }
    std::string Version() const override { return mConfig.version; }
    std::string BuildId() const override { return mConfig.buildId; }
    std::string ProductName() const override { return mConfig.productName; }
    SystemLanguage Language() const override;
    std::string DeviceUniqueIdentifier() override;
    std::string DeviceModel() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Rect SafeArea() const override;
    NetworkReachability Reachability() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view text) override;
    bool OpenURL(std::string_view url) override;

    // Replaces the persistent data folder (the --data-dir option); empty restores the XDG default.
    void SetPersistentDataPath(std::filesystem::path folder);
    void SetScreenSize(int width, int height);
    // Nothing: the safe area is the whole screen.
    void SetSafeArea(std::optional<Rect> area);
    // There is no probing: the network counts as reachable unless this says otherwise.
    void SetReachability(NetworkReachability reachability);
    // Lets the front-end route the clipboard to the windowing system; empty functions keep it in-process.
    void SetClipboardBackend(std::function<std::string()> get, std::function<void(std::string_view)> set);
    // Replaces how programs are started (tests); empty: posix_spawnp.
    void SetLauncher(Launcher launcher);

    // The language a locale name ("zh_TW.UTF-8", "pt-BR", "C") stands for.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The language of the first set variable of LC_ALL, LC_MESSAGES and LANG.
    static SystemLanguage LanguageFromEnvironment(const Environment& environment);
    // Only http, https and mailto links without spaces or control characters are opened.
    static bool IsOpenableUrl(std::string_view url);
    // The product name made safe as a single folder name.
    static std::string FolderNameFor(std::string_view productName);

private:
    std::filesystem::path DefaultPersistentDataPath() const;

    DesktopPlatformConfig mConfig;
    Environment mEnvironment;
    std::filesystem::path mDefaultPersistentPath;

    mutable std::mutex mMutex;
    std::filesystem::path mPersistentPathOverride;
    std::string mDeviceId;
    int mScreenWidth = 720;
    int mScreenHeight = 1280;
    std::optional<Rect> mSafeArea;
    NetworkReachability mReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string mClipboard;
    std::function<std::string()> mClipboardGet;
    std::function<void(std::string_view)> mClipboardSet;
    Launcher mLauncher;
};

}  // namespace engine
