/*
 * Relays the scene's ad, tip and level calls to SDKUtilityTool and keeps the current level number
 * that the level reports share. Both kinds of tip end in ShowTipText, which picks the form to
 * show; the rewarded-video handlers reach it through static functions, so they hold no pointer to
 * the component. EnterLevel has to come before ExitLevel and ExitGameLauncher, since those report
 * the number it stored.
 */
#include "sdk/ADHelper.h"

#include <any>
#include <utility>

#include "data/LanguageTool.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/LogTool.h"
#include "framework/UIManager.h"
#include "sdk/ORXParams.h"
#include "sdk/SDKUtilityTool.h"

ENGINE_REGISTER_TYPE(ADHelper) {
    t.Field("curLevelNum", &ADHelper::curLevelNum);
    t.Field("launcherLevelNum", &ADHelper::launcherLevelNum);
}

void ADHelper::PlayIV(ORXIVAdPositionName adPos, std::function<void()> callback, IVType IvADtype) {
    SDKUtilityTool::PlayInterstitialAd(adPos, std::move(callback), IvADtype);
}

void ADHelper::PlayRV(ORXRVPositionName posInfo, std::function<void()> rewardSuccCallback) {
    // The caller's callback is moved into the closure, and an empty one is skipped instead of
    // being called.
    auto onResult = [success = std::move(rewardSuccCallback)](bool isPlay) {
        if (!isPlay) {
            ShowTipKey(std::string(NoVideoTipKey));
            return;
        }
        if (success) success();
    };
    auto onFailed = [] { ShowTipKey(std::string(NoVideoTipKey)); };
    SDKUtilityTool::PlayRewardAd(posInfo, std::move(onResult), std::move(onFailed));
}

void ADHelper::ShowTip(const std::string& langkey) { ShowTipKey(langkey); }

void ADHelper::ShowTipByStr(const std::string& lang) { ShowTipText(lang); }

void ADHelper::ShowTipKey(const std::string& langkey) {
    ShowTipText(LanguageTool::GetLanguageValue(langkey));
}

void ADHelper::ShowTipText(const std::string& text) {
    if (SDKUtilityTool::IsInMMO) {
        SDKUtilityTool::MMO_ShowTip(text);
        return;
    }
    UIManager::GetInstance()->ShowUIForms(UIManager::TipFormName, std::any(text));
}

void ADHelper::EnterLevel(int enterLvNum) {
    SDKUtilityTool::MMO_StartGame(nullptr);
    // Stored before the log, the start event and the EnterLv message, so a listener that reads
    // curLevelNum gets the new level.
    curLevelNum = enterLvNum;
    LogTool::Log(std::string(EnterLevelPrefix) + std::to_string(curLevelNum));
    SDKUtilityTool::GameStartLogEvent(curLevelNum);
    EventUtil::SendMessage(GameEventID::EnterLv);
}

// Leaves curLevelNum as it is, so after EnterLevel(7) and ExitLevel a return home still reports 7.
void ADHelper::ExitLevel(bool isWin2Exit) {
    LogTool::Log(std::string(ExitLevelPrefix) + std::to_string(curLevelNum));
    if (isWin2Exit)
        SDKUtilityTool::GameSuccessLogEvent(curLevelNum);
    else
        SDKUtilityTool::GameFailLogEvent(curLevelNum);
}

void ADHelper::ExitGameLauncher() {
    LogTool::Log(std::string(ExitGameLauncherPrefix) + std::to_string(curLevelNum));
    SDKUtilityTool::Game2HomeLogEvent(curLevelNum);
    // Reset only after the report above; done earlier, the report would carry -1 instead of the
    // level being left.
    curLevelNum = -1;
    launcherLevelNum = 0;
}

int ADHelper::firstEnterGameNoIvLvNum() const {
    return SDKUtilityTool::GetIntByOnline(ORXParamKey::Level_InterSwitch);
}
