/*
 * Answers the engine's questions about paths, language, device and screen, and opens links and
 * moves clipboard text for it. The constructor settles the configuration, the environment lookup
 * and the default data folder, which do not change afterwards; what the setters can change is
 * guarded by mMutex. Clipboard and launcher callbacks are copied under that lock and called after
 * it is released, so they may call back into the platform. The device identifier is loaded or
 * created on first request and cached until the data folder is replaced.
 */
#include "engine/platform/DesktopPlatform.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; Spawn hands the variable on so that the child
// inherits the environment.
extern char** environ;

namespace engine {
namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only, so the result does not depend on the process locale as tolower's
// would.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

// Only the text is folded, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != prefix[i]) return false;
    return true;
}

// A URL made safe to print in a log line.
std::string Printable(std::string_view text) {
    constexpr size_t kMax = 200;
    std::string out;
    for (char c : text.substr(0, kMax)) {
        // Without the cast, UTF-8 bytes would be negative where char is signed, count as below
        // 0x20 and turn into question marks.
        auto u = static_cast<unsigned char>(c);
        // Line breaks are replaced too, so a URL cannot spread over several log lines.
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    if (text.size() > kMax) out += "...";
    return out;
}

// Accepts exactly the form NewDeviceId makes; upper-case digits or another length are rejected.
bool IsDeviceId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Four words of eight hex digits give 32 characters, or 128 bits. Each word goes out lowest nibble
// first: 0x12345678 becomes "87654321".
std::string NewDeviceId() {
    std::random_device random;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = random();
        for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += kDigits[bits & 0xF];
    }
    return id;
}

// Writes a small file through a temporary file and a rename, so a kill never leaves half of it.
bool WriteFileAtomically(const fs::path& path, std::string_view text) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, the open below fails and reports
    // it.
    fs::create_directories(path.parent_path(), ec);
    // The temporary file sits beside its target because a rename is atomic only within one file
    // system.
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as failure. The fsync must come before the rename, or after a power cut
    // the final name could stand for data that never reached the disk.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the write
    // has failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// Reads at most 256 bytes and trims trailing spaces and line ends. A missing file gives the same
// empty string as an empty one.
std::string ReadSmallFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::array<char, 256> buffer{};
    in.read(buffer.data(), buffer.size());
    std::string text(buffer.data(), static_cast<size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Starts the program without a shell and reaps it in the background.
bool Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which must stay alive until posix_spawnp returns.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null, so it cannot take input meant for this process's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns its error number instead of setting errno, hence strerror(error) below.
    int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Format(LogLevel::Error, "Platform: cannot start ", argv[0], ": ", std::strerror(error));
        return false;
    }
    // An unreaped child would remain a zombie. Waiting on a detached thread keeps the caller from
    // blocking, but its exit status is dropped: true means only that the program started.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, which is then simply repeated.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// Codes are compared whole and in lower case. The older codes "iw" and "in" stand beside "he" and
// "id"; "zh" is absent because LanguageFromLocale first has to look at its script or region.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hi", SystemLanguage::Hindi},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

DesktopPlatform::DesktopPlatform() : DesktopPlatform(DesktopPlatformConfig{}) {}

DesktopPlatform::DesktopPlatform(DesktopPlatformConfig config, Environment environment)
    : mConfig(std::move(config)), mEnvironment(std::move(environment)) {
    // Calling an empty std::function would throw, so a missing lookup is replaced before its first
    // use on the next line.
    if (!mEnvironment) mEnvironment = [](const char* name) -> const char* { return std::getenv(name); };
    // Needs both mConfig and mEnvironment, so it runs last.
    mDefaultPersistentPath = DefaultPersistentDataPath();
}

