// Build tool: bakes the navigation mesh of every combat map ahead of time. It places each map of the
// level-map bundle under the combat scene's map root as the map manager does, collects the walkable
// triangles the way the run-time bake does and writes the bake as <output folder>/<key>.bytes
// (NavMesh::StoredBakePath), then a list of the written files.
//   bake_navmesh <asset folder> <built asset folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/CombatConst.h"
#include "combat/MapLevelInfo.h"
#include "framework/Utilities.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "framework/ABResourceManager.h"

namespace fs = std::filesystem;

namespace {
// Map ids are tried from 1 upwards and the loop normally ends at the first id the bundle lacks;
// this only caps the search.
constexpr int kMaxMaps = 1000;
constexpr const char* kCombatScene = "scenes/Main.json";
constexpr const char* kMapRootName = "MapRoot";

// The map root's placement in the combat scene (identity when the scene has none).
struct Placement {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 scale{1, 1, 1};
};

// Builds each top-level object of the scene as a tree and takes the world placement of the first
// node with the map root's name. A scene file that is missing, is not valid JSON or has no object
// array also gives the identity placement.
Placement MapRootPlacement() {
    Placement out;
    auto bytes = engine::Resources::ReadAssetFile(kCombatScene);
    if (!bytes) return out;
    const auto scene = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return out;
    // A std::function, because the lambda has to call itself by name. The search goes depth first
    // and tests a node before its children.
    std::function<const engine::GameObject*(const engine::GameObject&)> find =
        [&](const engine::GameObject& go) -> const engine::GameObject* {
        if (go.name() == kMapRootName) return &go;
        for (size_t i = 0; i < go.childCount(); ++i)
            if (const engine::GameObject* hit = find(*go.GetChild(i))) return hit;
        return nullptr;
    };
    for (const auto& object : scene["objects"]) {
        auto tree = engine::TemplateIO::Build(object, kCombatScene);
        if (const engine::GameObject* root = tree ? find(*tree) : nullptr) {
            out.position = root->transform()->position();
            out.rotation = root->transform()->rotation();
            // World values, so that the scaling and movement of the root's parents are included.
            // They are copied out before `tree` goes out of scope.
            out.scale = root->transform()->lossyScale();
            return out;
        }
    }
    return out;
}
}  // namespace

// Returns 2 for wrong arguments, 1 when nothing was baked or a file could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <asset folder> <built asset folder> <output folder>\n",
                     argc > 0 ? argv[0] : "bake_navmesh");
        return 2;
    }
    const fs::path output = argv[3];
    std::error_code ec;
    fs::create_directories(output, ec);
    if (ec) {
        std::fprintf(stderr, "bake_navmesh: cannot make %s\n", output.string().c_str());
        return 1;
    }
    // The order matters: the asset roots are set after the reset, and before the scene file and
    // the bundle are read through them.
    engine::Engine::Reset();
    engine::Engine::SetAssetRoots({argv[1], argv[2]});
    engine::GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
    const Placement at = MapRootPlacement();
    // This root has no parent, so its local scale is also its world scale and the scene's value
    // can be set as it is.
    engine::GameObject* mapRoot = engine::GameObject::Create(kMapRootName);
    mapRoot->transform()->SetPosition(at.position);
    mapRoot->transform()->SetRotation(at.rotation);
    mapRoot->transform()->SetLocalScale(at.scale);

    std::vector<std::string> written;
    for (int id = 1; id <= kMaxMaps; ++id) {
        const std::string path = Utilities::FormatText(CombatConst::MapPathFormat, std::to_string(id));
        ABResourceManager* bundles = ABResourceManager::Instance();
        if (!bundles->assetBundle) bundles->LoadADAsset();
        // Ids must follow each other without a gap: with maps 1, 2 and 4, the loop ends at 3 and 4
        // is not baked.
        if (!bundles->assetBundle || !bundles->assetBundle->Contains(path)) break;  // the last map was baked
        auto* map = bundles->LoadRes<engine::GameObject>(path);
        if (!map || !map->GetComponent<MapLevelInfo>()) break;
        // The copy hangs under the placed root so that the collected vertices are in the combat
        // scene's world space. The key is made from those vertices, so another placement would
        // give another key.
        engine::GameObject* copy = engine::Instantiate(map, mapRoot->transform());
        std::vector<engine::Vector3> verts;
        std::vector<int> tris;
        engine::NavMesh::CollectScene(verts, tris);
        // One settings object serves both the bake and its key, so the key describes the mesh that
        // was really built.
        const engine::NavMeshBuildSettings settings;
        const std::vector<unsigned char> data = engine::NavSystem::Bake(verts, tris, settings);
        // Removed at once, before the next map is placed; otherwise its triangles would be
        // collected again with the next map's.
        if (copy) engine::Object::DestroyImmediate(copy);
        // A map without a mesh is left out of the list but does not fail the build.
        if (data.empty()) {
            std::fprintf(stderr, "bake_navmesh: %s gave no mesh; it is baked at run time\n", path.c_str());
            continue;
        }
        const uint64_t key = engine::NavMesh::BakeKey(verts, tris, settings);
        // Only the file name of the stored path is used, since the output folder takes the place
        // of its directories.
        const std::string name = fs::path(engine::NavMesh::StoredBakePath(key)).filename().string();
        const std::vector<unsigned char> bytes = engine::NavMesh::EncodeStoredBake(key, data);
        std::ofstream out(output / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "bake_navmesh: cannot write %s\n", (output / name).string().c_str());
            return 1;
        }
        written.push_back(path + " " + name);
    }
    // An empty result counts as a failure, so a wrong asset folder does not pass as a successful
    // build.
    if (written.empty()) {
        std::fprintf(stderr, "bake_navmesh: no map was baked\n");
        return 1;
    }
    // Written last, so a run that stops at a failed bake file does not write a new list. Each line
    // is the map's path, a space and the file name.
    std::ofstream list(output / "baked.txt", std::ios::trunc);
    for (const std::string& line : written) list << line << '\n';
    return list ? 0 : 1;
}
