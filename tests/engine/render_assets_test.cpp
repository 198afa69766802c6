// Render assets: textures and sprites from PNG headers (with the optional sprite settings), pixels of
// run-time textures and render-texture read-back, primitive meshes and models made of parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "render_asset_folder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Builds small PNG headers in memory, writes them below a temporary asset root and checks what
// Resources makes of them, then tests run-time textures, read-back, meshes and sprite bounds.
// PutBigEndian appends a number most significant byte first and feeds PngHeader, whose bytes the
// loading tests write to an AssetFolder before they call Resources::Load. Where a message matters,
// a LogCapture is created before the call that logs it. The primitive mesh test needs no engine
// fixture; the other tests use EngineTest.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The start of a PNG file: signature and IHDR chunk (the CRC is not checked), then an empty IEND.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height, uint8_t depth = 8, uint8_t colourType = 6) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The length counts only the chunk data: 4 bytes of width, 4 of height and the 5 single bytes
    // below. Type and CRC are not part of it.
    PutBigEndian(b, 13);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    PutBigEndian(b, width);
    PutBigEndian(b, height);
    b.insert(b.end(), {depth, colourType, 0, 0, 0});
    PutBigEndian(b, 0);  // CRC
    // A data length of zero, so the type of the closing chunk is followed directly by its CRC.
    PutBigEndian(b, 0);
    b.insert(b.end(), {'I', 'E', 'N', 'D'});
    PutBigEndian(b, 0xAE426082u);
    return b;
}

using RenderAssetsTest = EngineTest;

TEST_F(RenderAssetsTest, PngFilesBecomeTexturesAndWholeImageSprites) {
    AssetFolder folder;
    // Resources::Load is given the path without the "resources/" folder and without the extension.
    folder.Write("resources/icons/coin.png", PngHeader(64, 32));
    Texture2D* texture = Resources::Load<Texture2D>("icons/coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(texture->name(), "coin");
    EXPECT_FALSE(texture->hasPixels()) << "the front-end decodes the file";
    // PngHeader gives the same bytes for the same arguments, so this compares the texture with the
    // exact content of the file.
    EXPECT_EQ(texture->fileBytes(), PngHeader(64, 32));

    Sprite* sprite = Resources::Load<Sprite>("icons/coin");
    ASSERT_NE(sprite, nullptr);
    // Compares pointers: loading the sprite must reuse the texture loaded above, not make a second
    // one.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    // Size in world units is pixels divided by pixelsPerUnit: 64 / 100 = 0.64 and 32 / 100 = 0.32.
    EXPECT_EQ(sprite->boundsSize(), Vector2(0.64f, 0.32f));
    EXPECT_EQ(sprite->resourcePath(), "icons/coin");
}

TEST_F(RenderAssetsTest, SpriteSettingsFileOverridesTheDefaults) {
    AssetFolder folder;
    folder.Write("resources/ui/panel.png", PngHeader(100, 80));
    // The settings sit beside the image under the same name, with .sprite.json in place of .png.
    folder.Write(
        "resources/ui/panel.sprite.json",
        std::string(
            R"({"rect": [10, 0, 50, 200], "pivot": [0, 1], "pixelsPerUnit": 50, "border": [4, 4, 6, 6]})"));
    LogCapture log;
    Sprite* sprite = Resources::Load<Sprite>("ui/panel");
    ASSERT_NE(sprite, nullptr);
    // The settings ask for 200 rows from y 0 but the image has 80, so the height becomes 80. The
    // width stays, as 10 + 50 fits into 100.
    EXPECT_EQ(sprite->rect(), Rect(10, 0, 50, 80)) << "clamped to the texture";
    EXPECT_TRUE(log.Contains("clamped", LogLevel::Warning));
    EXPECT_EQ(sprite->pivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(sprite->border(), Vector4(4, 4, 6, 6));
}

TEST_F(RenderAssetsTest, BadPngFilesLogAnErrorAndLoadNothing) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> truncated = PngHeader(8, 8);
    // 20 bytes hold the signature (8), chunk length (4), type (4) and width (4), so the file ends
    // just before the height.
    truncated.resize(20);
    std::vector<uint8_t> badSignature = PngHeader(8, 8);
    badSignature[1] = 'X';
    const Case cases[] = {
        {"empty", {}},
        {"truncated", truncated},
        {"bad signature", badSignature},
        {"zero width", PngHeader(0, 8)},
        {"bad colour type", PngHeader(8, 8, 8, 5)},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that bad.png of one case is gone before the next is
        // written.
        AssetFolder folder;
        folder.Write("resources/bad.png", c.bytes);
        LogCapture log;
        EXPECT_EQ(Resources::Load<Texture2D>("bad"), nullptr) << c.what;
        EXPECT_EQ(Resources::Load<Sprite>("bad"), nullptr) << c.what;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << c.what;
        // All cases load the same path, "bad", so the state of Resources is cleared between them
        // and no case depends on the one before.
        Resources::Clear();
    }
    Texture2D texture(4, 4);
    LogCapture log;
    // A refused image must leave the old size in place; the valid header after it then replaces 4
    // x 4 by 16 x 9.
    EXPECT_FALSE(texture.LoadImage({1, 2, 3}));
    EXPECT_EQ(texture.width(), 4) << "unchanged";
    EXPECT_TRUE(texture.LoadImage(PngHeader(16, 9)));
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 9);
}

