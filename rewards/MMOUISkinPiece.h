#pragma once
// After some won levels: a card flips over to show the skin pieces just won and the collection progress;
// the player claims them or watches a video for the same number again; the card then flies to the skin
// mark and the form closes, which goes on with the end-of-level chain.
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMODataSkin.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class MMOUISkinPiece : public MMOUIBase {
    ENGINE_TYPE(MMOUISkinPiece, MMOUIBase)
public:
    static constexpr std::string_view CountPrefixKey = "MMO_SkinPieceCountPrefix";
    static constexpr std::string_view DoublePlacement = "RV_Outworld_DoubleSkin";
    static constexpr std::string_view PlainClaimValue = "Normal_Claim";
    static constexpr std::string_view DoubleClaimValue = "Double_Claim";
    static constexpr float CollectSeconds = 1.6f;

    void OnInit() override;
    void OnOpen() override;
    void ConfigSkin(const MMODataSkin& pData, int pAddCount);
    int AddCount() const { return mAddCount; }

private:
    void OnClickDouble();
    void OnClickClaim();
    void DoubleGet(bool pOk);
    void Collect();
    void SetButtons(bool pEnabled);

    engine::Ref<engine::Image> mImgIcon;
    engine::Ref<engine::Text> mTxtName;
    engine::Ref<engine::Text> mTxtAddCount;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Button> mBtnDouble;
    engine::Ref<engine::Button> mBtnClaim;
    engine::Ref<engine::GameObject> mGobSkin;
    engine::Ref<engine::Transform> mTsfHead;
    engine::Ref<engine::Transform> mTsfBtns;
    engine::Ref<engine::Transform> mTsfCard;
    engine::Ref<engine::Transform> mTsfFront;
    engine::Ref<engine::Transform> mTsfBack;
    MMODataSkin mSkinData;
    int mAddCount = 0;
    bool mIsCollecting = false;
};
