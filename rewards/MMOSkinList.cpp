/*
 * Feeds the skin table to the list's cells and handles their clicks. A redeem click changes the
 * user data at once; a video click stores the skin in mAdSkinID and waits for AdGetSkin to bring
 * the result. Both paths end in LoadData after a change, so the rows show the new counts.
 */
#include "rewards/MMOSkinList.h"

#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUIRedeemDone.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOSkinList) {
    t.Field("mTplCell", &MMOSkinList::mTplCell);
    t.Field("mCtnCells", &MMOSkinList::mCtnCells);
}

int MMOSkinList::Count() const {
    const MMOTableSkin* table = MMOTableSkin::Instance();
    // A missing table counts as empty, which also makes the index checks below refuse before the
    // table is used.
    return table ? table->Count() : 0;
}

void MMOSkinList::ConfigCell(MMOSkinCell* pCell) {
    pCell->DelRedeem = engine::BindAlive(this, &MMOSkinList::Redeem);
    pCell->DelWatchRV = engine::BindAlive(this, &MMOSkinList::WatchRV);
    pCell->ConfigSkin((*MMOTableSkin::Instance())[pCell->Index]);
}

void MMOSkinList::Redeem(int pIndex) {
    if (pIndex < 0 || pIndex >= Count()) return;
    MMOUserData::Instance()->RedeemSkin((*MMOTableSkin::Instance())[pIndex].SkinID);
    if (MMOUIManager* manager = MMOUIManager::Of(this)) manager->OpenUI<MMOUIRedeemDone>();
    LoadData();
}

void MMOSkinList::WatchRV(int pIndex) {
    if (pIndex < 0 || pIndex >= Count()) return;
    // -1 means that no video is pending.
    if (mAdSkinID != -1) {
        engine::Log::Warning("MMOSkinList: a skin video is already pending; request refused");
        return;
    }
    // Keeps the skin's ID rather than the row, and is set before ShowRV so that a result delivered
    // during that call finds it.
    mAdSkinID = (*MMOTableSkin::Instance())[pIndex].SkinID;
    MMOAgentManager::Instance()->ShowRV(std::string(RVPlacement),
                                        engine::BindAlive(this, &MMOSkinList::AdGetSkin));
}

void MMOSkinList::AdGetSkin(bool pResult) {
    if (mAdSkinID == -1) {
        engine::Log::Warning("MMOSkinList: a video result with no skin pending; ignored");
        return;
    }
    const int skin = mAdSkinID;
    // Cleared before the result is looked at, so a failed video also frees the list for the next
    // request.
    mAdSkinID = -1;
    if (!pResult) return;
    auto data = MMOUserData::Instance();
    // A successful video adds one piece and counts one use against the skin's allowance: 4 pieces
    // become 5.
    data->AddSkinPieceCount(skin, 1);
    data->AddSkinAdCount(skin);
    LoadData();
}
