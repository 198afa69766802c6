// The combat map's navigation mesh comes from the bake the build's asset tools stored for it; a map whose
// walkable geometry differs from every stored bake is baked at load.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

class CombatNavBakeTest : public CombatTest {
protected:
    // Corner points of paths across the map between the player's points and the enemies.
    static std::vector<std::vector<engine::Vector3>> NavBakePaths() {
        std::vector<std::vector<engine::Vector3>> out;
        for (size_t g = 0; g < Map()->enemyGroups.size(); ++g)
            for (const auto& enemy : Group(g))
                if (enemy && g < Map()->playerPoints.size() && Map()->playerPoints[g])
                    out.push_back(engine::NavMesh::CalculatePath(Map()->playerPoints[g]->position(),
                                                                 enemy->transform()->position()));
        return out;
    }
};

void ExpectSamePaths(const std::vector<std::vector<engine::Vector3>>& a,
                     const std::vector<std::vector<engine::Vector3>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size()) << "path " << i;
        for (size_t k = 0; k < a[i].size(); ++k) EXPECT_LT(engine::Vector3::Distance(a[i][k], b[i][k]), 1e-3f) << i;
    }
}

class CombatNavBakeLevelTest : public CombatNavBakeTest, public ::testing::WithParamInterface<int> {};

TEST_P(CombatNavBakeLevelTest, TheMapOpensItsStoredBakeAndItsAgentsPathAsWithABakeAtLoad) {
    StartGameAt(GetParam());
    ASSERT_TRUE(engine::NavMesh::LastFromStoredBake());
    const auto stored = NavBakePaths();
    ASSERT_FALSE(stored.empty());
    for (const auto& path : stored) EXPECT_GE(path.size(), 2u);

    // The same triangles baked now give the same paths.
    std::vector<engine::Vector3> verts;
    std::vector<int> tris;
    engine::NavMesh::CollectScene(verts, tris);
    ASSERT_TRUE(engine::NavMesh::Build(verts, tris));
    ExpectSamePaths(NavBakePaths(), stored);

    // The enemies walk on the opened mesh as they do on a fresh bake: they are on it and keep a path.
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    Run(1.0f);
    int onMesh = 0;
    for (size_t g = 0; g < Map()->enemyGroups.size(); ++g)
        for (const auto& enemy : Group(g))
            if (auto* agent = enemy ? enemy->GetComponent<engine::NavMeshAgent>() : nullptr) {
                engine::Vector3 on;
                if (engine::NavMesh::SamplePosition(agent->transform()->position(), on, 0.5f)) ++onMesh;
            }
    EXPECT_GT(onMesh, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, CombatNavBakeLevelTest, ::testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(CombatNavBakeTest, AMapWhoseGeometryDiffersIsBakedAtLoad) {
    StartGameAt(1);
    ASSERT_TRUE(engine::NavMesh::LastFromStoredBake());
    // The map moved by a metre: no stored bake has its key.
    Map()->mapRoot->SetPosition(Map()->mapRoot->position() + engine::Vector3{1, 0, 0});
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    EXPECT_FALSE(engine::NavMesh::LastFromStoredBake());
    EXPECT_TRUE(engine::NavMesh::HasMesh());
}

TEST_F(CombatNavBakeTest, ADamagedStoredBakeIsLoggedAndTheMapIsBakedAtLoad) {
    StartGameAt(1);
    std::vector<engine::Vector3> verts;
    std::vector<int> tris;
    engine::NavMesh::CollectScene(verts, tris);
    const std::string name = engine::NavMesh::StoredBakePath(engine::NavMesh::BakeKey(verts, tris, {}));
    auto bytes = engine::Resources::ReadAssetFile("resources/" + name);
    ASSERT_TRUE(bytes.has_value());
    (*bytes)[bytes->size() / 2] ^= 0xff;
    // A root of its own in front of the game's holds the damaged copy.
    const std::filesystem::path file = mFolder / "navroot" / "resources" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()),
                                                static_cast<std::streamsize>(bytes->size()));
    engine::Engine::SetAssetRoots({(mFolder / "navroot").string(), GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});

    const auto before = NavBakePaths();
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    EXPECT_FALSE(engine::NavMesh::LastFromStoredBake());
    ExpectSamePaths(NavBakePaths(), before);
}

TEST(NavStoredBake, DecodesOnlyAFileOfItsKey) {
    const std::vector<unsigned char> data = {1, 2, 3, 4, 5};
    const auto file = engine::NavMesh::EncodeStoredBake(0x1122334455667788ull, data);
    EXPECT_EQ(engine::NavMesh::DecodeStoredBake(file, 0x1122334455667788ull), data);
    EXPECT_FALSE(engine::NavMesh::DecodeStoredBake(file, 0x1122334455667789ull));
    EXPECT_FALSE(engine::NavMesh::DecodeStoredBake({file.begin(), file.begin() + 16}, 0x1122334455667788ull));
    for (size_t at : {size_t{0}, size_t{4}, file.size() - 1}) {
        auto damaged = file;
        damaged[at] ^= 0x5a;
        EXPECT_FALSE(engine::NavMesh::DecodeStoredBake(damaged, 0x1122334455667788ull)) << "byte " << at;
    }
    EXPECT_EQ(engine::NavMesh::StoredBakePath(0xabcull), "nav/0000000000000abc.bytes");
}

}  // namespace
