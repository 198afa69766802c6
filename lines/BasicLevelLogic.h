#pragma once
// Drives the line-drawing levels of the Basic level type in the game scene: maps the stored level number
// to a level id, puts a copy of the level's template under its own object in place of the previous one,
// and handles the level's end (win, replay, skip, jumps, back to the main scene, teardown). The level
// number wraps above 5; the highest level reached is raised to at most 6 by this mode and never lowered.
#include <any>
#include <string_view>

#include "engine/core/GameObject.h"
#include "framework/ComponentSingleton.h"

class BaseUIForm;
class LevelInfo;

class BasicLevelLogic : public ComponentSingleton<BasicLevelLogic> {
    ENGINE_TYPE(BasicLevelLogic, engine::Behaviour)
public:
    static constexpr std::string_view NoRowText = "BasicLevelLogic: no level table row for level id ";
    static constexpr std::string_view NoTemplateText = "BasicLevelLogic: no level template at ";
    static constexpr std::string_view BadJumpText = "BasicLevelLogic: refused a jump to level ";

    // The line-drawing HUD (an ILevelHud), refilled at every level load.
    engine::Ref<BaseUIForm> gameForm;
    int curLvID = 0;
    engine::Ref<engine::GameObject> levelTemplate;
    engine::Ref<engine::GameObject> levelInstance;
    // Whether the analytics end of the level in play has been sent.
    bool levelEndSent = false;

    void OnDestroy() override;

    void Init(BaseUIForm* form);
    void LoadLv();
    void LoadLv(int lvID);
    void UnloadOldLvObject();
    void ReplayGame();
    void OnGameWin();
    void PassLevel(bool flag);
    void Skip2Lv(int lv);
    void Back2Main();
    void ShowLvTip();
    void Clear();
    static LevelInfo GetInfoByLevelType();
    void AddListener();
    void RemoveListener();
    void OnEndDraw(const std::any& arg);
    // Sends the level's analytics end (won or not) unless it has been sent.
    void SendLevelEnd(bool won);

    // The stored record with the level number set to `lv` (wrapped above 5) and the highest level
    // raised to the new number, to at most 6, without lowering a higher stored value.
    static LevelInfo Advanced(LevelInfo info, int lv);
};
