// The form path table reader: the game's table from its text asset, the shared map each construction
// replaces, and tables that can't be read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/ConfigManagerByJson.h"
#include "framework/JsonAnlysisException.h"
#include "framework/SysDefine.h"
#include "framework/UIManager.h"
#include "framework/UITip.h"
#include "framework/UITransition.h"
#include "tests/framework/forms_FormsFixture.h"
#include "BuildPaths.h"

namespace {

class PathTableTest : public FormsTest {
protected:
    // Reads the table text `text` placed at resources/test/Table.json.
    ConfigManagerByJson Read(const std::string& text) {
        // Each call writes to the same path, so loaded resources are cleared before reading.
        // Otherwise a second Read in one test could be handed the text of the first.
        WriteResource("test/Table.json", text);
        engine::Resources::Clear();
        return ConfigManagerByJson("test/Table");
    }
};

}  // namespace

TEST_F(PathTableTest, TheGamesTableNamesTheTemplatesOfTheFrameworksForms) {
    // Only the game's folder is searched here. With the fixture's roots the test table would be
    // found first.
    engine::Engine::SetAssetRoots({GAME_ASSET_DIR});
    ConfigManagerByJson table(SysDefine::SYS_PATH_UIFORMS_CONFFIG_INFO);
    auto paths = table.AppString();
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(table.GetAppSettingMaxNumber(), static_cast<int>(paths->size()));
    ASSERT_TRUE(paths->contains(UIManager::TransitionFormName));
    ASSERT_TRUE(paths->contains(UIManager::TipFormName));

    // A path in the table proves little by itself, so the template is loaded and must carry the
    // expected form component.
    auto* transition =
        engine::Resources::Load<engine::GameObject>(paths->at(std::string(UIManager::TransitionFormName)));
    ASSERT_NE(transition, nullptr);
    EXPECT_NE(transition->GetComponent<UITransition>(), nullptr);
    auto* tip = engine::Resources::Load<engine::GameObject>(paths->at(std::string(UIManager::TipFormName)));
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->GetComponent<UITip>(), nullptr);
}

TEST_F(PathTableTest, EntriesAreReadInOrderAndOtherMembersIgnored) {
    // Unknown members are skipped both beside the list (Version) and inside an entry (Note). An
    // empty path still counts as an entry, which gives 2.
    ConfigManagerByJson table = Read(R"({"Version": 3, "ConfigInfo": [
        {"Key": "B", "Value": "ui/b", "Note": "ignored"}, {"Key": "A", "Value": ""}]})");
    auto paths = table.AppString();
    EXPECT_EQ(*paths, (IConfigManager::StringMap{{"A", ""}, {"B", "ui/b"}}));
    EXPECT_EQ(table.GetAppSettingMaxNumber(), 2);

    // An empty list is a valid table: it gives an empty map and raises nothing.
    ConfigManagerByJson empty = Read(R"({"ConfigInfo": []})");
    EXPECT_TRUE(empty.AppString()->empty());
    EXPECT_EQ(empty.GetAppSettingMaxNumber(), 0);
}

TEST_F(PathTableTest, ANewReaderReplacesTheSharedMapWhileAKeptMapKeepsItsContents) {
    ConfigManagerByJson first = Read(R"({"ConfigInfo": [{"Key": "A", "Value": "ui/a"}]})");
    // This keeps hold of the map itself, not of the reader, so it can be checked after the next
    // reader has been built.
    auto kept = first.AppString();
    ConfigManagerByJson second = Read(R"({"ConfigInfo": [{"Key": "B", "Value": "ui/b"}]})");
    EXPECT_EQ(*kept, (IConfigManager::StringMap{{"A", "ui/a"}}));
    // The first reader now returns the entries of the second, because readers hand out one shared
    // map. The kept map still holds A, so the newer reader put a new map in its place and did not
    // empty the old one.
    EXPECT_EQ(*first.AppString(), (IConfigManager::StringMap{{"B", "ui/b"}}));
    EXPECT_EQ(second.AppString(), first.AppString());
}

TEST_F(PathTableTest, TablesThatCantBeReadRaiseWithTheTypeTheTextAndThePath) {
    // Each text breaks one expectation: valid syntax, a complete document, the member's exact name
    // (configinfo in lower case does not match), a list, text values, and an object at the root.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "ConfigInfo = A"},
        {"cut short", R"({"ConfigInfo": [{"Key": "A", )"},
        {"no ConfigInfo", R"({"configinfo": []})"},
        {"ConfigInfo not a list", R"({"ConfigInfo": {"Key": "A", "Value": "ui/a"}})"},
        {"value not a text", R"({"ConfigInfo": [{"Key": "A", "Value": 3}]})"},
        {"root not an object", R"([{"Key": "A", "Value": "ui/a"}])"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        try {
            Read(text);
            // This is reached only if Read returned. An exception of another type is not caught
            // below, so it fails the test too.
            ADD_FAILURE() << "no exception";
        } catch (const JsonAnlysisException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ConfigManagerByJson") +
                                                 std::string(ConfigManagerByJson::ParseFailedText) +
                                                 "test/Table");
        }
    }
    // A table with no file raises the same exception type as one that can't be parsed.
    EXPECT_THROW(ConfigManagerByJson("test/NoSuchTable"), JsonAnlysisException);
}

TEST_F(PathTableTest, AKeyGivenTwiceRaisesAtThatEntryAndKeepsTheEntriesBefore) {
    // The second A comes third in the list. A and B are stored by then, the repeat raises, and D
    // is never reached. A keeps ui/a, so the repeat did not overwrite it.
    WriteResource("test/Table.json",
                  R"({"ConfigInfo": [{"Key": "A", "Value": "ui/a"}, {"Key": "B", "Value": "ui/b"},
                                                        {"Key": "A", "Value": "ui/c"}, {"Key": "D", "Value": "ui/d"}]})");
    EXPECT_THROW(ConfigManagerByJson("test/Table"), JsonAnlysisException);
    // The constructor threw, so there is no reader object to ask, and the map is read through the
    // static accessor.
    EXPECT_EQ(*ConfigManagerByJson::SharedAppString(),
              (IConfigManager::StringMap{{"A", "ui/a"}, {"B", "ui/b"}}));
}
