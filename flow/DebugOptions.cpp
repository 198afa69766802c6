/*
 * Connects the debug console's controls to game state kept elsewhere: the console gets pointers to
 * these static functions, a getter and a setter for each value and a single function for the
 * action. Deletion answers through a callback, so its outcome appears as a tip once the SDK facade
 * calls back.
 */
#include "flow/DebugOptions.h"

#include <string>

#include "combat/MapManager.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/UIManager.h"
#include "sdk/SDKUtilityTool.h"

void DebugOptions::Register(const engine::Object* owner) {
    engine::DebugConsole::AddPage(std::string(PageName), owner)
        .AddInt(std::string(LevelJumpName), &LevelJump, &SetLevelJump)
        .AddSwitch(std::string(UserSourceName), &UserSource, &SetUserSource)
        .AddAction(std::string(DeleteUserName), &DeleteUser);
}

int DebugOptions::LevelJump() { return UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).CurSelectLv; }

void DebugOptions::SetLevelJump(int level) {
    if (level <= 0) return;
    // Skip2Lv is a static call, so the presence of a MapManager is tested here first.
    if (!MapManager::Instance()) {
        engine::Log::Format(engine::LogLevel::Error, NoLevelDriverText, level);
        return;
    }
    MapManager::Skip2Lv(level);
}

bool DebugOptions::UserSource() { return SDKUtilityTool::IsUserSource(); }

void DebugOptions::SetUserSource(bool isOn) {
    SDKUtilityTool::mUserSourceActive = isOn;
    // Switching the flag off sends no message.
    if (isOn) EventUtil::SendMessage(UIEventID::ChangeOutcoin);
}

void DebugOptions::DeleteUser() {
    // OnDeleteResult is static, so the callback holds no object that could be gone before the
    // answer arrives.
    if (!mDeleteCallback) mDeleteCallback = &OnDeleteResult;
    SDKUtilityTool::MMO_DeleteAccount(mDeleteCallback);
}

void DebugOptions::OnDeleteResult(bool deleted) {
    UIManager::GetInstance()->ShowUIForms(UIManager::TipFormName,
                                          std::string(deleted ? DeleteSucceededText : DeleteFailedText));
}
