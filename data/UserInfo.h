#pragma once
// The static facade over the player's saved progress: coins, level progress, skins, element unlock
// progress (all in the UserData record, saved on every change) and single values kept under keys of their
// own in the save store. It also maps a level number to a level id through the remote level order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelInfo.h"
#include "common/GameEnums.h"

class UserInfo {
public:
    // Store keys of the single values (the sound, vibration and ads switches use CommonConst's keys).
    static constexpr std::string_view MMOLevelKey = "MMOLevel";
    static constexpr std::string_view FirstEnterGameKey = "IsFirstEnterGame";
    static constexpr std::string_view NewPlayerKey = "IsNewPlayer";
    static constexpr std::string_view ShowAllSkinKey = "IsShowAllSkin";
    static constexpr std::string_view ReleaseSkillKey = "IsReleaseSkill";
    // The built-in comma-separated level order: empty, so a level number maps to itself.
    static constexpr std::string_view DefaultLevelOrderText = "";
    // Length of the level order of the basic level type and of every other type.
    static constexpr int BasicLevelOrderLength = 5;
    static constexpr int OtherLevelOrderLength = 60;

    // Services of other parts of the game, wired at start-up. Until then each gives a safe answer:
    // - mIsSDKInit: whether the SDK's remote parameters have arrived (SDKUtilityTool::IsINIT); false.
    // - mGetOnlineBasicLevels: the remote level order text
    //   (SDKUtilityTool::GetStringByOnline(ORXParamKey::OnlineBasicLevels)); empty.
    // - mMagicUnlockLogEvent: sends the element-unlocked analytics event
    // (SDKUtilityTool::Magic_UnlockLogEvent);
    //   nothing.
    // - mHasSkinCfg: whether the game controller's skin table knows a skin id
    //   (GameController::HasSkinCfg, wired when the controller is created); until then false, so no skin is
    //   added.
    static std::function<bool()> mIsSDKInit;
    static std::function<std::string()> mGetOnlineBasicLevels;
    static std::function<void(int)> mMagicUnlockLogEvent;
    static std::function<bool(int)> mHasSkinCfg;

    // Level orders, each filled once per run on first need: from remote configuration, and from
    // DefaultLevelOrderText.
    static std::vector<int> OnlineLevelOrder;
    static std::vector<int> DefaultLevelOrder;

    // Coin balance. Setting saves, then sends UIEventID::Coin with the change (new - old, an int) when the
    // value changed.
    static int Key();
    static void SetKey(int value);

    static LevelType CurLevelType();
    static void SetCurLevelType(LevelType value);

    // The play mode whose levels the Basic level type's progress reads and writes. Both modes play the
    // Basic type; each keeps its own level to play next while the highest level reached is shared. Not
    // saved: a run starts in the combat mode; the line mode's level select and level driver switch it.
    enum class PlayMode { Combat, Lines };
    static PlayMode CurPlayMode();
    static void SetCurPlayMode(PlayMode mode);

    // A copy of the stored progress of `type` (level 1 of 1 when the record has none for it); for Basic,
    // the level to play next of the current play mode.
    static LevelInfo GetLevelInfoByType(LevelType type);
    // Stores `info` under `type` (for Basic, its level to play next as the current play mode's) and saves.
    static void SetLevelInfoByType(LevelType type, const LevelInfo& info);

    static int CurSkinID();
    static void SetCurSkinID(int value);

    // A copy of the owned skins; an empty stored list is first refilled with 0 and 1 and saved.
    static std::vector<int> AcquiredSkinList();
    // Adds a skin the player doesn't own yet and the skin table knows, and saves; otherwise nothing.
    static void AddAcquiredSkinList(int skinID);

    // True with the stored progress of the element; false with 0 when it has none.
    static bool GetAcquiredMagic(int magicType, float& magicPro);
    // Stores the element's progress; at 100 or more sends the unlock analytics event (on every such call);
    // saves. A value that isn't a finite number is refused (logged).
    static void SetAcquiredMagic(int magicID, float vale);
    static int AcquiredMagicCount();

    // Single values: a read stores the default first when the key is missing; a write stores the value.
    static int MMOLevel();
    static void SetMMOLevel(int value);
    static bool IsShake();
    static void SetIsShake(bool value);
    static bool IsSound();
    static void SetIsSound(bool value);
    static bool IsAD();
    static void SetIsAD(bool value);
    static bool IsNewPlyaer();
    static void SetIsNewPlyaer(bool value);
    static bool IsFirstEnterGame();
    static void SetIsFirstEnterGame(bool value);
    static bool IsShowAllSkin();
    static void SetIsShowAllSkin(bool value);
    static bool IsReleaseSkill();
    // Also sends UIEventID::IsReleaseSkill (no argument) after storing.
    static void SetIsReleaseSkill(bool value);

    // Start-up's check of the saved levels; nothing to do.
    static void CheckLevelNum();

    // The level id to play for level number `lv` of `type`. A number below 1 counts as 1; one above the
    // order's length is replaced by a random number from 2 to that length. The remote order is used when it
    // holds exactly that many ids and the chosen id has a row in the level table; otherwise the built-in
    // order, or the number itself when that doesn't fit either.
    static int GetLvIDByLevelType(int lv, LevelType type);

    // The ids of a comma-separated list: each piece a 32-bit decimal integer, surrounding white space and
    // a sign allowed; pieces that don't parse are skipped; a list without any gives the single id 1.
    static std::vector<int> ParseLevelOrder(std::string_view text);

    // Tests only: empties both level orders and puts back the default services.
    static void ResetForTests();

private:
    static bool HasLevelRow(int levelID);
    static inline PlayMode sPlayMode = PlayMode::Combat;
};
