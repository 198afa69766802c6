/*
 * Offers one skin and then moves on to a level. Binding takes the skin id from the form data,
 * SetData builds a 3D stage for it, and ListenerRemove destroys that stage. The two buttons leave
 * by different routes: the video route gives the skin before closing, the other closes and then
 * plays its ad. Both end in Next2Lv, which is static and so needs nothing from the closed form.
 */
#include "screens/UINewSkinShow.h"

#include <algorithm>
#include <vector>

#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NodeHelp.h"
#include "lines/BasicLevelLogic.h"
#include "screens/SkinShow3D.h"
#include "screens/SkinTable.h"
#include "sdk/ADHelper.h"

ENGINE_REGISTER_TYPE(UINewSkinShow) {}

void UINewSkinShow::Binding() {
    mTxtName = NodeHelp::GetTheChildNodeComponentScripts<engine::Text>(gameObject(), NameTextName);
    mBtnNext = NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(gameObject(), NextButtonName);
    mBtnAD = NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(gameObject(), ADButtonName);
    // The pointer form of any_cast gives null instead of throwing, both for empty data and for
    // another type; a long, for example, does not pass as an int.
    if (const int* id = std::any_cast<int>(&ParamData)) {
        mSkinID = *id;
    } else {
        engine::Log::Error(BadDataText);
        mSkinID = NoSkin;
    }
}

void UINewSkinShow::ListenerAdd() {
    BindBtn(mBtnNext.get(), engine::BindAlive(this, &UINewSkinShow::OnNextClick));
    BindBtn(mBtnAD.get(), engine::BindAlive(this, &UINewSkinShow::OnADGetSkinClick));
}

void UINewSkinShow::SetData() {
    // The old stage goes before its reference is overwritten, since afterwards this form could no
    // longer reach it.
    if (SkinShow3D* old = mSkinShow3D.get()) engine::Object::Destroy(old->gameObject());
    mSkinShow3D = SkinShow3D::CreateStage();
    if (SkinShow3D* stage = mSkinShow3D.get()) stage->SetData(mSkinID, ModelStateType::victory);
    if (engine::Text* name = mTxtName.get()) name->SetText(SkinTable::Name(mSkinID));
}

void UINewSkinShow::OnADGetSkinClick() {
    ADHelper* ads = ADHelper::Instance();
    if (!ads) return;
    // The reward sits in the callback, so a click alone gives nothing. TakeSkin comes before
    // CloseUIForm because it still reads the form's mSkinID. Without an ADHelper the click has no
    // effect and the form stays open.
    ads->PlayRV(ORXRVPositionName::RV_Get_Skin, engine::BindAlive(this, [](UINewSkinShow& form) {
        form.TakeSkin();
        form.CloseUIForm();
        if (ADHelper* helper = ADHelper::Instance()) helper->ShowTip(std::string(SkinTable::UnlockedTipKey));
        Next2Lv();
    }));
}

void UINewSkinShow::TakeSkin() {
    UserInfo::AddAcquiredSkinList(mSkinID);
    // The list is read back after the add, so that the current skin is an owned one whatever the
    // add did with the id.
    const std::vector<int> owned = UserInfo::AcquiredSkinList();
    if (std::find(owned.begin(), owned.end(), mSkinID) != owned.end()) UserInfo::SetCurSkinID(mSkinID);
}

void UINewSkinShow::OnNextClick() {
    CloseUIForm();
    // The lambda captures nothing, so it can run after the form has closed. With no ADHelper the
    // level change happens at once, and the player is not left waiting for an ad.
    if (ADHelper* ads = ADHelper::Instance())
        ads->PlayIV(
            ORXIVAdPositionName::IV_Success, [] { Next2Lv(); }, IVType::IV1);
    else
        Next2Lv();
}

void UINewSkinShow::Next2Lv() {
    // For any other level type the form simply closes and no level is loaded from here.
    if (UserInfo::CurLevelType() != LevelType::Basic) return;
    const int level = UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv;
    // The line-drawing level driver of the game scene loads the level; outside that scene there is none.
    BasicLevelLogic* logic = BasicLevelLogic::Instance();
    if (!logic) {
        engine::Log::Format(engine::LogLevel::Error, NoLevelDriverText, level);
        return;
    }
    logic->Skip2Lv(level);
}

void UINewSkinShow::ListenerRemove() {
    if (engine::Button* next = mBtnNext.get()) next->onClick.RemoveAllListeners();
    if (engine::Button* ad = mBtnAD.get()) ad->onClick.RemoveAllListeners();
    if (SkinShow3D* stage = mSkinShow3D.get()) engine::Object::Destroy(stage->gameObject());
    // Cleared so that a later SetData finds no old stage and does not destroy it a second time.
    mSkinShow3D = nullptr;
}
