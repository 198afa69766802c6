/*
 * Picks the folders a run reads its assets from, tests that what the game needs at its start is
 * there and readable, and then points the readers at them. Roots turns an option or the
 * executable's path into an ordered list of roots; FirstMissing and FirstUnusable test such a
 * list, and Apply hands it to the engine. Order matters, because the first root holding a file
 * supplies it. The tests answer with text, where an empty string means no problem was found, and
 * the filesystem queries take an error_code, so a path that cannot be queried becomes a result and
 * not an exception.
 */
#include "app/AssetLocation.h"

#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "data/ConfigManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoreDocument.h"
#include "engine/ui/Font.h"
#include "BuildPaths.h"

namespace app {

namespace fs = std::filesystem;

std::span<const std::string_view> AssetLocation::RequiredAssets() {
    // Static storage keeps the array alive after the return, since the span only points at it.
    static constexpr std::array<std::string_view, 6> kRequired = {
        "scenes/Start.json", "scenes/Main.json", "scenes/Game.json", "resources/Canvas.json",
        ConfigManager::CfgDataFileName, "resources/bundles/levelmap.bytes",
    };
    return kRequired;
}

fs::path AssetLocation::Executable(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc the link cannot be resolved, and the way the program was called is
    // the next best answer.
    if (!ec && !self.empty()) return self;
    // A null argv0 becomes an empty path first, because building a path from a null pointer is
    // undefined.
    return fs::absolute(argv0 ? fs::path(argv0) : fs::path(), ec);
}

fs::path AssetLocation::InstalledFolderOf(const fs::path& executable) {
    // The first parent_path drops the file name and the second drops its folder:
    // /opt/game/bin/elementlines gives /opt/game and then /opt/game/share/elementlines/assets. The
    // work is purely on the text, so the folder need not exist.
    return (executable.parent_path().parent_path() / InstalledFolder).lexically_normal();
}

fs::path AssetLocation::InstalledSdkJarOf(const fs::path& executable) {
    // An empty path has no parent, so the jar's path would come out relative and be looked for
    // under the current directory.
    if (executable.empty()) return {};
    std::error_code ec;
    const fs::path jar = (executable.parent_path().parent_path() / InstalledSdkJar).lexically_normal();
    return fs::is_regular_file(jar, ec) ? jar : fs::path();
}

std::vector<std::string> AssetLocation::Roots(const std::string& assetsOption, const fs::path& executable) {
    // A given folder stands alone: the other places are not searched for files it lacks, and its
    // existence is not tested here.
    if (!assetsOption.empty()) return {assetsOption};
    std::error_code ec;
    const fs::path installed = InstalledFolderOf(executable);
    // The test for an empty path keeps a relative share/elementlines/assets in the current
    // directory from passing as an installed game.
    if (!executable.empty() && fs::is_directory(installed, ec)) return {installed.string()};
    return {GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR};
}

std::string AssetLocation::FirstMissing(const std::vector<std::string>& roots) {
    std::error_code ec;
    for (std::string_view asset : RequiredAssets()) {
        bool found = false;
        // Once found is true the short circuit skips the disk query for the remaining roots. An
        // asset counts as present when one root has it, so the assets may be spread over several
        // roots.
        for (const std::string& root : roots) found = found || fs::is_regular_file(fs::path(root) / asset, ec);
        if (!found) return std::string(asset);
    }
    return {};
}

namespace {

// The first root's copy of `asset`, as the resource readers would take it; empty when none has it.
fs::path Locate(const std::vector<std::string>& roots, std::string_view asset) {
    std::error_code ec;
    for (const std::string& root : roots)
        if (fs::is_regular_file(fs::path(root) / asset, ec)) return fs::path(root) / asset;
    return {};
}

// The asset's JSON, or an error naming the file.
std::string ReadJson(const fs::path& path, nlohmann::json& out) {
    constexpr std::uintmax_t kMaxBytes = 64u * 1024u * 1024u;
    std::error_code ec;
    // On failure file_size returns the largest uintmax_t and sets ec, so both halves of the test
    // refuse such a file. A file of exactly 64 MiB still passes.
    if (fs::file_size(path, ec) > kMaxBytes || ec) return path.string() + ": too large or unreadable";
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A stream that failed to open has its fail bit set but not its end-of-file bit; catching that
    // here keeps the empty text from being reported as bad JSON.
    if (!in && !in.eof()) return path.string() + ": cannot be read";
    // The checks below walk the objects recursively; no asset of ours nests anywhere near this deep.
    constexpr int kMaxDepth = 512;
    if (engine::StoreDocument::NestingDepth(text, kMaxDepth) > kMaxDepth)
        return path.string() + ": nests deeper than " + std::to_string(kMaxDepth) + " levels";
    // With exceptions switched off a syntax error yields a discarded value, which the next line
    // turns into a message.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) return path.string() + ": not valid JSON";
    if (!out.is_object()) return path.string() + ": not a JSON object";
    return {};
}

// An object of a scene or prefab: a name, and components and children that are objects themselves.
std::string CheckObject(const nlohmann::json& object, const fs::path& path, bool needsName) {
    // Calls itself for the children, depth first, and hands back the first error unchanged. The
    // nesting limit in ReadJson bounds this recursion. Missing components or children are fine;
    // present ones must be lists.
    if (!object.is_object()) return path.string() + ": an object that is not a JSON object";
    if (needsName && !(object.contains("name") && object["name"].is_string()))
        return path.string() + ": no object name";
    if (object.contains("components")) {
        const nlohmann::json& components = object["components"];
        if (!components.is_array()) return path.string() + ": components that are not a list";
        for (const nlohmann::json& component : components)
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                return path.string() + ": a component without a type";
    }
    if (object.contains("children")) {
        const nlohmann::json& children = object["children"];
        if (!children.is_array()) return path.string() + ": children that are not a list";
        // Children are checked without needing a name; only the root of a prefab must have one.
        for (const nlohmann::json& child : children)
            if (std::string error = CheckObject(child, path, false); !error.empty()) return error;
    }
    return {};
}

std::string CheckScene(const fs::path& path) {
    nlohmann::json scene;
    if (std::string error = ReadJson(path, scene); !error.empty()) return error;
    // The list must be there but may be empty, in which case the loop below finds nothing to
    // refuse.
    if (!scene.contains("objects") || !scene["objects"].is_array()) return path.string() + ": no object list";
    for (const nlohmann::json& object : scene["objects"])
        if (std::string error = CheckObject(object, path, false); !error.empty()) return error;
    return {};
}

std::string CheckPrefab(const fs::path& path) {
    nlohmann::json prefab;
    if (std::string error = ReadJson(path, prefab); !error.empty()) return error;
    return CheckObject(prefab, path, true);
}

}  // namespace

std::string AssetLocation::FirstUnusable(const std::vector<std::string>& roots) {
    for (std::string_view asset : RequiredAssets()) {
        // Assets in other formats are passed over here; FirstMissing still tests that they exist.
        if (!asset.ends_with(".json")) continue;
        const fs::path path = Locate(roots, asset);
        if (path.empty()) return std::string(asset) + ": not found";
        // The folder decides the expected shape: scenes/Main.json must hold an object list, while
        // resources/Canvas.json is itself one named object.
        std::string error = asset.starts_with("scenes/") ? CheckScene(path) : CheckPrefab(path);
        if (!error.empty()) return error;
    }
    // The form path table: every row a name and a path, no name twice, and the main form among them.
    const fs::path tablePath = Locate(roots, FormTable);
    if (tablePath.empty()) return std::string(FormTable) + ": not found";
    nlohmann::json table;
    if (std::string error = ReadJson(tablePath, table); !error.empty()) return error;
    if (!table.contains("ConfigInfo") || !table["ConfigInfo"].is_array())
        return tablePath.string() + ": no ConfigInfo list";
    std::set<std::string, std::less<>> names;
    std::string mainForm;
    // Raised before each row is tested, so messages count rows from 1.
    int number = 0;
    for (const nlohmann::json& row : table["ConfigInfo"]) {
        ++number;
        if (!row.is_object() || !row.contains("Key") || !row["Key"].is_string() || !row.contains("Value") ||
            !row["Value"].is_string())
            return tablePath.string() + ": row " + std::to_string(number) + " is not a name and a path";
        // The row test above has shown this to be a string; get_ref would throw on another type.
        const std::string& name = row["Key"].get_ref<const std::string&>();
        if (!names.insert(name).second)
            return tablePath.string() + ": row " + std::to_string(number) + " repeats the name " + name;
        if (name == MainForm) mainForm = row["Value"].get<std::string>();
    }
    // A main form row with an empty path ends here too, since mainForm stays empty either way.
    if (mainForm.empty()) return tablePath.string() + ": no row for " + std::string(MainForm);
    // The table gives the path below resources without its extension, so a value of forms/Start
    // leads to resources/forms/Start.json.
    const std::string formAsset = "resources/" + mainForm + ".json";
    const fs::path formPath = Locate(roots, formAsset);
    if (formPath.empty()) return formAsset + ": not found";
    return CheckPrefab(formPath);
}

void AssetLocation::Apply(const std::vector<std::string>& roots) {
    engine::Engine::SetAssetRoots(roots);
    std::error_code ec;
    // The tables come from the roots too, never from the built-in place: the first root holding them.
    std::string tables = roots.empty() ? std::string() : roots.front();
    // When no root holds the tables file, tables keeps the first root, or stays empty for an empty
    // list. With two roots where only the second has the file, the second is used although the
    // first is searched earlier for other assets.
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
