#pragma once
// The hint marker of a level template (two levels below the level's root): on a level never won with it,
// it shows the hint line when the level loads and runs along it until the player draws; a win stores a
// preference flag under the level's name, after which the marker stays hidden.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class LevelTip : public engine::Behaviour {
    ENGINE_TYPE(LevelTip, engine::Behaviour)
public:
    float speed = 1;
    std::vector<engine::Vector3> tipPath;
    std::string tipKey;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnEndDraw(const std::any& arg);
    void OnGameWin(const std::any& arg);

private:
    bool mMoving = false;
    bool mListening = false;
    float mElapsed = 0;
};
