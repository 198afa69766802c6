/*
 * Reads and changes the player's progress through two paths. Record values go through Data(),
 * whose setters change the shared object in memory and then call Record::Save() to store it whole;
 * the single values go straight to the save store under their own keys through ReadSingle() and
 * WriteSingle(). The play mode is kept in memory alone and decides which level to play next the
 * Basic progress reads and writes. GetLvIDByLevelType() stands apart from the saved state: it
 * turns a level number into a level id through two lazily filled order lists.
 */
#include "data/UserInfo.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "data/LevelCfgMgr.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "common/CommonConst.h"
#include "common/EventUtil.h"
#include "common/TextFormat.h"

namespace {

constexpr std::string_view kNoLevelInfoText = "UserInfo: no saved level progress for level type ";
constexpr std::string_view kLevelBelowOneText = "UserInfo: level number below 1 counts as 1: ";
constexpr std::string_view kNoLevelRowText =
    "UserInfo: remote level order names a level without a table row: ";
constexpr std::string_view kBadMagicProText =
    "UserInfo: refused element progress that is not a number, element ";

using Record = StorageBase<UserData>;

// Callers change the returned object in place, so a change lasts beyond the run only once
// Record::Save() has followed it.
std::shared_ptr<UserData> Data() { return Record::Instance(); }

// Reading has a side effect: a missing key is written with the default, so later reads find that
// stored value even if the default passed here changes. V is deduced from the default, so a key's
// getter and setter must use the same type.
template <typename V>
V ReadSingle(std::string_view key, V defaultValue) {
    if (!engine::SaveStore::HasKey(key)) {
        engine::SaveStore::Save(key, defaultValue);
        return defaultValue;
    }
    return engine::SaveStore::Load<V>(key, defaultValue);
}

template <typename V>
void WriteSingle(std::string_view key, V value) {
    engine::SaveStore::Save(key, value);
}

// Both ends are inclusive and `from` must not exceed `to`. The generator is seeded once and reused
// for later draws.
int RandomLevel(int from, int to) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(from, to)(generator);
}

bool DefaultIsSDKInit() { return false; }
std::string DefaultGetOnlineBasicLevels() { return {}; }
void DefaultMagicUnlockLogEvent(int) {}
bool DefaultHasSkinCfg(int) { return false; }

}  // namespace

// These can be replaced at run time, also by an empty function. Calling an empty std::function
// throws, so the methods below test each one before the call.
std::function<bool()> UserInfo::mIsSDKInit = DefaultIsSDKInit;
std::function<std::string()> UserInfo::mGetOnlineBasicLevels = DefaultGetOnlineBasicLevels;
std::function<void(int)> UserInfo::mMagicUnlockLogEvent = DefaultMagicUnlockLogEvent;
std::function<bool(int)> UserInfo::mHasSkinCfg = DefaultHasSkinCfg;

// Empty means not filled yet. ParseLevelOrder() returns at least one id, so one fill is enough to
// stop further parsing.
std::vector<int> UserInfo::OnlineLevelOrder;
std::vector<int> UserInfo::DefaultLevelOrder;

int UserInfo::Key() { return Data()->Key; }

void UserInfo::SetKey(int value) {
    auto data = Data();
    // The old balance has to be read before the overwrite, as the event carries the difference.
    const int old = data->Key;
    data->Key = value;
    Record::Save();
    if (value == old) return;
    // The difference of two ints may not fit an int, so it is taken in 64 bits and clamped: going
    // from 2000000000 to -2000000000 is a change of -4000000000, sent as -2147483648.
    const int64_t change = static_cast<int64_t>(value) - old;
    const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(change, std::numeric_limits<int32_t>::min(),
                                                                  std::numeric_limits<int32_t>::max()));
    // Sent after the new balance is stored, so a listener that calls Key() gets the new value.
    EventUtil::SendMessage(UIEventID::Coin, std::any(clamped));
}

LevelType UserInfo::CurLevelType() { return Data()->curLevelType; }

void UserInfo::SetCurLevelType(LevelType value) {
    Data()->curLevelType = value;
    Record::Save();
}

UserInfo::PlayMode UserInfo::CurPlayMode() { return sPlayMode; }

void UserInfo::SetCurPlayMode(PlayMode mode) { sPlayMode = mode; }

