#pragma once
// The line-drawing HUD: level number and title, the draw-end countdown started by the finished line, the
// win and fail pictures, and back, replay, coin, rewarded hint (with a heartbeat after a wait), free hint
// and rewarded skip buttons. The level driver fills it through RefreshUI at every level load.
#include <any>
#include <string_view>

#include "framework/BaseUIForm.h"
#include "lines/ILevelHud.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class Countdown;
class LevelInfo;

class UIGame : public BaseUIForm, public ILevelHud {
    ENGINE_TYPE(UIGame, BaseUIForm)
public:
    static constexpr std::string_view LevelWordKey = "LevelWord";
    static constexpr std::string_view LevelSeparator = " ";
    static constexpr std::string_view TimerEndText = "UIGame: the countdown is over";
    static constexpr std::string_view NoRowText = "UIGame: no level table row for level id ";

    float mDrawEndTime = 3;
    float TipCountdownCount = 10;
    float mTipCountdown = 0;
    bool mIsTipCounting = false;

    engine::Ref<engine::Text> mTxtTitle, mTxtLevel;
    engine::Ref<engine::Button> mBtnBack, mBtnReplay, mBtnCoin, mBtnTip, mBtnSkip, mBtnFreeTip;
    engine::Ref<Countdown> mCountdown;
    engine::Ref<engine::Transform> mImgWin, mImgFail;
    engine::Ref<engine::GameObject> mBlocker;

    void Binding() override;
    void ListenerAdd() override;
    void ListenerRemove() override;
    void SetData() override {}
    void Exit() override;
    void Update() override;

    void RefreshUI() override;
    void ReplayGame(bool isReplayClick);
    void ResultImgAnim(engine::Transform* picture, std::function<void()> callback);
    void NewPlayerManage(const LevelInfo& record);
    void lvTipBtnReset();

    void OnBackClick();
    void OnReplayClick();
    void OnADGetKeyClick();
    void OnGameTipClick();
    void OnFreeGameTipClick();
    void OnGameSkipLvClick();
    void OnTimerEnd(const std::any& arg);
    void OnEndDraw(const std::any& arg);
    void OnGameWin(const std::any& arg);
    void OnGameFail(const std::any& arg);
};
