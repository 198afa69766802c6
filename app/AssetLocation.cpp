#include "app/AssetLocation.h"

#include <array>
#include <system_error>

#include "data/ConfigManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Font.h"
#include "BuildPaths.h"

namespace app {

namespace fs = std::filesystem;

std::span<const std::string_view> AssetLocation::RequiredAssets() {
    static constexpr std::array<std::string_view, 6> kRequired = {
        "scenes/Start.json", "scenes/Main.json", "scenes/Game.json", "resources/Canvas.json",
        ConfigManager::CfgDataFileName, "resources/bundles/levelmap.bytes",
    };
    return kRequired;
}

fs::path AssetLocation::Executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return fs::absolute(argv0 ? fs::path(argv0) : fs::path(), ec);
}

fs::path AssetLocation::InstalledFolderOf(const fs::path& executable) {
    return (executable.parent_path().parent_path() / InstalledFolder).lexically_normal();
}

fs::path AssetLocation::InstalledSdkJarOf(const fs::path& executable) {
    if (executable.empty()) return {};
    std::error_code ec;
    const fs::path jar = (executable.parent_path().parent_path() / InstalledSdkJar).lexically_normal();
    return fs::is_regular_file(jar, ec) ? jar : fs::path();
}

std::vector<std::string> AssetLocation::Roots(const std::string& assetsOption, const fs::path& executable) {
    if (!assetsOption.empty()) return {assetsOption};
    std::error_code ec;
    const fs::path installed = InstalledFolderOf(executable);
    if (!executable.empty() && fs::is_directory(installed, ec)) return {installed.string()};
    return {GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR};
}

std::string AssetLocation::FirstMissing(const std::vector<std::string>& roots) {
    std::error_code ec;
    for (std::string_view asset : RequiredAssets()) {
        bool found = false;
        for (const std::string& root : roots) found = found || fs::is_regular_file(fs::path(root) / asset, ec);
        if (!found) return std::string(asset);
    }
    return {};
}

void AssetLocation::Apply(const std::vector<std::string>& roots) {
    engine::Engine::SetAssetRoots(roots);
    std::error_code ec;
    // The tables come from the roots too, never from the built-in place: the first root holding them.
    std::string tables = roots.empty() ? std::string() : roots.front();
    for (const std::string& root : roots) {
        if (fs::is_regular_file(fs::path(root) / ConfigManager::CfgDataFileName, ec)) {
            tables = root;
            break;
        }
    }
    ConfigManager::SetDataFolder(tables);
    engine::Font::SetAssetFontDirectory({});  // the fonts folders of the new roots
}

}  // namespace app