fs::path DesktopPlatform::DefaultPersistentDataPath() const {
    const std::string folder = FolderNameFor(mConfig.productName);
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* dataHome = mEnvironment("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return fs::path(dataHome) / folder;
    // HOME counts only when it is an absolute path; otherwise the user database is asked.
    const char* home = mEnvironment("HOME");
    std::string homeText = home && *home == '/' ? home : "";
    if (homeText.empty()) {
        struct passwd entry {};
        struct passwd* found = nullptr;
        std::array<char, 4096> buffer{};
        // A zero return with a null found means that the user has no entry. The path is copied
        // because pw_dir points into the local buffer.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir && *found->pw_dir == '/')
            homeText = found->pw_dir;
    }
    if (homeText.empty()) {
        std::error_code ec;
        // If the current folder cannot be read either, current_path(ec) gives an empty path and
        // the fallback is relative.
        fs::path fallback = fs::current_path(ec) / (folder + "-data");
        Log::Format(LogLevel::Warning, "Platform: no home folder; keeping data in ", fallback.string());
        return fallback;
    }
    return fs::path(homeText) / ".local" / "share" / folder;
}

// Separators and control characters become underscores, so "A/B" gives "A_B"; UTF-8 letters pass
// unchanged.
std::string DesktopPlatform::FolderNameFor(std::string_view productName) {
    std::string name;
    for (char c : productName) {
        auto u = static_cast<unsigned char>(c);
        name += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
    }
    // "." and ".." would name the parent data folder itself or the one above it, and an empty name
    // would add no folder.
    if (name.empty() || name == "." || name == "..") name = "Game";
    return name;
}

fs::path DesktopPlatform::PersistentDataPath() const {
    std::lock_guard lock(mMutex);
    return mPersistentPathOverride.empty() ? mDefaultPersistentPath : mPersistentPathOverride;
}

void DesktopPlatform::SetPersistentDataPath(fs::path folder) {
    std::lock_guard lock(mMutex);
    mPersistentPathOverride = std::move(folder);
    mDeviceId.clear();  // the identifier belongs to the data folder
}

fs::path DesktopPlatform::DataPath() const {
    // The configured path wins, then the engine's first asset root, then a relative "assets".
    if (!mConfig.dataPath.empty()) return mConfig.dataPath;
    const std::vector<std::string>& roots = Engine::AssetRoots();
    return roots.empty() ? fs::path("assets") : fs::path(roots.front());
}

SystemLanguage DesktopPlatform::Language() const { return LanguageFromEnvironment(mEnvironment); }

SystemLanguage DesktopPlatform::LanguageFromEnvironment(const Environment& environment) {
    if (!environment) return SystemLanguage::Unknown;
    // The order is the precedence of the locale variables. An empty value counts as unset, but the
    // first non-empty one decides even if its language turns out to be Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DesktopPlatform::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-Script-REGION
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The codeset is already cut off, so "C.UTF-8" matches as well.
    if (locale == "C" || locale == "POSIX") return SystemLanguage::English;
    std::vector<std::string> parts;
    size_t start = 0;
    // "zh_TW" gives "zh" with start moving to 3, then "tw" with start at 6, past the size of 5,
    // which ends the loop. The <= lets an empty locale produce one empty part.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(LowerText(locale.substr(start, end - start)));
        start = end + 1;
    }
    if (parts.empty() || parts[0].empty()) return SystemLanguage::Unknown;
    const std::string& language = parts[0];
    if (language == "zh") {
        // The first recognised script or region decides, so "zh-Hant-CN" is traditional; with none
        // recognised the answer is plain Chinese.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& part = parts[i];
            if (part == "hans" || part == "cn" || part == "sg" || part == "my")
                return SystemLanguage::ChineseSimplified;
            if (part == "hant" || part == "tw" || part == "hk" || part == "mo")
                return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    for (const LanguageCode& entry : kLanguageCodes)
        if (language == entry.code) return entry.language;
    return SystemLanguage::Unknown;
}

std::string DesktopPlatform::DeviceUniqueIdentifier() {
    // Held through the file work too, so that two threads asking at once cannot create different
    // identifiers.
    std::lock_guard lock(mMutex);
    if (!mDeviceId.empty()) return mDeviceId;
    // Worked out here because PersistentDataPath() would lock mMutex a second time, and std::mutex
    // is not recursive.
    const fs::path folder =
        mPersistentPathOverride.empty() ? mDefaultPersistentPath : mPersistentPathOverride;
    const fs::path file = folder / kDeviceIdFile;
    std::string stored = ReadSmallFile(file);
    if (IsDeviceId(stored)) {
        mDeviceId = std::move(stored);
        return mDeviceId;
    }
    std::error_code ec;
    // A missing file is normal on a first run, so only one with unusable content is worth a
    // warning.
    if (fs::exists(file, ec))
        Log::Format(LogLevel::Warning, "Platform: ", file.string(),
                    " holds no device identifier; making a new one");
    // Cached before the write, so later calls get the same identifier even if it cannot be stored.
    mDeviceId = NewDeviceId();
    if (!WriteFileAtomically(file, mDeviceId + "\n"))
        Log::Format(LogLevel::Error, "Platform: cannot keep the device identifier in ", file.string(),
                    "; it lasts for this run only");
    return mDeviceId;
}

std::string DesktopPlatform::DeviceModel() const {
    // Linux exposes the machine's product name here. When it is missing or empty, uname supplies
    // something like "Linux x86_64".
    std::string model = ReadSmallFile("/sys/devices/virtual/dmi/id/product_name");
    if (!model.empty()) return model;
    struct utsname names {};
    if (::uname(&names) == 0) return std::string(names.sysname) + " " + names.machine;
    return "Desktop";
}

int DesktopPlatform::ScreenWidth() const {
    std::lock_guard lock(mMutex);
    return mScreenWidth;
}

int DesktopPlatform::ScreenHeight() const {
    std::lock_guard lock(mMutex);
    return mScreenHeight;
}

Rect DesktopPlatform::SafeArea() const {
    std::lock_guard lock(mMutex);
    // An explicit area is returned as set; it is not clipped or scaled when the screen size
    // changes.
    if (mSafeArea) return *mSafeArea;
    return Rect(0, 0, static_cast<float>(mScreenWidth), static_cast<float>(mScreenHeight));
}

void DesktopPlatform::SetScreenSize(int width, int height) {
    // One bad dimension refuses the pair, leaving the previous size in place.
    if (width <= 0 || height <= 0) {
        Log::Format(LogLevel::Error, "Platform: refused screen size ", width, "x", height);
        return;
    }
    // Both values change under one lock, so SafeArea never combines an old width with a new
    // height.
    std::lock_guard lock(mMutex);
    mScreenWidth = width;
    mScreenHeight = height;
}

void DesktopPlatform::SetSafeArea(std::optional<Rect> area) {
    std::lock_guard lock(mMutex);
    mSafeArea = area;
}

NetworkReachability DesktopPlatform::Reachability() const {
    std::lock_guard lock(mMutex);
    return mReachability;
}

void DesktopPlatform::SetReachability(NetworkReachability reachability) {
    std::lock_guard lock(mMutex);
    mReachability = reachability;
}

std::string DesktopPlatform::ClipboardText() const {
    std::function<std::string()> get;
    {
        // The lock covers only the choice and the copy; the getter runs after the block, since it
        // may be slow or call back into the platform.
        std::lock_guard lock(mMutex);
        if (!mClipboardGet) return mClipboard;
        get = mClipboardGet;
    }
    return get();
}

void DesktopPlatform::SetClipboardText(std::string_view text) {
    std::function<void(std::string_view)> set;
    {
        std::lock_guard lock(mMutex);
        // The text is kept here even when a setter is installed, so ClipboardText still has it if
        // there is no getter.
        mClipboard = std::string(text);
        set = mClipboardSet;
    }
    if (set) set(text);
}

void DesktopPlatform::SetClipboardBackend(std::function<std::string()> get,
                                          std::function<void(std::string_view)> set) {
    // Both functions are replaced under one lock, so no call meets a half-changed pair.
    std::lock_guard lock(mMutex);
    mClipboardGet = std::move(get);
    mClipboardSet = std::move(set);
}

void DesktopPlatform::SetLauncher(Launcher launcher) {
    std::lock_guard lock(mMutex);
    mLauncher = std::move(launcher);
}

bool DesktopPlatform::IsOpenableUrl(std::string_view url) {
    constexpr size_t kMaxLength = 8192;
    if (url.empty() || url.size() > kMaxLength) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // This refuses spaces as well as control characters; bytes from 0x80 up are let through.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // Something must follow the scheme, and it may not be a third slash, which would mean an empty
    // host. The size is tested before the character is read.
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    constexpr std::string_view kMail = "mailto:";
    return StartsWithNoCase(url, kMail) && url.size() > kMail.size();
}

bool DesktopPlatform::OpenURL(std::string_view url) {
    // An accepted URL begins with its scheme, so xdg-open cannot mistake it for an option.
    if (!IsOpenableUrl(url)) {
        Log::Format(LogLevel::Error, "Platform: refused to open \"", Printable(url),
                    "\": only http, https and mailto links are opened");
        return false;
    }
    Launcher launcher;
    {
        std::lock_guard lock(mMutex);
        // Copied so that the launcher runs without the lock and survives a SetLauncher call made
        // meanwhile.
        launcher = mLauncher;
    }
    // The URL is one argument of its own: no shell ever sees it.
    const std::vector<std::string> argv{"xdg-open", std::string(url)};
    // With the default launcher, success means that xdg-open was started, not that the link was
    // shown.
    bool ok = launcher ? launcher(argv) : Spawn(argv);
    if (!ok) Log::Format(LogLevel::Error, "Platform: could not open \"", Printable(url), "\"");
    return ok;
}

}  // namespace engine
