// Localisation: the display language from the system language and the settings asset's override, text
// lookups in each language with the marker replaced, missing keys and a missing settings asset (logged
// once for the run), the asset's own key list, and the labels and pictures that fill themselves on their
// first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/ConfigManager.h"
#include "data/LangImage.h"
#include "data/LangTMPText.h"
#include "data/LangText.h"
#include "data/LanguageConfig.h"
#include "data/LanguageTool.h"
#include "data/TablePacker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using engine::GameObject;
using engine::LogLevel;
using engine::SystemLanguage;

namespace {

// Checks how the display language is picked and how texts and pictures follow it. The tests run
// against a scripted platform whose system language they set, a Language table packed in memory,
// and the settings asset whose override fields they write through Use. Lookups then go through
// LanguageTool, through the asset's own list, or through components that fill on an engine tick.
// Engine::Reset drops the loaded asset, so the config pointer is good only until then, and the
// test that resets the engine asks LanguageConfig::Instance afresh.
class LocalisationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto testPlatform = std::make_unique<engine::TestPlatform>();
        // The raw pointer has to be taken before the next line moves the platform away; afterwards
        // the tests can still script it through this pointer.
        platform = testPlatform.get();
        previousPlatform = engine::Platform::Set(std::move(testPlatform));
        // The Language table lives for the run, so these keys are the tests' own.
        TablePacker::Tables tables;
        // The texts after the key are Chinese, English, Japanese and Korean. The doubled backslash
        // puts a backslash and the letter n into the table, two characters rather than a line
        // break, and that pair is the marker the lookup replaces.
        tables.mLanguage = {{"LocTest_Title", "标题", "Title", "タイトル", "제목"},
                            {"LocTest_Lines", "第一行\\n第二行", "Line one\\nLine two", "", ""}};
        // Packing and loading takes the tables through their byte form, as a real table file would
        // be. A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on missing
        // texts.
        ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(tables), "localisation test"));
        config = LanguageConfig::Instance();
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override {
        engine::Platform::Set(std::move(previousPlatform));
        EngineTest::TearDown();  // drops the settings asset with its changes
    }

    // Sets all three inputs of the language choice at once, so a case inherits nothing from the
    // one before it. The override language matters only while isDebug is true.
    void Use(SystemLanguage system, bool isDebug, LanguageType debugLang) {
        platform->SetLanguage(system);
        config->IsDebug = isDebug;
        config->DebugLang = debugLang;
    }

    // Not owned. It points at the platform installed in SetUp and is good until TearDown swaps the
    // old one back.
    engine::TestPlatform* platform = nullptr;
    std::unique_ptr<engine::IPlatform> previousPlatform;
    LanguageConfig* config = nullptr;
};

}  // namespace

TEST_F(LocalisationTest, TheDisplayLanguageFollowsTheSystemUnlessTheDebugOverrideIsOn) {
    struct Case {
        SystemLanguage system;
        bool isDebug;
        LanguageType debugLang;
        LanguageType shown;
        const char* title;
        // Position in the settings asset's own text lists: 0 Chinese, 1 English, 2 Japanese, 3
        // Korean.
        int langIndex;
    };
    // Cases without the override name a debug language that differs from the expected one, so an
    // override that leaked through would show. A Japanese system displays English yet has index 2,
    // because LangType and LangIndex are worked out separately; with the override on, both follow
    // the debug language.
    const Case cases[] = {
        {SystemLanguage::Chinese, false, LanguageType::English, LanguageType::Chinese, "标题", 0},
        {SystemLanguage::ChineseSimplified, false, LanguageType::English, LanguageType::Chinese, "标题", 0},
        {SystemLanguage::ChineseTraditional, false, LanguageType::English, LanguageType::Chinese, "标题", 0},
        {SystemLanguage::English, false, LanguageType::Korean, LanguageType::English, "Title", 1},
        {SystemLanguage::French, false, LanguageType::Chinese, LanguageType::English, "Title", 1},
        {SystemLanguage::Japanese, false, LanguageType::Chinese, LanguageType::English, "Title", 2},
        {SystemLanguage::Korean, false, LanguageType::Chinese, LanguageType::English, "Title", 3},
        {SystemLanguage::Chinese, true, LanguageType::Korean, LanguageType::Korean, "제목", 3},
        {SystemLanguage::English, true, LanguageType::Japanese, LanguageType::Japanese, "タイトル", 2},
        {SystemLanguage::Japanese, true, LanguageType::Chinese, LanguageType::Chinese, "标题", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.system) +
                     (c.isDebug ? " debug " + engine::EnumName(c.debugLang) : ""));
        Use(c.system, c.isDebug, c.debugLang);
        EXPECT_EQ(LanguageTool::GetLanguageType(), c.shown);
        EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_Title"), c.title);
        // Read after the lookup: LangType holds the language last worked out.
        EXPECT_EQ(LanguageTool::LangType, c.shown);
        EXPECT_EQ(config->LangIndex(), c.langIndex);
    }
}

