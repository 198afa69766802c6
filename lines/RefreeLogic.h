#pragma once
// The referee of a level: the first fail zone or the countdown's end decides. Win zones only count
// towards `triggerStayCount`, which sets the verdict the countdown's end gives. Once decided it ignores
// everything and disarms its zones.
#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class LevelTrigger;

class RefreeLogic : public engine::Behaviour {
    ENGINE_TYPE(RefreeLogic, engine::Behaviour)
public:
    static constexpr std::string_view FailText = "RefreeLogic: a fail zone decided the level";
    static constexpr std::string_view WinText = "RefreeLogic: time is up, the level is won";
    static constexpr std::string_view LostText = "RefreeLogic: time is up, the level is lost";

    int winTriggerTotal = 0;
    std::vector<engine::Ref<LevelTrigger>> levelTriggers;
    bool isWin = true;
    bool isStopped = false;
    int triggerStayCount = 1;
    int winTriggerCount = 0;

    bool ISWIN() const { return isWin; }
    void SetISWIN(bool v) { isWin = v; }

    void Awake() override;
    void OnDestroy() override;
    void Clear();
    void OnWinTrigger(const std::any& arg);
    void OnFailTrigger(const std::any& arg);
    void OnTimerEnd(const std::any& arg);
    void StopTrigger();
};
