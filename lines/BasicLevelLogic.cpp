/*
 * Keeps one Basic level in play, identified by curLvID, which is worked out from the saved level
 * record. Init picks the id, loads the level and starts listening for finished lines; replay, win
 * and skip then go through the same few steps. A win or skip first reports the level's end, then
 * saves the new record and updates curLvID, and LoadLv() builds whatever curLvID names.
 * levelEndSent ties these together: SendLevelEnd sets it and LoadLv() clears it, so an end has to
 * be sent before the next load.
 */
#include "lines/BasicLevelLogic.h"

#include <algorithm>
#include <string>

#include "common/TextFormat.h"
#include "data/LevelCfgMgr.h"
#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "common/EventUtil.h"
#include "common/GameConst.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "framework/BaseUIForm.h"
#include "framework/UIManager.h"
#include "lines/ILevelHud.h"
#include "lines/LevelTipManager.h"
#include "lines/LinesConst.h"
#include "lines/LinesDrawer.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"

using namespace engine;

ENGINE_REGISTER_TYPE(BasicLevelLogic) {
    // LoadLv is overloaded, so the cast is needed to pick the version without arguments.
    t.Operation("LoadLv", static_cast<void (BasicLevelLogic::*)()>(&BasicLevelLogic::LoadLv));
    t.Operation("ReplayGame", &BasicLevelLogic::ReplayGame);
    t.Operation("OnGameWin", &BasicLevelLogic::OnGameWin);
    t.Operation("Skip2Lv", &BasicLevelLogic::Skip2Lv);
    t.Operation("Back2Main", &BasicLevelLogic::Back2Main);
    t.Operation("ShowLvTip", &BasicLevelLogic::ShowLvTip);
    t.Operation("Clear", &BasicLevelLogic::Clear);
}

void BasicLevelLogic::OnDestroy() {
    RemoveListener();
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
}

LevelInfo BasicLevelLogic::GetInfoByLevelType() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }

// Finishing level 5 gives lv 6: MaxPlayerLv becomes 6 unless it was already higher, and
// CurSelectLv wraps to 1. A jump to 9 ends the same way, because the cap is applied to lv before
// it is compared with the stored value.
LevelInfo BasicLevelLogic::Advanced(LevelInfo info, int lv) {
    const int stored = info.MaxPlayerLv;
    info.CurSelectLv = lv;
    info.MaxPlayerLv = std::max(stored, std::min(lv, LinesConst::BasicMaxLevelCap));
    if (info.CurSelectLv > LinesConst::BasicLevelCount) info.CurSelectLv = 1;
    return info;
}

void BasicLevelLogic::Init(BaseUIForm* form) {
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Lines);
    gameForm = form;
    // The id must be set before LoadLv() runs, since that takes the level from curLvID and not
    // from the saved record.
    curLvID = UserInfo::GetLvIDByLevelType(GetInfoByLevelType().CurSelectLv, LevelType::Basic);
    if (ADHelper* ad = ADHelper::Instance()) ad->launcherLevelNum = curLvID;
    if (LinesDrawer* drawer = LinesDrawer::Instance()) drawer->Init();
    LoadLv();
    AddListener();
}

void BasicLevelLogic::LoadLv() {
    if (auto* hud = dynamic_cast<ILevelHud*>(gameForm.get())) hud->RefreshUI();
    if (LevelTipManager* tips = LevelTipManager::Instance()) tips->CloseLvTip();
    LoadLv(curLvID);
    // Opens the new level for its own end report; callers that leave a level unwon must call
    // SendLevelEnd before reaching this line.
    levelEndSent = false;
    if (ADHelper* ad = ADHelper::Instance()) ad->EnterLevel(curLvID);
}

void BasicLevelLogic::SendLevelEnd(bool won) {
    // One end per level played: a win, or the level left unwon by a replay or a skip.
    if (levelEndSent) return;
    levelEndSent = true;
    if (ADHelper* ad = ADHelper::Instance()) ad->ExitLevel(won);
}

