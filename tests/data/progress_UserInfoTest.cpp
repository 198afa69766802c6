// Behaviour of the player progress facade: first-run values, saving on every change and reading back after
// a restart, the coin and skill-released events, skins and element progress.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/UUIDTool.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/storage/SaveStore.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "tests/data/saved_StoreFixture.h"

namespace {

using Record = StorageBase<UserData>;

// Drives the player's progress through UserInfo's static getters and setters and checks what a
// change leaves behind: the value read back, the stored record after Restart, and the event or
// hook call it sends. UserInfo depends on hooks such as mHasSkinCfg and mMagicUnlockLogEvent,
// which the tests that need them set first. Listeners capture locals of the test by reference, so
// they are removed before the test ends.
class ProgressUserInfoTest : public SavedStoreTest {};

TEST_F(ProgressUserInfoTest, FreshStoreGivesFirstRunValues) {
    EXPECT_EQ(UserInfo::Key(), 0);
    EXPECT_EQ(UserInfo::CurLevelType(), LevelType::Basic);
    // The arguments are the selected level, the highest level reached and the level type.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(1, 1, LevelType::Basic));
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Rewards), LevelInfo(1, 1, LevelType::Rewards));
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    // Starts at a value no progress has, so the 100 checked below must have been written by the
    // call.
    float pro = -1;
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(0, pro));
    EXPECT_EQ(pro, 100.0f);
    // True means that the element has an entry, not that it is complete: element 2 is held with a
    // progress of 0.
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(2, pro));
    EXPECT_EQ(pro, 0.0f);
    EXPECT_FALSE(UserInfo::GetAcquiredMagic(3, pro));
    EXPECT_EQ(pro, 0.0f);
    // Counts the entries, elements 0, 1 and 2, whatever their progress.
    EXPECT_EQ(UserInfo::AcquiredMagicCount(), 3);

    EXPECT_EQ(UserInfo::MMOLevel(), 1);
    EXPECT_TRUE(UserInfo::IsShake());
    EXPECT_TRUE(UserInfo::IsSound());
    EXPECT_TRUE(UserInfo::IsAD());
    EXPECT_TRUE(UserInfo::IsNewPlyaer());
    EXPECT_TRUE(UserInfo::IsFirstEnterGame());
    EXPECT_FALSE(UserInfo::IsShowAllSkin());
    EXPECT_FALSE(UserInfo::IsReleaseSkill());
    // The first read stores the default.
    EXPECT_TRUE(engine::SaveStore::HasKey(UserInfo::NewPlayerKey));
    EXPECT_TRUE(engine::SaveStore::HasKey(UserInfo::ReleaseSkillKey));
}