// A missing entry is logged and answered with a default that isn't added to the record. The result
// is a copy, so changes to it count only when passed to SetLevelInfoByType().
LevelInfo UserInfo::GetLevelInfoByType(LevelType type) {
    auto data = Data();
    const auto it = data->LevelTypeInfoDic.find(type);
    if (it == data->LevelTypeInfoDic.end())
        engine::Log::Warning(std::string(kNoLevelInfoText) + engine::EnumName(type));
    LevelInfo info = it == data->LevelTypeInfoDic.end() ? LevelInfo(1, 1, type) : it->second.Copy();
    // The line mode keeps its own level to play next; a record without one (the older form) shares the
    // combat mode's until the line mode stores its own.
    if (type == LevelType::Basic && sPlayMode == PlayMode::Lines && data->LinesCurSelectLv >= 1)
        info.CurSelectLv = data->LinesCurSelectLv;
    return info;
}

void UserInfo::SetLevelInfoByType(LevelType type, const LevelInfo& info) {
    auto data = Data();
    if (type == LevelType::Basic && sPlayMode == PlayMode::Lines) {
        // The highest level is shared; the level to play next is the line mode's own.
        const auto it = data->LevelTypeInfoDic.find(type);
        // Starts from the stored entry to keep the combat mode's level to play next. If that is 4
        // and the line mode stores level 2 with highest level 6, the entry keeps 4 and takes 6,
        // while LinesCurSelectLv becomes 2.
        LevelInfo stored = it != data->LevelTypeInfoDic.end() ? it->second : LevelInfo(info.CurSelectLv, 1, type);
        stored.MaxPlayerLv = info.MaxPlayerLv;
        data->LevelTypeInfoDic.insert_or_assign(type, stored);
        data->LinesCurSelectLv = info.CurSelectLv;
    } else {
        data->LevelTypeInfoDic.insert_or_assign(type, info);
    }
    Record::Save();
}

int UserInfo::CurSkinID() { return Data()->CurSkinID; }

void UserInfo::SetCurSkinID(int value) {
    Data()->CurSkinID = value;
    Record::Save();
}

std::vector<int> UserInfo::AcquiredSkinList() {
    auto data = Data();
    if (data->AcquiredSkinList.empty()) {
        data->AcquiredSkinList.push_back(0);
        data->AcquiredSkinList.push_back(1);
        Record::Save();
    }
    return data->AcquiredSkinList;
}

void UserInfo::AddAcquiredSkinList(int skinID) {
    auto data = Data();
    for (int owned : data->AcquiredSkinList)
        if (owned == skinID) return;
    // Ownership is tested first, so the skin table is asked only about new ids. With no lookup
    // wired, the skin is refused.
    if (!mHasSkinCfg || !mHasSkinCfg(skinID)) return;
    data->AcquiredSkinList.push_back(skinID);
    Record::Save();
}

// `magicPro` is written on both paths, so the caller needn't initialise it.
bool UserInfo::GetAcquiredMagic(int magicType, float& magicPro) {
    auto data = Data();
    const auto it = data->AcquiredMagicDic.find(magicType);
    if (it == data->AcquiredMagicDic.end()) {
        magicPro = 0.0f;
        return false;
    }
    magicPro = it->second;
    return true;
}

void UserInfo::SetAcquiredMagic(int magicID, float vale) {
    // JSON has no form for these, and a record holding one would not read back.
    if (!std::isfinite(vale)) {
        engine::Log::Error(std::string(kBadMagicProText) + std::to_string(magicID));
        return;
    }
    // The progress is in the record before the analytics call, and the save comes after it.
    Data()->AcquiredMagicDic.insert_or_assign(magicID, vale);
    if (vale >= UserData::UnlockedMagicPro && mMagicUnlockLogEvent) mMagicUnlockLogEvent(magicID);
    Record::Save();
}

// Counts entries, not unlocked elements: the first-run record gives 3, although Rock is still at
// 0.
int UserInfo::AcquiredMagicCount() { return static_cast<int>(Data()->AcquiredMagicDic.size()); }