// Replaces the level in play with a copy of the template that the table row names. If the row or
// the template is missing, the old level is still removed, so levelInstance is null afterwards and
// ShowLvTip does nothing.
void BasicLevelLogic::LoadLv(int lvID) {
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(lvID);
    if (!row) {
        Log::Format(LogLevel::Error, NoRowText, lvID);
        UnloadOldLvObject();
        return;
    }
    const std::string path = text::Fill(LinesConst::LevelPathFormat, {EnumName(LevelType::Basic), row->AssetName});
    levelTemplate = Resources::Load<GameObject>(path);
    UnloadOldLvObject();
    if (!levelTemplate) {
        Log::Format(LogLevel::Error, NoTemplateText, path);
        return;
    }
    GameObject* copy = Instantiate(levelTemplate.get(), Vector3(), Quaternion::identity(), transform());
    if (!copy) return;
    // ShowLvTip passes this name to the tip manager, so the suffix marking a copy is replaced
    // here.
    copy->SetName(text::ReplaceAll(copy->name(), GameConst::InstanceNameSuffix, GameConst::DefaultText));
    levelInstance = copy;
}

void BasicLevelLogic::UnloadOldLvObject() {
    if (GameObject* old = levelInstance.get()) Object::Destroy(old);
    levelInstance = nullptr;
}

void BasicLevelLogic::ReplayGame() {
    SendLevelEnd(false);
    LoadLv();
}

// The record is saved and curLvID moved on before the win form opens, so a plain LoadLv() from
// then on builds the next level. From level 2 the record goes to 3; from level 5 it goes back to
// 1.
void BasicLevelLogic::OnGameWin() {
    SendLevelEnd(true);
    LevelInfo info = GetInfoByLevelType();
    info = Advanced(info, info.CurSelectLv + 1);
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    curLvID = UserInfo::GetLvIDByLevelType(info.CurSelectLv, LevelType::Basic);
    SDKUtilityTool::MMO_EndGame(BindAlive(this, &BasicLevelLogic::PassLevel), false);
}

// Runs as the callback of MMO_EndGame, raises the stored MMO level by one and hands the flag to
// the win form as its argument.
void BasicLevelLogic::PassLevel(bool flag) {
    UserInfo::SetMMOLevel(UserInfo::MMOLevel() + 1);
    if (UIManager* ui = UIManager::GetInstance()) ui->ShowUIForms(LinesConst::WinFormName, std::any(flag));
}

void BasicLevelLogic::Skip2Lv(int lv) {
    // A number below 1 would be stored and break every later load: refused.
    if (lv < 1) {
        Log::Format(LogLevel::Error, BadJumpText, lv);
        return;
    }
    // After a win its end is already sent; a level skipped unwon (a rewarded skip) ends as not won.
    SendLevelEnd(false);
    // The jump is stored already wrapped, so curLvID is computed from info.CurSelectLv and not
    // from lv: a jump to 7 loads level 1.
    const LevelInfo info = Advanced(GetInfoByLevelType(), lv);
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    curLvID = UserInfo::GetLvIDByLevelType(info.CurSelectLv, LevelType::Basic);
    if (UIManager* ui = UIManager::GetInstance()) ui->CloseUIForms(LinesConst::WinFormName);
    LoadLv();
}

void BasicLevelLogic::Back2Main() {
    UnloadOldLvObject();
    // The lambda captures nothing, so it can still run after this object is gone. It serves as the
    // ad's callback, or is called directly when there is no ADHelper.
    auto toMain = [] {
        if (GameController* c = GameController::Instance()) c->ChangeSceneState(SceneState::Main);
    };
    if (ADHelper* ad = ADHelper::Instance())
        ad->PlayIV(ORXIVAdPositionName::IV_Back, toMain, IVType::IV2);
    else
        toMain();
}

void BasicLevelLogic::ShowLvTip() {
    GameObject* level = levelInstance.get();
    // Clear leaves levelInstance as it was after destroying the level, so an object already being
    // destroyed has to be ruled out here.
    if (!level || level->IsDestroying()) return;
    if (LevelTipManager* tips = LevelTipManager::Instance()) tips->ShowLvTip(level->name());
}

void BasicLevelLogic::Clear() {
    RemoveListener();
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
    if (GameObject* level = levelInstance.get()) Object::Destroy(level);
    if (LevelTipManager* tips = LevelTipManager::Instance()) tips->CloseLvTip();
}

void BasicLevelLogic::AddListener() {
    // Removing first keeps a repeated Init from subscribing twice, which would log each finished
    // line twice.
    RemoveListener();
    EventUtil::AddListener(GameEventID::EndDrag, this, &BasicLevelLogic::OnEndDraw);
}

void BasicLevelLogic::RemoveListener() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &BasicLevelLogic::OnEndDraw); }

void BasicLevelLogic::OnEndDraw(const std::any&) { SDKUtilityTool::GameDrawLineLogEvent(curLvID); }
