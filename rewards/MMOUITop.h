#pragma once
// The reward hub's top bar: the player's diamond count (refreshed from the agent at every opening) and a
// help button.
#include "engine/core/Object.h"
#include "rewards/MMOUIBase.h"

#include "rewards/ResBar.h"

class MMOUITop : public MMOUIBase {
    ENGINE_TYPE(MMOUITop, MMOUIBase)
public:
    void OnInit() override;
    void OnOpen() override;

    ResBar* DiamondBar() const { return mDimondBar.get(); }
    ResBar* CoinBar() const { return mCoinBar.get(); }

private:
    engine::Ref<engine::Button> mBtnHelp;
    engine::Ref<ResBar> mDimondBar;
    engine::Ref<ResBar> mCoinBar;
};
