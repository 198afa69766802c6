#pragma once
// The game's page of the debug console: a jump to a combat level, the SDK facade's user-source flag and
// the deletion of the player's reward-economy account. It holds no state of its own; each option reads
// and writes the state of other parts. Built only when the project's GAME_DEBUG_OPTIONS option is on
// (off in release builds).
#include <functional>
#include <string_view>

namespace engine {
class Object;
}

class DebugOptions {
public:
    static constexpr std::string_view PageName = "Game";
    static constexpr std::string_view LevelJumpName = "关卡跳转";
    static constexpr std::string_view UserSourceName = "是否是买量用户";
    static constexpr std::string_view DeleteUserName = "删除用户";
    static constexpr std::string_view DeleteSucceededText = "Account deleted";
    static constexpr std::string_view DeleteFailedText = "The account could not be deleted";
    static constexpr std::string_view NoLevelDriverText =
        "DebugOptions: no combat level driver to jump to level ";

    // Adds the page to the debug console; with an owner, the page goes when the owner is destroyed.
    static void Register(const engine::Object* owner = nullptr);

    // The options, as the console drives them.
    static int LevelJump();
    // A level above 0 jumps to that combat level through the scene's combat level driver (MapManager);
    // 0 or below does nothing, and without a combat map in the scene the jump is logged and dropped.
    static void SetLevelJump(int level);
    static bool UserSource();
    // Stores the flag in the SDK facade; turning it on raises UIEventID::ChangeOutcoin.
    static void SetUserSource(bool isOn);
    // Asks the reward economy to delete the account; the outcome is shown as a tip.
    static void DeleteUser();

private:
    static void OnDeleteResult(bool deleted);
    // The completion callback of DeleteUser, made on the first run and reused.
    static inline std::function<void(bool)> mDeleteCallback;
};