TEST_F(RenderAssetsTest, RuntimeTexturesKeepTheirPixels) {
    Texture2D* texture = Texture2D::Create(3, 2);
    ASSERT_TRUE(texture->hasPixels());
    std::vector<Color> pixels(6, Color(0, 0, 1, 1));
    pixels[1 + 1 * 3] = Color(1, 0, 0, 0.5f);  // x 1, y 1: rows from the bottom
    texture->SetPixels(pixels);
    // Channels are kept as bytes: alpha 0.5 is 127.5 of 255, is stored as 128 and reads back as
    // 128 / 255, not as 0.5.
    EXPECT_EQ(texture->GetPixel(1, 1), Color(1, 0, 0, 128 / 255.0f));
    // x -5 is clamped to 0, and pixel (0, 0) still has the blue of the fill.
    EXPECT_EQ(texture->GetPixel(-5, 0), Color::blue()) << "clamped";
    texture->SetPixel(2, 0, Color::green());
    EXPECT_EQ(texture->GetPixels()[2], Color::green());
    uint64_t version = texture->version();
    texture->Apply();
    // Only growth is checked, not the step, so a holder of the older number can tell that the
    // texture changed.
    EXPECT_GT(texture->version(), version);

    LogCapture log;
    // Five colours for 3 x 2 = 6 pixels: the whole call is refused and no part of the array is
    // copied.
    texture->SetPixels(std::vector<Color>(5));
    EXPECT_TRUE(log.Contains("SetPixels", LogLevel::Error));
    EXPECT_EQ(texture->GetPixel(2, 0), Color::green()) << "refused, unchanged";
}

TEST_F(RenderAssetsTest, ReadPixelsCopiesWhatTheFrontEndReadBack) {
    RenderTexture* target = RenderTexture::Create(4, 4);
    std::vector<Color32> back(16, Color32{0, 0, 0, 255});
    // Index 2 + 3 * 4 = 14 is x 2 in the top row, as rows count from the bottom.
    back[2 + 3 * 4] = Color32{255, 255, 255, 255};
    // The read-back must have one entry per pixel; 3 entries for 16 pixels are refused.
    EXPECT_FALSE(target->StoreReadBack(std::vector<Color32>(3)));
    ASSERT_TRUE(target->StoreReadBack(back));

    Texture2D copy(2, 2);
    LogCapture log;
    copy.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_TRUE(log.Contains("without an active render texture", LogLevel::Error));
    // The active target is shared by all callers, so it is set just for the read and put back to
    // null straight after.
    RenderTexture::SetActive(target);
    copy.ReadPixels(Rect(2, 2, 2, 2), 0, 0);
    RenderTexture::SetActive(nullptr);
    // The region starts at (2, 2), so the white source pixel (2, 3) arrives at (0, 1) and its
    // black neighbour (3, 3) at (1, 1).
    EXPECT_EQ(copy.GetPixel(0, 1), Color::white());
    EXPECT_EQ(copy.GetPixel(1, 1), Color::black());
}