TEST_F(ProgressUserInfoTest, EverySetterSavesAtOnceAndReadsBackAfterARestart) {
    // Adding a skin is refused unless this hook knows its id, so the AddAcquiredSkinList case
    // needs skin 5 to exist.
    UserInfo::mHasSkinCfg = [](int id) { return id == 5; };
    // Setting and checking are separate functions so that a restart can come between them.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Key", [] { UserInfo::SetKey(250); }, [] { EXPECT_EQ(UserInfo::Key(), 250); }},
        {"CurLevelType", [] { UserInfo::SetCurLevelType(LevelType::Rewards); },
         [] { EXPECT_EQ(UserInfo::CurLevelType(), LevelType::Rewards); }},
        {"SetLevelInfoByType",
         [] { UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(4, 6, LevelType::Basic)); },
         [] {
             EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(4, 6, LevelType::Basic));
         }},
        {"CurSkinID", [] { UserInfo::SetCurSkinID(12); }, [] { EXPECT_EQ(UserInfo::CurSkinID(), 12); }},
        {"AddAcquiredSkinList", [] { UserInfo::AddAcquiredSkinList(5); },
         [] {
             // The new id goes behind the two skins of the first run.
             EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 5}));
         }},
        {"SetAcquiredMagic", [] { UserInfo::SetAcquiredMagic(4, 37.5f); },
         [] {
             float pro = 0;
             EXPECT_TRUE(UserInfo::GetAcquiredMagic(4, pro));
             // 37.5 has an exact binary form, so the value can be compared for equality after its
             // trip through the store.
             EXPECT_EQ(pro, 37.5f);
         }},
        {"MMOLevel", [] { UserInfo::SetMMOLevel(9); }, [] { EXPECT_EQ(UserInfo::MMOLevel(), 9); }},
        {"IsShake", [] { UserInfo::SetIsShake(false); }, [] { EXPECT_FALSE(UserInfo::IsShake()); }},
        {"IsSound", [] { UserInfo::SetIsSound(false); }, [] { EXPECT_FALSE(UserInfo::IsSound()); }},
        {"IsAD", [] { UserInfo::SetIsAD(false); }, [] { EXPECT_FALSE(UserInfo::IsAD()); }},
        {"IsNewPlyaer", [] { UserInfo::SetIsNewPlyaer(false); },
         [] { EXPECT_FALSE(UserInfo::IsNewPlyaer()); }},
        {"IsFirstEnterGame", [] { UserInfo::SetIsFirstEnterGame(false); },
         [] { EXPECT_FALSE(UserInfo::IsFirstEnterGame()); }},
        {"IsShowAllSkin", [] { UserInfo::SetIsShowAllSkin(true); },
         [] { EXPECT_TRUE(UserInfo::IsShowAllSkin()); }},
        {"IsReleaseSkill", [] { UserInfo::SetIsReleaseSkill(true); },
         [] { EXPECT_TRUE(UserInfo::IsReleaseSkill()); }},
    };
    UserInfo::Key();  // loaded before the first change
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Drops what is in memory, so the check sees only what the setter itself had saved; no
        // case calls a save. The store isn't emptied between cases, and the changes pile up in one
        // record.
        Restart();
        c.check();
    }
}

TEST_F(ProgressUserInfoTest, CoinChangeSendsItsDelta) {
    // Keeps the argument as it was sent, so its type can be checked before it is read.
    std::vector<std::any> sent;
    const auto token =
        EventUtil::AddListener(UIEventID::Coin, [&](const std::any& arg) { sent.push_back(arg); });
    struct Case {
        int from;
        int to;
        // Empty when no event is expected.
        std::optional<int> delta;
    };
    // The delta is the new amount minus the old: 50 - 30 = 20 and 20 - 50 = -30. Setting 20 over
    // 20 changes nothing and sends nothing.
    const Case cases[] = {{30, 50, 20}, {50, 20, -30}, {20, 20, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        UserInfo::SetKey(c.from);
        // Bringing the amount to its starting value can send an event too, as going from 0 to 30
        // does, and that one must not be counted.
        sent.clear();
        UserInfo::SetKey(c.to);
        if (c.delta) {
            // An ASSERT, because the next lines read the first element, which an empty list
            // doesn't have.
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_EQ(sent[0].type(), typeid(int));
            EXPECT_EQ(std::any_cast<int>(sent[0]), *c.delta);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        Restart();
        EXPECT_EQ(UserInfo::Key(), c.to);  // saved with or without an event
    }
    EventUtil::RemoveListener(UIEventID::Coin, token);
}

TEST_F(ProgressUserInfoTest, SettingSkillReleasedSendsItsEventWithoutArgument) {
    int sends = 0;
    // Starts true, so the false expected below can only come from the listener.
    bool hadValue = true;
    const auto token = EventUtil::AddListener(UIEventID::IsReleaseSkill, [&](const std::any& arg) {
        ++sends;
        hadValue = arg.has_value();
    });
    UserInfo::SetIsReleaseSkill(true);
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(hadValue);
    EventUtil::RemoveListener(UIEventID::IsReleaseSkill, token);
}

TEST_F(ProgressUserInfoTest, StoredRecordWithoutSkinsOrLevelsReadsSafeValuesAndRefillsSkins) {
    // Written straight to the store before UserInfo is first used, so the first read loads a
    // record that holds a coin amount and nothing else.
    engine::SaveStore::SaveJson(Record::RecordKey(), nlohmann::json{{"Key", 5}});
    EXPECT_EQ(UserInfo::Key(), 5);
    // A level type without an entry reads as level 1 of that type.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(1, 1, LevelType::Basic));
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    Restart();
    // Asks the record itself, so the UserInfo getter has no chance to fill in the list here.
    EXPECT_EQ(Record::Instance()->AcquiredSkinList, (std::vector<int>{0, 1}));
}

TEST_F(ProgressUserInfoTest, AddingAnOwnedOrUnknownSkinChangesAndSavesNothing) {
    UserInfo::mHasSkinCfg = [](int id) { return id == 5; };
    // Loading ends with a save of its own, so it has to happen before the bytes are taken for
    // comparison.
    UserInfo::Key();
    const auto before = engine::SaveStore::ReadBytes();
    UserInfo::AddAcquiredSkinList(1);   // owned
    UserInfo::AddAcquiredSkinList(77);  // not in the skin table
    EXPECT_EQ(engine::SaveStore::ReadBytes(), before);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));

    UserInfo::ResetForTests();  // unwired skin table: nothing is known
    // Skin 5 was known a moment ago; with the hook reset the same call is refused.
    UserInfo::AddAcquiredSkinList(5);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
}

