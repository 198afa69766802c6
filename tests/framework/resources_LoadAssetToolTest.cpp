// Templates the asset tool loads once and shows (skin models, fly animations), and AutoDestroy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/AutoDestroy.h"
#include "framework/ICurrencyShow.h"
#include "framework/LoadAssetTool.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Kept outside the probe because the tool makes the copies itself: it counts shows across all of
// them, and SetUp sets it back to zero for each test.
int gShows = 0;

// Plays the part of a fly animation: it keeps the arguments it was shown with and finishes at
// once, so a test can check them without running frames.
class FlyProbe : public engine::Behaviour, public ICurrencyShow {
    ENGINE_TYPE(FlyProbe, engine::Behaviour)
public:
    void ShowAnim(engine::Vector3, engine::Vector3 targetPos, float endScale, std::function<void()> callback,
                  int count, float spreadRange) override {
        ++gShows;
        mTarget = targetPos;
        mEndScale = endScale;
        mCount = count;
        mSpread = spreadRange;
        // An empty std::function throws when called, and callers may pass nullptr, as the
        // second-currency call below does.
        if (callback) callback();
    }
    engine::Vector3 mTarget;
    float mEndScale = 0, mSpread = 0;
    int mCount = 0;
};
ENGINE_REGISTER_TYPE(FlyProbe) {}

class LoadAssetToolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gShows = 0;
        fs::create_directories(dir / "resources/skins");
        fs::create_directories(dir / "resources/ui");
        // Only Skin_3 and CoinFly exist in this root, so skin 42 and the second-currency template
        // are sure to be missing. The unnamed streams close at the end of their statements.
        std::ofstream(dir / "resources/skins/Skin_3.json")
            << R"({"name": "Skin_3", "children": [{"name": "Mesh"}]})";
        // The component is named by its type as text, so this string has to match the name of the
        // probe class above.
        std::ofstream(dir / "resources/ui/CoinFly.json")
            << R"({"name": "CoinFly", "components": [{"type": "FlyProbe"}]})";
        engine::Engine::SetAssetRoots({dir.string()});
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    TempFolder mTemp{"framework_assettool"};
    fs::path dir = mTemp.Path();
};

}  // namespace

TEST_F(LoadAssetToolTest, SkinModelCopyCarriesItsTemplateName) {
    engine::Transform* model = nullptr;
    ASSERT_TRUE(LoadAssetTool::LoadModelSkin(3, model));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject()->name(), "Skin_3");
    EXPECT_FALSE(model->gameObject()->IsTemplate());

    engine::LogCapture log;
    // `model` still points at the first copy here, so the null check that follows shows that a
    // failed load clears the output and doesn't just leave it untouched.
    EXPECT_FALSE(LoadAssetTool::LoadModelSkin(42, model));
    EXPECT_EQ(model, nullptr);
    EXPECT_TRUE(log.Contains(std::string(LoadAssetTool::SkinMissingText) + "42", LogLevel::Error));
}

TEST_F(LoadAssetToolTest, FlyAnimationCopiesStartUnderTheParent) {
    GameObject* parent = GameObject::Create("PopUps");
    // The callback captures this by reference, which works because the probe calls it before
    // ShowMoneyGetAnim returns.
    int done = 0;
    LoadAssetTool::ShowMoneyGetAnim(
        {0, 0, 0}, {5, 6, 0}, parent->transform(), [&done] { ++done; }, 4);
    ASSERT_EQ(parent->childCount(), 1u);
    auto* fly = parent->GetChild(0)->GetComponent<FlyProbe>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->mTarget, engine::Vector3(5, 6, 0));
    EXPECT_FLOAT_EQ(fly->mEndScale, LoadAssetTool::FlyEndScale);
    EXPECT_EQ(fly->mCount, 4);
    EXPECT_EQ(done, 1);

    // The second-currency template is missing: logged, nothing shown.
    engine::LogCapture log;
    LoadAssetTool::ShowOutcoinGetAnim({0, 0, 0}, {1, 1, 0}, parent->transform(), nullptr, 2);
    EXPECT_TRUE(log.Contains(LoadAssetTool::TemplateMissingText, LogLevel::Error));
    EXPECT_EQ(parent->childCount(), 1u);
    // The count stays at the one show from the first call, so the failed second call didn't reach
    // any probe.
    EXPECT_EQ(gShows, 1);
}

TEST_F(LoadAssetToolTest, AutoDestroyRemovesItsObjectAfterItsTime) {
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<AutoDestroy>()->destroyTime = 1.0f;
    // The raw pointer can't be tested once the object is gone; the Ref turns false when that
    // happens.
    engine::Ref<GameObject> ref(effect);
    // Nine steps of 0.1 s stop short of the 1.0 s limit. The next three reach 1.2 s, which leaves
    // room for rounding in the summed steps.
    engine::Engine::RunFor(0.9f, 0.1f);
    EXPECT_TRUE(ref);
    engine::Engine::RunFor(0.3f, 0.1f);
    EXPECT_FALSE(ref);
}
