#pragma once
// Where the game's assets are for this run, and pointing every reader at them: the engine's resources and
// scenes, the packed tables file, the fonts and the platform's data path. An installed game keeps its
// assets beside its executable (<prefix>/bin/elementlines, <prefix>/share/elementlines/assets), so a moved
// prefix still runs; a game run from the build tree reads the source and built-assets folders.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class AssetLocation {
public:
    // The assets folder of an installed game, relative to its prefix.
    static constexpr std::string_view InstalledFolder = "share/elementlines/assets";

    // The Java SDK jar of an installed game, relative to its prefix (beside the assets folder).
    static constexpr std::string_view InstalledSdkJar = "share/elementlines/elementlines-sdk.jar";

    // The asset files the game cannot start without, relative to an asset root.
    static std::span<const std::string_view> RequiredAssets();

    // The running executable (/proc/self/exe), else `argv0` made absolute.
    static std::filesystem::path Executable(const char* argv0);
    // <executable's folder>/../share/elementlines/assets.
    static std::filesystem::path InstalledFolderOf(const std::filesystem::path& executable);

    // <executable's folder>/../share/elementlines/elementlines-sdk.jar when that file exists, else empty
    // (a game run from the build tree then uses the jar the build made).
    static std::filesystem::path InstalledSdkJarOf(const std::filesystem::path& executable);

    // The roots of this run: the --assets folder when given, else the installed folder beside the
    // executable when it exists, else the build tree's source and built-assets folders.
    static std::vector<std::string> Roots(const std::string& assetsOption, const std::filesystem::path& executable);
    // The first required asset that none of `roots` holds, or an empty string.
    static std::string FirstMissing(const std::vector<std::string>& roots);
    // The form path table and the form every run opens first.
    static constexpr std::string_view FormTable = "resources/ConfigInfos/UIFormConfigInfo.json";
    static constexpr std::string_view MainForm = "UIMain";
    // Reads the required JSON assets as the game will (the scenes, the canvas, the form path table and
    // the main form it names): one line naming the first file that does not read and why (a repeated
    // form name names its row), or an empty string.
    static std::string FirstUnusable(const std::vector<std::string>& roots);
    // Makes every asset reader use `roots` (the first root holding the tables file gives the tables folder).
    static void Apply(const std::vector<std::string>& roots);
};

}  // namespace app