TEST_F(LocalisationTest, TheMarkerBecomesALineBreakAndUnknownLanguagesOrKeysGiveTheKey) {
    Use(SystemLanguage::English, false, LanguageType::English);
    EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_Lines"), "Line one\nLine two");
    Use(SystemLanguage::English, true, LanguageType::Chinese);
    EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_Lines"), "第一行\n第二行");

    // A forced language outside the four: the key itself, marker replaced, without a lookup.
    Use(SystemLanguage::English, true, static_cast<LanguageType>(7));
    // An absent key logs an error, as the last block shows, so a count of zero here proves that
    // the table wasn't asked.
    engine::LogCapture quiet;
    EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_A\\nB"), "LocTest_A\nB");
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);

    // A key the table lacks: the key itself, logged.
    Use(SystemLanguage::English, false, LanguageType::English);
    engine::LogCapture log;
    EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_NoSuchKey"), "LocTest_NoSuchKey");
    EXPECT_TRUE(log.Contains(LanguageTool::MissingKeyText, LogLevel::Error));
}

TEST_F(LocalisationTest, WithoutTheSettingsAssetTheSystemLanguageDecidesAndItIsLogged) {
    // Kept so that the real roots can be put back at the end of the test.
    const auto roots = engine::Engine::AssetRoots();
    engine::Engine::Reset();  // drops the loaded asset
    const TempFolder folder("localisation");
    // Nothing creates this subfolder of the fresh temporary folder, so the settings asset can't be
    // found under it.
    engine::Engine::SetAssetRoots({(folder / "no-such-asset-root").string()});
    platform->SetLanguage(SystemLanguage::ChineseTraditional);
    engine::LogCapture log;
    // The table outlives the engine reset, so only the settings are gone and the text is still
    // found.
    EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_Title"), "标题");
    EXPECT_TRUE(log.Contains(LanguageConfig::MissingAssetText, LogLevel::Error));
    EXPECT_EQ(LanguageConfig::Instance(), nullptr);
    // The missing asset is remembered: later lookups neither look for it again nor log again.
    platform->SetLanguage(SystemLanguage::English);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LanguageTool::GetLanguageValue("LocTest_Title"), "Title");
    EXPECT_EQ(LanguageConfig::Instance(), nullptr);
    // Four text lookups and two direct calls of Instance have run by now, with one error between
    // them.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // A new run looks again.
    engine::Engine::SetAssetRoots(roots);
    // The roots go back before the reset, so the search that follows finds the asset. No check
    // above is an ASSERT, so a failed one still reaches this point.
    engine::Engine::Reset();
    EXPECT_NE(LanguageConfig::Instance(), nullptr);
}

TEST_F(LocalisationTest, TheSettingsAssetsOwnListAnswersByItsOwnLanguageIndex) {
    // "Short" has a single text, at index 0. Japanese asks for index 2, past the end of that list,
    // and gets the key back.
    config->Items = {{"Hello", {"你好", "Hello", "こんにちは", "안녕하세요"}}, {"Short", {"短"}}};
    Use(SystemLanguage::Japanese, false, LanguageType::English);
    EXPECT_EQ(config->GetLang("Hello"), "こんにちは");
    EXPECT_EQ(config->GetLang("Short"), "Short");  // no text at that index
    EXPECT_EQ(config->GetLang("Missing"), "Missing");
    Use(SystemLanguage::ChineseSimplified, false, LanguageType::English);
    EXPECT_EQ(config->GetLang("Short"), "短");
}

