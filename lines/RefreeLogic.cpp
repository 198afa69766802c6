/*
 * Turns win, fail and timer messages into a single GameWin or GameFail. Awake gathers the zones
 * and subscribes three handlers, which Clear unsubscribes with the same arguments. StopTrigger
 * sets isStopped, and each handler tests that flag first, so messages that arrive after the
 * decision change nothing.
 */
#include "lines/RefreeLogic.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "common/EventUtil.h"
#include "common/GameConst.h"
#include "common/GameEnums.h"
#include "lines/LevelTrigger.h"

using namespace engine;

ENGINE_REGISTER_TYPE(RefreeLogic) {
    t.Field("levelTriggers", &RefreeLogic::levelTriggers);
    t.Field("isWin", &RefreeLogic::isWin);
    t.Field("triggerStayCount", &RefreeLogic::triggerStayCount);
    t.Operation("StopTrigger", &RefreeLogic::StopTrigger);
}

void RefreeLogic::Awake() {
    GameObject* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    // Zones already listed in the field are kept and a child zone is added only if absent, so none
    // found here enters the list twice and inflates winTriggerTotal.
    for (LevelTrigger* zone : root->GetComponentsInChildren<LevelTrigger>())
        if (std::find(levelTriggers.begin(), levelTriggers.end(), zone) == levelTriggers.end())
            levelTriggers.emplace_back(zone);
    winTriggerTotal = 0;
    for (auto& zone : levelTriggers)
        if (zone && zone->LvTriggerType == LevelTriggerType::Win) ++winTriggerTotal;
    EventUtil::AddListener(GameEventID::TimerEnd, this, &RefreeLogic::OnTimerEnd);
    EventUtil::AddListener(GameEventID::WinTrigger, this, &RefreeLogic::OnWinTrigger);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &RefreeLogic::OnFailTrigger);
}

void RefreeLogic::OnDestroy() { Clear(); }

void RefreeLogic::Clear() {
    EventUtil::RemoveListener(GameEventID::TimerEnd, this, &RefreeLogic::OnTimerEnd);
    EventUtil::RemoveListener(GameEventID::WinTrigger, this, &RefreeLogic::OnWinTrigger);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &RefreeLogic::OnFailTrigger);
}

void RefreeLogic::OnWinTrigger(const std::any&) {
    if (isStopped) return;
    // With a triggerStayCount of 2 the first message leaves isWin as it was and the second sets
    // it.
    if (++winTriggerCount >= triggerStayCount) isWin = true;
}

void RefreeLogic::OnFailTrigger(const std::any&) {
    if (isStopped) return;
    Log::Info(FailText);
    // Stops before sending, so a listener that raises another fail or timer message finds the
    // level already decided.
    StopTrigger();
    EventUtil::SendMessage(GameEventID::GameFail);
    isWin = false;
}

void RefreeLogic::OnTimerEnd(const std::any&) {
    if (isStopped) return;
    // The verdict is copied once, so the log text and the message sent agree even if isWin changes
    // in between.
    const bool won = isWin;
    Log::Info(won ? WinText : LostText);
    StopTrigger();
    EventUtil::SendMessage(won ? GameEventID::GameWin : GameEventID::GameFail,
                           std::any(std::string(GameConst::DefaultText)));
}

void RefreeLogic::StopTrigger() {
    isStopped = true;
    for (auto& zone : levelTriggers)
        if (LevelTrigger* z = zone.get()) z->isTrigger = false;
}
