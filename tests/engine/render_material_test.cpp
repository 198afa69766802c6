// Materials: a renderer's own copy versus the shared material, and materials as data assets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "render_asset_folder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using MaterialTest = EngineTest;

// Checks which renderers see a change to a material, and how materials and renderers are read from
// JSON assets. A renderer holds the pointer given to SetSharedMaterial until material() is first
// called, which swaps in a copy of its own, so later edits through it stay with that renderer. The
// asset tests write their files under resources/ first and then load them by a path without that
// folder or the extension. The last test covers shaders, where one name leads to one object and
// property names map to fixed ids.
TEST_F(MaterialTest, MaterialGivesEachRendererItsOwnCopyOnFirstAccess) {
    Material* shared = Material::Create(Shader::Find("Unlit/Color"));
    shared->SetColor("_Color", Color::red());
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    Material* own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(a->material(), own) << "later calls give the same copy";
    // The copy has taken the renderer's shared slot too, so this renderer no longer leads back to
    // the original.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_TRUE(a->IsInstanceMaterial(0));
    EXPECT_EQ(own->shaderName(), "Unlit/Color");
    EXPECT_EQ(own->color(), Color::red());

    own->SetColor("_Color", Color::blue());
    own->EnableKeyword("GREY_ON");
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_FALSE(shared->IsKeywordEnabled("GREY_ON"));
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Changing the shared material reaches every renderer that still uses it.
    shared->SetFloat("_Glow", 2);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Glow"), 2);
    // The copy was made before _Glow was set on the original, so it has no such value and GetFloat
    // falls back to 0.
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0);

    // The Ref is taken while the copy is alive, because it can be tested after the destruction and
    // the raw pointer can't.
    Ref<Material> ownRef(own);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_FALSE(ownRef) << "the copy dies with its renderer";
    EXPECT_TRUE(Ref<Material>(shared));
}

TEST_F(MaterialTest, RendererWithoutMaterialMakesADefaultOne) {
    auto* sprite = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    // sharedMaterial() just reports the slot and creates nothing; it is material() below that
    // fills an empty slot with a default.
    EXPECT_EQ(sprite->sharedMaterial(), nullptr);
    Material* m = sprite->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shaderName(), "Sprites/Default");
    EXPECT_EQ(m->color(), Color::white());
    std::vector<Material*> all = sprite->materials();
    EXPECT_EQ(all, std::vector<Material*>{m});
}

TEST_F(MaterialTest, LoadsFromADataAssetAndReportsBadValues) {
    AssetFolder folder;
    folder.Write("resources/materials/glow.json", R"({"type": "Material", "shader": "Custom/Glow",
        "colors": {"_Color": [1, 0.5, 0, 1], "_Tint": "#00FF00"}, "floats": {"_Power": 3},
        "vectors": {"_Center": [1, 2, 0, 0]}, "keywords": ["GLOW_ON"]})");
    // No shader is named and the colour is a plain word, neither an array nor a # string. The load
    // still gives a usable material, with the Standard shader, and logs an error that names the
    // asset path.
    folder.Write("resources/materials/broken.json", R"({"type": "Material", "colors": {"_Color": "blue"}})");

    Material* m = Resources::Load<Material>("materials/glow");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shaderName(), "Custom/Glow");
    EXPECT_EQ(m->shader(), Shader::Find("Custom/Glow"));
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->GetColor("_Tint"), Color::green());
    EXPECT_FLOAT_EQ(m->GetFloat("_Power"), 3);
    EXPECT_EQ(m->GetVector("_Center"), Vector4(1, 2, 0, 0));
    EXPECT_TRUE(m->IsKeywordEnabled("GLOW_ON"));
    EXPECT_TRUE(m->HasProperty("_Power"));
    EXPECT_FALSE(m->HasProperty("_Missing"));

    LogCapture log;
    Material* broken = Resources::Load<Material>("materials/broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(log.Contains("materials/broken", LogLevel::Error));
    EXPECT_EQ(broken->shaderName(), "Standard");
}

TEST_F(MaterialTest, TemplateRendererRefersToAMaterialAssetByPath) {
    AssetFolder folder;
    folder.Write("resources/materials/red.json",
                 R"({"type": "Material", "colors": {"_Color": [1, 0, 0, 1]}})");
    folder.Write("resources/things/box.json", R"({"name": "Box", "components": [
        {"type": "MeshFilter", "primitive": "Cube"},
        {"type": "MeshRenderer", "materials": ["materials/red"], "sortingOrder": 3}]})");
    auto* original = Resources::Load<GameObject>("things/box");
    ASSERT_NE(original, nullptr);
    GameObject* copy = Instantiate(original);
    auto* renderer = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The pointers are equal, so neither Instantiate nor a second Load makes another material:
    // each box copied from this template shares the asset itself until its renderer asks for its
    // own.
    EXPECT_EQ(renderer->sharedMaterial(), Resources::Load<Material>("materials/red"));
    EXPECT_EQ(renderer->sortingOrder(), 3);
    ASSERT_NE(renderer->mesh(), nullptr);
    EXPECT_EQ(renderer->mesh()->name(), "Cube");
}

TEST(ShaderTest, FindGivesOneObjectPerNameAndStablePropertyIds) {
    EXPECT_EQ(Shader::Find(""), nullptr);
    Shader* s = Shader::Find("Unlit/Color");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Shader::Find("Unlit/Color"), s);
    EXPECT_TRUE(s->isSupported());
    // An unknown name gives an object rather than null, and just the empty name gives null. The
    // pointer is fetched before RegisterSupported, so the later check shows that registration
    // reaches objects already handed out.
    Shader* custom = Shader::Find("Game/HoleMask");
    EXPECT_FALSE(custom->isSupported());
    Shader::RegisterSupported("Game/HoleMask");
    EXPECT_TRUE(custom->isSupported());
    int id = Shader::PropertyToID("_Radius");
    EXPECT_EQ(Shader::PropertyToID("_Radius"), id);
    EXPECT_NE(Shader::PropertyToID("_Center"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_Radius");
}

}  // namespace
