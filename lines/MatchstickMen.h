#pragma once
// A plain stick figure for levels without a skin model: it only logs the win and fail that concern it,
// and offers a fading exit.
#include <any>
#include <string>

#include "engine/core/Component.h"

class MatchstickMen : public engine::Behaviour {
    ENGINE_TYPE(MatchstickMen, engine::Behaviour)
public:
    std::string WinStringTag;
    std::string FailStringTag;

    void Awake() override;
    void OnDestroy() override;
    void OnGameWin(const std::any& arg);
    void OnFailTrigger(const std::any& arg);
    void FailFadeAnim();
};