TEST_F(LocalisationTest, LabelsFillTheirTextOnceOnTheirFirstFrameFromTheTrimmedKey) {
    Use(SystemLanguage::Korean, true, LanguageType::Korean);
    GameObject* plain = GameObject::CreateUI("Plain");
    auto* plainText = plain->AddComponent<engine::Text>();
    // The key is set after the component is added, which is early enough because the label reads
    // it on its first frame, not on creation.
    plain->AddComponent<LangText>()->Key = "  LocTest_Title\t";
    GameObject* scalable = GameObject::CreateUI("Scalable");
    auto* scalableText = scalable->AddComponent<engine::Text>();
    scalable->AddComponent<LangTMPText>()->Key = " LocTest_Title ";
    EXPECT_EQ(plainText->text(), "");

    engine::Engine::Tick(0.02f);
    EXPECT_EQ(plainText->text(), "제목");
    EXPECT_EQ(scalableText->text(), "제목");

    // Filled once: a later change of language leaves them as they are.
    Use(SystemLanguage::English, false, LanguageType::English);
    // Three more frames give the labels every chance to fill again, which they must not do.
    engine::Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(plainText->text(), "제목");

    // A label without a text to fill is logged and harmless.
    engine::LogCapture log;
    // The object has no Text component, so the label finds nothing to write to on the next tick.
    GameObject::CreateUI("Bare")->AddComponent<LangText>()->Key = "LocTest_Title";
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LocalisationTest, APictureIsChosenPerLanguageAndTheLastServesTheRest) {
    // The two pictures differ in size, so the size check below also tells which one was used.
    engine::Sprite* chinese = engine::Sprite::Create(nullptr, {0, 0, 40, 20});
    engine::Sprite* other = engine::Sprite::Create(nullptr, {0, 0, 80, 30});
    struct Case {
        LanguageType language;
        engine::Sprite* shown;
    };
    // With two pictures, Chinese takes entry 0 and English entry 1. Korean has index 3, past the
    // end, and gets the last entry.
    const Case cases[] = {
        {LanguageType::Chinese, chinese}, {LanguageType::English, other}, {LanguageType::Korean, other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.language));
        Use(SystemLanguage::English, true, c.language);
        GameObject* go = GameObject::CreateUI("Flag");
        auto* image = go->AddComponent<engine::Image>();
        go->AddComponent<LangImage>()->mSpriteLang = {chinese, other};
        engine::Engine::Tick(0.02f);
        EXPECT_EQ(image->sprite(), c.shown);
        // Choosing a picture also resizes the image to the picture's own width and height.
        EXPECT_EQ(image->rectTransform()->sizeDelta(),
                  (engine::Vector2{c.shown->rect().width, c.shown->rect().height}));
    }
}

TEST_F(LocalisationTest, AMissingPictureIsLoggedAndTheImageKeepsItsOwn) {
    engine::Sprite* own = engine::Sprite::Create(nullptr, {0, 0, 10, 10});
    Use(SystemLanguage::English, false, LanguageType::English);
    // English picks entry 1. In the second case that entry exists but is null, which counts as
    // missing: there is no falling back to entry 0.
    const std::pair<const char*, std::vector<engine::Ref<engine::Sprite>>> cases[] = {
        {"no pictures", {}},
        {"no picture for the language", {own, nullptr}},
    };
    for (const auto& [what, sprites] : cases) {
        SCOPED_TRACE(what);
        GameObject* go = GameObject::CreateUI("Flag");
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(own);
        go->AddComponent<LangImage>()->mSpriteLang = sprites;
        // A new capture for each case, so the error of the first can't satisfy the second.
        engine::LogCapture log;
        engine::Engine::Tick(0.02f);
        EXPECT_TRUE(log.Contains(LangImage::NoSpriteText, LogLevel::Error));
        EXPECT_EQ(image->sprite(), own);
    }
}
