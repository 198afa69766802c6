// Fuzzes the asset bundle and the masked level-map load. Selector bit 0 clear: the input is bundle bytes,
// opened from memory and every entry loaded as a template, a text and a data asset. Bit 0 set: the input is
// the masked level-map file, put where the game reads it and loaded by the level-map manager as the game
// does (unmask, open, then the map and enemy templates by path).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/ABResourceManager.h"

namespace {

void LoadEntries(engine::AssetBundle& bundle) {
    for (const std::string& name : bundle.GetAllAssetNames()) {
        (void)bundle.LoadAsset(name, engine::GameObject::StaticType());
        (void)bundle.LoadAsset(name, engine::TextAsset::StaticType());
        (void)bundle.LoadAsset(name, engine::ScriptableObject::StaticType());
        (void)bundle.Contains(name);
    }
    bundle.Unload(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Input input = fuzz::Split(data, size);
    const std::vector<uint8_t> bytes(input.rest.begin(), input.rest.end());
    if (!(input.selector & 1)) {
        if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes)) LoadEntries(*bundle);
        engine::Resources::Clear();  // the cache owns opened bundles
        return 0;
    }
    const std::filesystem::path root = fuzz::Scratch() / "levelmap";
    fuzz::WriteFile(root / "resources" / (std::string(ABResourceManager::BundleResourceName) + ".bytes"), input.rest);
    engine::Engine::Reset();
    engine::Engine::SetAssetRoots({root.string()});
    auto* manager = engine::GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
    manager->LoadADAsset();
    (void)manager->LoadRes<engine::GameObject>("Map_1");
    (void)manager->LoadRes<engine::GameObject>("Enemy/Enemy_1.json");
    (void)manager->LoadRes<engine::TextAsset>("Map/Map_1.json");
    if (engine::AssetBundle* bundle = manager->assetBundle.get()) LoadEntries(*bundle);
    engine::Engine::Reset();
    return 0;
}
