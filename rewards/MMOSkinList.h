#pragma once
// The skin part of the reward hub: a row per skin of the skin table; complete skins are redeemed, the
// others gain a piece per rewarded video while the skin's allowance lasts. One video at a time: a second
// request while one is pending is refused, and a result with no skin pending is ignored.
#include <string_view>

#include "rewards/MMOListView.h"
#include "rewards/MMOSkinCell.h"

class MMOSkinList : public MMOListView<MMOSkinCell> {
    ENGINE_TYPE(MMOSkinList, IMMOListView)
public:
    static constexpr std::string_view RVPlacement = "RV_Outworld_GetSkin";

    // A video request left without an answer (no video was shown) is dropped when the hub opens.
    void Init() override { mAdSkinID = -1; }
    void Redeem(int pIndex);
    void WatchRV(int pIndex);
    void AdGetSkin(bool pResult);
    int AdSkinID() const { return mAdSkinID; }

protected:
    int Count() const override;
    void ConfigCell(MMOSkinCell* pCell) override;

private:
    int mAdSkinID = -1;
};