TEST_F(ProgressUserInfoTest, UnlockEventOnEveryProgressOfAHundredOrMore) {
    std::vector<int> unlocked;
    UserInfo::mMagicUnlockLogEvent = [&](int magic) { unlocked.push_back(magic); };
    UserInfo::SetAcquiredMagic(3, 100.0f);
    // The hook runs on each call that reaches 100, not just on the first, so the same element is
    // reported twice. The 99.5 below falls short and is not reported.
    UserInfo::SetAcquiredMagic(3, 100.0f);
    UserInfo::SetAcquiredMagic(5, 99.5f);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 3}));
    // Elements 0 to 2 from the first run plus 3 and 5. Setting 3 twice updates one entry.
    EXPECT_EQ(UserInfo::AcquiredMagicCount(), 5);
}

TEST_F(ProgressUserInfoTest, ProgressThatIsNotANumberIsRefusedAndTheRecordStaysReadable) {
    engine::LogCapture log;
    // JSON has no form for NaN or infinity, and nlohmann writes both as null, which wouldn't read
    // back as a number. The setter therefore has to refuse them before they reach the record.
    UserInfo::SetAcquiredMagic(2, std::numeric_limits<float>::quiet_NaN());
    UserInfo::SetAcquiredMagic(2, std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    Restart();
    float pro = -1;
    EXPECT_TRUE(UserInfo::GetAcquiredMagic(2, pro));
    // The first-run progress of element 2 is untouched by the two refused calls.
    EXPECT_EQ(pro, 0.0f);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
}

TEST_F(ProgressUserInfoTest, DeviceIdIsReadOnceAndAnEmptyOneIsReadAgain) {
    // The id is cached in a static that outlives a single test, so it is emptied here and again at
    // the end.
    UUIDTool::s_DeviceID.clear();
    mPlatform->SetDeviceUniqueIdentifier("");
    // An empty id isn't kept, so the next call asks the platform again and gets "device-a". That
    // one is kept, and the later "device-b" goes unseen.
    EXPECT_EQ(UUIDTool::DeviceID(), "");
    mPlatform->SetDeviceUniqueIdentifier("device-a");
    EXPECT_EQ(UUIDTool::DeviceID(), "device-a");
    mPlatform->SetDeviceUniqueIdentifier("device-b");
    EXPECT_EQ(UUIDTool::DeviceID(), "device-a");
    UUIDTool::s_DeviceID.clear();
}

}  // namespace