TEST(MeshTest, PrimitivesAreClosedOutwardFacingShapesOfTheUsualSizes) {
    struct Case {
        const char* name;
        Vector3 size;
    };
    // Names match in either case: "quad" here and "Quad" below both work. The flat shapes have a
    // zero in their size, Plane in height and quad in depth.
    const Case cases[] = {{"Cube", {1, 1, 1}},    {"box", {1, 1, 1}},      {"Sphere", {1, 1, 1}},
                          {"Capsule", {1, 2, 1}}, {"Cylinder", {1, 2, 1}}, {"Plane", {10, 0, 10}},
                          {"quad", {1, 1, 0}}};
    for (const Case& c : cases) {
        Mesh* mesh = Mesh::Primitive(c.name);
        ASSERT_NE(mesh, nullptr) << c.name;
        // A second request returns the same mesh, so a change made to a primitive would show for
        // everyone who uses it.
        EXPECT_EQ(Mesh::Primitive(c.name), mesh) << "shared";
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& tri = mesh->triangles();
        ASSERT_EQ(n.size(), v.size()) << c.name;
        ASSERT_FALSE(tri.empty()) << c.name;
        ASSERT_EQ(tri.size() % 3, 0u) << c.name;
        Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
        int wrong = 0;
        for (size_t i = 0; i < tri.size(); i += 3) {
            // Checked before the vertices are read, because an index past the end would read
            // outside the array. ASSERT leaves the test at once.
            ASSERT_LT(static_cast<size_t>(std::max({tri[i], tri[i + 1], tri[i + 2]})), v.size());
            Vector3 a = v[static_cast<size_t>(tri[i])], b = v[static_cast<size_t>(tri[i + 1])],
                    d = v[static_cast<size_t>(tri[i + 2])];
            Vector3 face = Vector3::Cross(b - a, d - a);
            Vector3 centre = (a + b + d) / 3.0f;
            // Clockwise seen from outside: the face normal points away from the shape's middle and
            // agrees with the vertex normal.
            if (Vector3::Dot(face, n[static_cast<size_t>(tri[i])]) <= 0) ++wrong;
            // Flat shapes enclose nothing, so they have no middle to face away from. For the
            // others the triangle's centre, taken as a vector from the origin, serves as the
            // outward direction; this relies on shapes that lie around the origin.
            if (std::string(c.name) != "Plane" && std::string(c.name) != "quad" &&
                Vector3::Dot(face, centre) <= 0)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
    EXPECT_EQ(Mesh::Primitive("Quad")->normals().front(), Vector3::back());
    LogCapture log;
    EXPECT_EQ(Mesh::Primitive("Torus"), nullptr);
    EXPECT_TRUE(log.Contains("Torus", LogLevel::Error));
}

TEST_F(RenderAssetsTest, ModelsAreBuiltFromColouredPrimitiveParts) {
    AssetFolder folder;
    folder.Write("resources/models/tree.json", std::string(R"({"type": "Mesh", "parts": [
        {"primitive": "Cylinder", "position": [0, 1, 0], "scale": [0.2, 1, 0.2], "color": [0.5, 0.3, 0.1, 1]},
        {"primitive": "Sphere", "position": [0, 2.5, 0], "scale": [2, 2, 2], "color": "#00FF00"},
        {"primitive": "Teapot"}]})"));
    LogCapture log;
    Mesh* tree = Resources::Load<Mesh>("models/tree");
    ASSERT_NE(tree, nullptr);
    // An unknown primitive is logged and left out while the other parts still load, which the
    // vertex and triangle sums below confirm.
    EXPECT_TRUE(log.Contains("Teapot", LogLevel::Error));
    Mesh* trunk = Mesh::Primitive("Cylinder");
    Mesh* crown = Mesh::Primitive("Sphere");
    ASSERT_EQ(tree->vertexCount(), trunk->vertexCount() + crown->vertexCount());
    ASSERT_EQ(tree->colors().size(), tree->vertices().size());
    // Parts are appended in file order, so the first vertex belongs to the trunk and the last one
    // to the crown.
    EXPECT_EQ(tree->colors().front(), Color(0.5f, 0.3f, 0.1f, 1));
    EXPECT_EQ(tree->colors().back(), Color::green());
    EXPECT_EQ(tree->triangles().size(), trunk->triangles().size() + crown->triangles().size());
    Bounds b = tree->bounds();
    // The trunk, 2 high and centred on y 1, spans 0 to 2. The crown, 2 across and centred on 2.5,
    // spans 1.5 to 3.5 and also sets the width.
    EXPECT_NEAR(b.min().y, 0, 1e-3f);
    EXPECT_NEAR(b.max().y, 3.5f, 1e-3f);
    EXPECT_NEAR(b.size().x, 2, 1e-3f);
    // The trunk is scaled unevenly (0.2, 1, 0.2), so its normals must be brought back to length 1
    // after scaling.
    for (Vector3 n : tree->normals()) EXPECT_NEAR(n.magnitude(), 1, 1e-3f);

    GameObject* go = GameObject::Create("tree");
    go->transform()->SetPosition({10, 0, 0});
    go->AddComponent<MeshFilter>()->SetMesh(tree);
    Bounds world = go->AddComponent<MeshRenderer>()->bounds();
    EXPECT_NEAR(world.center.x, 10, 1e-3f);
    EXPECT_NEAR(world.max().y, 3.5f, 1e-3f);
}

TEST_F(RenderAssetsTest, MeshGeometryIsCheckedWhenSet) {
    Mesh* mesh = Mesh::Create("tri");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    LogCapture log;
    // With three vertices the valid indices are 0 to 2. The next call fails for another reason, a
    // count that is no multiple of three; each logs one error.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(mesh->SetTriangles({0, 1, 2}));
    // Edges (0, 1, 0) and (1, 0, 0) from the first vertex have the cross product (0, 0, -1), which
    // is Vector3::back().
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[0], Vector3::back()) << "clockwise seen from -Z faces -Z";
    // With one vertex left, indices 1 and 2 would point past the end, so setting the vertices
    // drops the triangles.
    mesh->SetVertices({{0, 0, 0}});
    EXPECT_TRUE(mesh->triangles().empty());
}

TEST_F(RenderAssetsTest, SpriteRendererBoundsFollowPivotAndFlip) {
    Texture2D* texture = Texture2D::Create(200, 100);
    Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0, 0});
    auto* r = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    EXPECT_EQ(r->size(), Vector2(2, 1));
    Bounds b = r->bounds();
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 1, 0));
    // The flip mirrors around the pivot, here the left edge, so the x range 0 to 2 becomes -2 to
    // 0.
    r->SetFlipX(true);
    EXPECT_EQ(r->bounds().min(), Vector3(-2, 0, 0));
}

}  // namespace
