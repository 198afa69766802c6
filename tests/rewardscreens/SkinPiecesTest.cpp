// Skin pieces: the hub's skin list (redeem, one piece per video within the allowance, one video at a
// time) and the post-level skin-piece card (plain and doubled claims).
#include <string>

#include "RewardScreensTest.h"
#include "engine/ui/Image.h"
#include "rewards/MMOSkinList.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUIRedeemDone.h"
#include "rewards/MMOUISkinPiece.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

namespace {

// Each test logs in, puts pieces and video counts into the player data, opens a screen through the
// module and presses its buttons. Tapping a video button leaves the result callback with the agent
// until the test calls FinishRV, so the state between asking and result can be checked. Effects
// are then read in three places: the player data, the active flags of the cells or pop-ups, and
// the calls the agent recorded.
class SkinPiecesTest : public RewardScreensTest {
protected:
    // Returns null when the hub's skin part is not an MMOSkinList, so the caller asserts on the
    // result. The frames run after Enter give the hub 0.4 s before it is read.
    MMOSkinList* OpenSkins() {
        module->Enter(1);
        RunFrames(0.4f);
        return dynamic_cast<MMOSkinList*>(Form<MMOUIMain>()->SkinPart());
    }
    // Reads the object's own flag, so a hidden parent does not turn the answer false.
    static bool Active(MMOSkinCell* c, const char* path) { return c->gameObject()->FindChild(path)->activeSelf(); }
};

TEST_F(SkinPiecesTest, SkinRowsRedeemAndGainPiecesByVideoWithinTheAllowance) {
    LogIn();
    auto data = MMOUserData::Instance();
    const MMODataSkin first = (*MMOTableSkin::Instance())[0];
    const MMODataSkin second = (*MMOTableSkin::Instance())[1];
    data->AddSkinPieceCount(first.SkinID, 3);
    // Nine videos used leave room for one more; with the 3 pieces above, that video must bring the
    // count to 4.
    for (int i = 0; i < 9; ++i) data->AddSkinAdCount(first.SkinID);
    // Owning the full TotalCount makes the second skin complete, so its cell offers redeeming
    // instead of a video.
    data->AddSkinPieceCount(second.SkinID, second.TotalCount);
    MMOSkinList* list = OpenSkins();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_FALSE(Form<MMOUIMain>()->TaskPart()->gameObject()->activeSelf());
    ASSERT_EQ(static_cast<int>(list->Cells().size()), MMOTableSkin::Instance()->Count());
    MMOSkinCell* a = list->Cells()[0];
    MMOSkinCell* b = list->Cells()[1];
    EXPECT_TRUE(a->WatchAdButton()->gameObject()->activeSelf());
    EXPECT_FALSE(b->WatchAdButton()->gameObject()->activeSelf());
    EXPECT_TRUE(b->RedeemButton()->gameObject()->activeSelf());
    Snapshot("hub_skins");

    // The tenth video: one more piece, then the allowance is used up.
    ASSERT_TRUE(Tap(a->WatchAdButton()));
    EXPECT_EQ(agent.lastRVPlacement, MMOSkinList::RVPlacement);
    // A second request while one is pending is refused.
    const int asked = agent.Count("ShowRV");
    // Called directly, while the first callback is still unanswered in the agent; an unchanged
    // ShowRV count shows that no second video was asked for.
    list->WatchRV(2);
    EXPECT_EQ(agent.Count("ShowRV"), asked);
    agent.FinishRV(true);
    EXPECT_EQ(data->GetSkinPieceCount(first.SkinID), 4);
    EXPECT_FALSE(a->WatchAdButton()->gameObject()->activeSelf());
    EXPECT_TRUE(Active(a, "GobNoAd"));
    // A result with no skin pending is ignored.
    list->AdGetSkin(true);
    // The earlier result already used up the pending request, so a stray success must not pay a
    // fifth piece.
    EXPECT_EQ(data->GetSkinPieceCount(first.SkinID), 4);

    // Redeeming a complete skin: the redeem-done pop-up, then only the redeemed view.
    ASSERT_TRUE(Tap(b->RedeemButton()));
    EXPECT_TRUE(data->IsSkinRedeemed(second.SkinID));
    EXPECT_TRUE(Open<MMOUIRedeemDone>());
    EXPECT_TRUE(Active(b, "GobComplete"));
    EXPECT_FALSE(b->RedeemButton()->gameObject()->activeSelf());
}

TEST_F(SkinPiecesTest, TheSkinPieceCardPaysOnceOrTwiceAndTheChainGoesOn) {
    LogIn();
    // Always drawing the upper bound fixes the card's count at 10, which the expected gains of 10
    // and 20 rely on.
    MMOUtils::SetRandomSource([](float, float max) { return max; });
    struct Case {
        bool doubled;
        int gained;
        std::string shown;
    };
    const Case cases[] = {{false, 10, "10"}, {true, 20, "20"}};
    int level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubled);
        auto data = MMOUserData::Instance();
        int before = 0;
        // Summing over every skin makes the check independent of which skin the card picks.
        for (const MMODataSkin& s : MMOTableSkin::Instance()->GetAll()) before += data->GetSkinPieceCount(s.SkinID);
        agent.level = level;
        level += 3;
        int ended = 0;
        // The callback counts into a local of this pass, so it has to run before the pass ends;
        // the last check expects exactly one call.
        module->EndGame([&ended](bool) { ++ended; }, false);
        ASSERT_TRUE(Open<MMOUISkinPiece>());
        EXPECT_EQ(Form<MMOUISkinPiece>()->AddCount(), 10);
        RunFrames(0.7f);  // the card has flipped
        if (!c.doubled) Snapshot("skin_piece");
        if (c.doubled) {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUISkinPiece>("Btns/BtnDouble")));
            EXPECT_EQ(agent.lastRVPlacement, MMOUISkinPiece::DoublePlacement);
            // The doubled claim is answered here, before the text and the pieces are read.
            agent.FinishRV(true);
        } else {
            ASSERT_TRUE(Tap(Part<engine::Button, MMOUISkinPiece>("Btns/BtnClaim")));
        }
        EXPECT_EQ(TextOf(Part<engine::Text, MMOUISkinPiece>("Card/Front/TxtAddCount")),
                  MMOLangText::Get(MMOUISkinPiece::CountPrefixKey) + c.shown);
        int after = 0;
        for (const MMODataSkin& s : MMOTableSkin::Instance()->GetAll()) after += data->GetSkinPieceCount(s.SkinID);
        EXPECT_EQ(after - before, c.gained);
        RunFrames(1.5f);
        // The two waits bracket the closing: still open 1.5 s after the claim, gone by 1.7 s.
        EXPECT_TRUE(Open<MMOUISkinPiece>());
        RunFrames(0.2f);
        EXPECT_FALSE(Open<MMOUISkinPiece>());
        EXPECT_EQ(ended, 1);
    }
}

}  // namespace
