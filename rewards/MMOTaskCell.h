#pragma once
// One row of the hub's task list: the task line and icon, progress text and fill, the prize badge and
// text, and the redeem or watch-a-video button (or the come-back-tomorrow view, or a chain's closing row).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMODataTask.h"
#include "rewards/MMOListCell.h"
#include "rewards/MMOTaskRecord.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MMOTaskCell : public MMOListCell {
    ENGINE_TYPE(MMOTaskCell, MMOListCell)
public:
    static constexpr std::string_view PrizeSeparatorKey = "MMO_PrizeSeparator";
    // "{0}" a float percent.
    static constexpr std::string_view PercentFormatKey = "MMO_ProgressPercent";
    // "{0}" the rank.
    static constexpr std::string_view RankFormatKey = "MMO_ProgressRank";
    // "{0}" the value, "{1}" the target (also used by the skin and invitation screens).
    static constexpr std::string_view CountFormatKey = "MMO_ProgressCount";
    static constexpr std::string_view ZeroTargetText = "MMOTaskCell: task target is 0; progress shown empty for task ";
    // The rank at or beyond which the rank fill is empty.
    static constexpr int RankScale = 2000;

    std::function<void(int)> DelRedeem;
    std::function<void()> DelWatchRV;

    void Awake() override;
    void ConfigTask(const MMOTaskRecord& pTaskRecord);
    bool mIsAdTask() const;

    // The prize with the separator before its last two digits; fewer digits are padded with zeros and a
    // negative prize keeps its sign in front ("-0.05").
    static std::string PrizeText(int pRewardNum);

    const MMOTaskRecord& Record() const { return mTaskRecord; }
    engine::Button* RedeemButton() const;
    engine::Button* WatchAdButton() const;

private:
    void RefreshProgress();

    engine::Ref<engine::GameObject> mGobOutcoin5000;
    engine::Ref<engine::GameObject> mGobOutcoin24000;
    engine::Ref<engine::GameObject> mGobOutcoin48000;
    engine::Ref<engine::GameObject> mGobOutcoinOther;
    engine::Ref<engine::Text> mTxtReward;
    engine::Ref<engine::Text> mTxtTaskDesc;
    engine::Ref<engine::Image> mImgTaskIcon;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtTaskFinal;
    engine::Ref<engine::GameObject> mGobNormal;
    engine::Ref<engine::GameObject> mGobFinal;
    engine::Ref<engine::GameObject> mGobRedeemOK;
    engine::Ref<engine::GameObject> mGobBack;
    engine::Ref<engine::Button> mBtnWatchAd;
    engine::Ref<engine::Button> mBtnRedeem;
    MMODataTask mTaskData;
    MMOTaskRecord mTaskRecord;
    bool mIsBound = false;
};
