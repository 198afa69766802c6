#pragma once
// The task part of the reward hub: a row per task record (the daily reward and the invitation task
// have widgets of their own), redeeming finished tasks along their chains, and the ticker of the players
// who used the player's invitation code.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "rewards/MMODailyTask.h"
#include "rewards/MMOListView.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOTaskRecord.h"

namespace engine {
class GameObject;
class Scrollbar;
class Text;
}  // namespace engine
class MMORespondInviteProgress;

class MMOTaskList : public MMOListView<MMOTaskCell> {
    ENGINE_TYPE(MMOTaskList, IMMOListView)
public:
    static constexpr std::string_view RVPlacement = "RV_Outworld_GetTask";
    static constexpr std::string_view NotFinishedTipKey = "MMO_TipTaskNotFinished";
    static constexpr std::string_view NotEnoughDiamondTipKey = "MMO_TipNotEnoughDiamond";
    // "{0}" masked ID, "{1}" level; "{0}" masked ID.
    static constexpr std::string_view TickerLevelFormatKey = "MMO_TickerLevel";
    static constexpr std::string_view TickerPlainFormatKey = "MMO_TickerPlain";
    static constexpr std::string_view TickerPlaceholder = "";
    static constexpr std::string_view TickerSeparator = "\n";
    static constexpr float TickerLineHeight = 41.0f;
    static constexpr int TickerVisibleLines = 6;

    void Init() override;
    void OpenDaily();
    MMODailyTask* DailyTask() const { return mDailyTask.get(); }
    void WatchRV();
    void Redeem(int pIndex);

    const std::vector<MMOTaskRecord>& Records() const { return mRecords; }
    // The ticker's text and whether it scrolls (tests).
    engine::Text* TickerText() const;
    engine::Scrollbar* TickerBar() const;
    bool IsTickerScrolling() const;

protected:
    void BeforeLoad() override;
    int Count() const override { return static_cast<int>(mRecords.size()); }
    void ConfigCell(MMOTaskCell* pCell) override;

private:
    void RefreshTicker();

    engine::Ref<MMODailyTask> mDailyTask;
    engine::Ref<engine::GameObject> mGobInviteTask;
    engine::Ref<engine::GameObject> mGobInviteProgress;
    engine::Ref<engine::GameObject> mGobEmptyTip;
    engine::Ref<engine::Scrollbar> mScbProgress;
    engine::Ref<engine::Text> mTxtProgress;
    std::vector<MMOTaskRecord> mRecords;
    engine::Sequence mTicker;
};
