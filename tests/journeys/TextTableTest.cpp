// Every text key the game's code and forms use has a row in the text table with a text in Chinese and in
// English, so no screen or tip ever shows a raw key.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "JourneyFixture.h"
#include "combat/SkillProgress.h"
#include "common/SkillType.h"
#include "data/LanguageCfgMgr.h"
#include "data/LangText.h"
#include "data/LanguageTool.h"
#include "engine/ui/Button.h"
#include "data/LevelCfgMgr.h"
#include "engine/core/Log.h"
#include "screens/LevelListItem.h"
#include "screens/SkinTable.h"
#include "screens/UIDie.h"
#include "screens/UIGame.h"
#include "screens/UIWin.h"
#include "sdk/ADHelper.h"

namespace {

// The text keys of the LangText and LangTMPText components of every form, scene and template.
void CollectFormKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    // A node is tested and then walked into whether or not it matched, so a text component nested
    // inside another component or list is still found.
    if (node.is_object()) {
        // The order of the tests matters: operator[] on a const JSON object needs the key to
        // exist, and converting a value that is not a string throws.
        if (node.contains("type") && node["type"].is_string() && node.contains("Key") && node["Key"].is_string()) {
            const std::string type = node["type"];
            if (type == "LangText" || type == "LangTMPText") keys.insert(LangText::TrimKey(node["Key"].get<std::string>()));
        }
        for (const auto& [name, child] : node.items()) CollectFormKeys(child, keys);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectFormKeys(child, keys);
    }
}

class TextTable : public JourneyTest {
protected:
    // Needs a started game, because the skin list is read through GameController::Instance(). The
    // keys come from four sources: constants in code, skin IDs, level rows and the JSON assets.
    // The set merges a key named by several of them.
    std::set<std::string> KeysTheGameUses() {
        std::set<std::string> keys = {std::string(UIMain::LevelWordKey),    std::string(UIMain::TipKeyOfO),
                                      std::string(UIDie::LevelFormatKey),    std::string(UIWin::LevelFormatKey),
                                      std::string(UIGame::LevelWordKey),     std::string(SkillProgress::UnlockedTip),
                                      std::string(SkinTable::LockFormatKey), std::string(SkinTable::UnlockedTipKey),
                                      std::string(LevelListItem::LockedTipKey), std::string(ADHelper::NoVideoTipKey)};
        // The win screen names the six base elements whose unlock progress it shows.
        for (int element = 0; element < 6; ++element)
            keys.insert(std::string(UIWin::ElementKeyPrefix) + std::string(engine::EnumName(static_cast<SkillType>(element))));
        // Without a skin config no skin key is added. With one, each skin gives two keys, prefix
        // plus ID.
        if (SkinInfoDataConfig* skins = GameController::Instance()->PlayerSkinInfoData())
            for (const SkinInfoData& skin : skins->skinInfoData) {
                keys.insert(std::string(SkinTable::NameKeyPrefix) + std::to_string(skin.ID));
                keys.insert(std::string(SkinTable::AboutKeyPrefix) + std::to_string(skin.ID));
            }
        // A level row with an empty title key asks for no text, so it adds nothing.
        for (const auto& [id, row] : LevelCfgMgr::Instance().Dict())
            if (!row.TitleKey.empty()) keys.insert(row.TitleKey);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_ASSET_DIR))) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // With exceptions turned off (the last argument), a file that does not parse yields a
            // discarded value and is skipped instead of ending the test.
            std::ifstream in(entry.path());
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (!doc.is_discarded()) CollectFormKeys(doc, keys);
        }
        return keys;
    }
};

TEST_F(TextTable, EveryKeyTheGameUsesHasAChineseAndAnEnglishText) {
    StartReturning();
    ASSERT_FALSE(HasFatalFailure());
    const std::set<std::string> keys = KeysTheGameUses();
    // Keeps the loop below from passing over a nearly empty set. The constants give at most 10
    // keys and the elements 6, so passing 20 takes at least five more from skins, levels or asset
    // files.
    ASSERT_GT(keys.size(), 20u);
    EXPECT_TRUE(keys.contains(std::string(SkillProgress::UnlockedTip)));
    for (const engine::SystemLanguage language : {engine::SystemLanguage::ChineseSimplified, engine::SystemLanguage::English}) {
        mPlatform->SetLanguage(language);
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            // A new capture for each key, so a missing row logged for one key is not blamed on the
            // next.
            engine::LogCapture log;
            const std::string text = LanguageTool::GetLanguageValue(key);
            EXPECT_FALSE(log.Contains(LanguageTool::MissingKeyText, engine::LogLevel::Error)) << "no text row";
            EXPECT_FALSE(text.empty());
            // A lookup that hands back the key itself counts as a missing text, even if nothing
            // was logged.
            EXPECT_NE(text, key);
        }
    }
    // The two languages differ where the table has both: the rows are read per language.
    mPlatform->SetLanguage(engine::SystemLanguage::ChineseSimplified);
    // Kept as a copy before the language changes, so the same key can be compared across both
    // languages.
    const std::string chinese = LanguageTool::GetLanguageValue(SkillProgress::UnlockedTip);
    mPlatform->SetLanguage(engine::SystemLanguage::English);
    EXPECT_NE(chinese, LanguageTool::GetLanguageValue(SkillProgress::UnlockedTip));
}

}  // namespace
