#pragma once
// One row of the hub's skin part: the skin's icon and name, the pieces held against the pieces needed,
// and the redeem button, the watch-a-video button, the no-more-videos view or the redeemed view.
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMODataSkin.h"
#include "rewards/MMOListCell.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MMOSkinCell : public MMOListCell {
    ENGINE_TYPE(MMOSkinCell, MMOListCell)
public:
    static constexpr std::string_view ZeroTotalText = "MMOSkinCell: skin needs 0 pieces; progress shown empty for skin ";

    std::function<void(int)> DelRedeem;
    std::function<void(int)> DelWatchRV;

    void Awake() override;
    void ConfigSkin(const MMODataSkin& pData);
    const MMODataSkin& Data() const { return mSkinData; }
    engine::Button* RedeemButton() const;
    engine::Button* WatchAdButton() const;

private:
    engine::Ref<engine::Image> mImgIcon;
    engine::Ref<engine::Text> mTxtName;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::GameObject> mGobNoAd;
    engine::Ref<engine::GameObject> mGobComplete;
    engine::Ref<engine::Button> mBtnWatchAd;
    engine::Ref<engine::Button> mBtnRedeem;
    MMODataSkin mSkinData;
    bool mIsBound = false;
};