int UserInfo::MMOLevel() { return ReadSingle(MMOLevelKey, 1); }
void UserInfo::SetMMOLevel(int value) { WriteSingle(MMOLevelKey, value); }
bool UserInfo::IsShake() { return ReadSingle(CommonConst::IsShakeKey, true); }
void UserInfo::SetIsShake(bool value) { WriteSingle(CommonConst::IsShakeKey, value); }
bool UserInfo::IsSound() { return ReadSingle(CommonConst::IsSoundKey, true); }
void UserInfo::SetIsSound(bool value) { WriteSingle(CommonConst::IsSoundKey, value); }
bool UserInfo::IsAD() { return ReadSingle(CommonConst::IsADKey, true); }
void UserInfo::SetIsAD(bool value) { WriteSingle(CommonConst::IsADKey, value); }
bool UserInfo::IsNewPlyaer() { return ReadSingle(NewPlayerKey, true); }
void UserInfo::SetIsNewPlyaer(bool value) { WriteSingle(NewPlayerKey, value); }
bool UserInfo::IsFirstEnterGame() { return ReadSingle(FirstEnterGameKey, true); }
void UserInfo::SetIsFirstEnterGame(bool value) { WriteSingle(FirstEnterGameKey, value); }
bool UserInfo::IsShowAllSkin() { return ReadSingle(ShowAllSkinKey, false); }
void UserInfo::SetIsShowAllSkin(bool value) { WriteSingle(ShowAllSkinKey, value); }
bool UserInfo::IsReleaseSkill() { return ReadSingle(ReleaseSkillKey, false); }

void UserInfo::SetIsReleaseSkill(bool value) {
    // Stored before the message goes out, so listeners that read IsReleaseSkill() see the new
    // value.
    WriteSingle(ReleaseSkillKey, value);
    EventUtil::SendMessage(UIEventID::IsReleaseSkill);
}

void UserInfo::CheckLevelNum() {}

// After the lower bound here and the upper bound below, `lv` lies in 1 to n, which the `lv - 1`
// indexing relies on.
int UserInfo::GetLvIDByLevelType(int lv, LevelType type) {
    if (lv < 1) {
        engine::Log::Warning(std::string(kLevelBelowOneText) + std::to_string(lv));
        lv = 1;
    }
    const int n = type == LevelType::Basic ? BasicLevelOrderLength : OtherLevelOrderLength;
    // The remote text is asked for only once the SDK reports ready; until then the list stays
    // empty and the next call tries again.
    if (OnlineLevelOrder.empty() && mIsSDKInit && mIsSDKInit()) {
        const std::string text = mGetOnlineBasicLevels ? mGetOnlineBasicLevels() : std::string();
        OnlineLevelOrder = ParseLevelOrder(text);
    }
    // For Basic, n is 5, so level 7 becomes a random number from 2 to 5. The draw isn't stored, so
    // repeated calls with the same number can give different levels.
    if (lv > n) lv = RandomLevel(2, n);

    // One remote list serves all level types, and its length decides who uses it: 5 ids fit Basic,
    // while the other types need 60. An id without a table row is logged and the built-in order is
    // tried with the same `lv`.
    if (static_cast<int>(OnlineLevelOrder.size()) == n) {
        const int id = OnlineLevelOrder[static_cast<size_t>(lv - 1)];
        if (HasLevelRow(id)) return id;
        engine::Log::Error(std::string(kNoLevelRowText) + std::to_string(id));
    }
    if (DefaultLevelOrder.empty()) DefaultLevelOrder = ParseLevelOrder(DefaultLevelOrderText);
    // An order of another length can't be indexed by `lv`, so the level number itself serves as
    // the id.
    if (static_cast<int>(DefaultLevelOrder.size()) != n) return lv;
    return DefaultLevelOrder[static_cast<size_t>(lv - 1)];
}

// A skipped piece shortens the list: "1,2,x,4,5" gives 4 ids, so GetLvIDByLevelType() finds no
// match with Basic's 5 and leaves the whole list unused.
std::vector<int> UserInfo::ParseLevelOrder(std::string_view text) {
    std::vector<int> order;
    for (const std::string& piece : text::Split(text))
        if (const std::optional<int> value = text::ParseInt(piece)) order.push_back(*value);
    if (order.empty()) order.push_back(1);
    return order;
}

// The static state outlives a single test, so it is put back here; the saved record and the single
// values are left as they are.
void UserInfo::ResetForTests() {
    sPlayMode = PlayMode::Combat;
    OnlineLevelOrder.clear();
    DefaultLevelOrder.clear();
    mIsSDKInit = DefaultIsSDKInit;
    mGetOnlineBasicLevels = DefaultGetOnlineBasicLevels;
    mMagicUnlockLogEvent = DefaultMagicUnlockLogEvent;
    mHasSkinCfg = DefaultHasSkinCfg;
}

bool UserInfo::HasLevelRow(int levelID) { return LevelCfgMgr::Instance().GetDataByID(levelID) != nullptr; }
