// Fuzzes the JSON files the game reads as assets, the selector picking which: a scene file (loaded and
// run for two frames as the game loads a scene), a template (built, then copied into the scene), a data
// asset (its "type" picks the class), a sprite sheet's settings file beside a fixed image, and a form-config
// table (the form path table the form manager reads).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "framework/ConfigManagerByJson.h"
#include "framework/KetValuesInfo.h"

namespace {

// The smallest file the image reader takes: the PNG signature and a 4 x 4 RGBA header.
const std::string& TinyPng() {
    static const std::string png = [] {
        const uint8_t bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0,    0,   0,   4,   0,    0,    0,    4,    8, 6, 0, 0, 0, 0, 0, 0, 0, 0};
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }();
    return png;
}

std::unique_ptr<engine::Object> Build(std::string_view name, std::string_view text, const engine::TypeInfo& type) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return std::unique_ptr<engine::Object>(engine::Resources::BuildAsset(std::string(name), bytes, type));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Input input = fuzz::Split(data, size);
    const std::filesystem::path root = fuzz::Scratch() / "json";
    switch (input.selector % 5) {
        case 0: {
            fuzz::WriteFile(root / "scenes" / "Fuzz.json", input.rest);
            engine::Engine::Reset();
            engine::Engine::SetAssetRoots({root.string()});
            engine::SceneManager::LoadScene("Fuzz");
            engine::Engine::Tick(0.02f);
            engine::Engine::Tick(0.02f);
            engine::Engine::Reset();
            break;
        }
        case 1: {
            engine::Engine::Reset();
            std::unique_ptr<engine::Object> built = Build("fuzz.json", input.rest, engine::GameObject::StaticType());
            if (auto* go = dynamic_cast<engine::GameObject*>(built.get())) {
                (void)engine::TemplateIO::Write(*go);
                (void)engine::Instantiate(go);
                engine::Engine::Tick(0.02f);
            }
            built.reset();
            engine::Engine::Reset();
            break;
        }
        case 2:
            (void)Build("fuzz.json", input.rest, engine::Asset::StaticType());
            (void)Build("fuzz.json", input.rest, engine::ScriptableObject::StaticType());
            engine::Resources::Clear();
            break;
        case 3: {
            fuzz::WriteFile(root / "resources" / "sheet.png", TinyPng());
            fuzz::WriteFile(root / "resources" / "sheet.png.sprite.json", input.rest);
            fuzz::WriteFile(root / "resources" / "sheet.sprite.json", input.rest);
            engine::Engine::SetAssetRoots({root.string()});
            (void)engine::Resources::Load<engine::Sprite>("sheet");
            engine::Resources::Clear();
            break;
        }
        default: {
            KetValuesInfo info;
            (void)ConfigManagerByJson::ParseTable(input.rest, info);
            break;
        }
    }
    return 0;
}
