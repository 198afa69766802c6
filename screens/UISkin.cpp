/*
 * Keeps the preview model, the texts and the grid in step with the chosen skin. SetData starts
 * from the saved current skin and fills the grid; from then on the SelectSkin event drives the
 * screen, bringing a SkinShowInfo with the id and both texts. ListenerRemove detaches the form and
 * clears the grid's cells, while the stage lives on until Exit.
 */
#include "screens/UISkin.h"

#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/NodeHelp.h"
#include "screens/SkinShow3D.h"
#include "screens/SkinShowInfo.h"
#include "screens/UISkinList.h"

ENGINE_REGISTER_TYPE(UISkin) {}

void UISkin::Binding() {
    mSkinList = NodeHelp::GetTheChildNodeComponentScripts<UISkinList>(gameObject(), SkinListName);
    mBtnBack = NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(gameObject(), BackButtonName);
    mTxtAbout = NodeHelp::GetTheChildNodeComponentScripts<engine::Text>(gameObject(), AboutTextName);
    mTxtName = NodeHelp::GetTheChildNodeComponentScripts<engine::Text>(gameObject(), NameTextName);
}

void UISkin::ListenerAdd() {
    BindBtn(mBtnBack.get(), engine::BindAlive(this, &UISkin::OnBackHomeClick));
    EventUtil::AddListener(GameEventID::SelectSkin, this, &UISkin::OnSelectSkin);
}

void UISkin::SetData() {
    // A stage left from an earlier SetData is destroyed first, since the next line drops the only
    // reference this form has to it.
    if (SkinShow3D* old = mSkinShow3D.get()) engine::Object::Destroy(old->gameObject());
    mSkinShow3D = SkinShow3D::CreateStage();
    ChangeSkinModel(UserInfo::CurSkinID());
    if (UISkinList* list = mSkinList.get()) list->Init();
}

void UISkin::ChangeSkinModel(int skinID) {
    if (SkinShow3D* stage = mSkinShow3D.get()) stage->SetData(skinID, ModelStateType::idle);
}

void UISkin::OnSelectSkin(const std::any& obj) {
    // The event must carry a SkinShowInfo by value; a pointer to one fails the cast. On a mismatch
    // the screen keeps showing the previous skin.
    const auto* info = std::any_cast<SkinShowInfo>(&obj);
    if (!info) {
        engine::Log::Error(BadSelectText);
        return;
    }
    if (engine::Text* name = mTxtName.get()) name->SetText(info->skinName);
    if (engine::Text* about = mTxtAbout.get()) about->SetText(info->aboutText);
    ChangeSkinModel(info->skinID);
    // All listed cells refresh, not just the chosen one.
    if (UISkinList* list = mSkinList.get()) list->RefreshState();
}

void UISkin::ListenerRemove() {
    // Names the same event, object and method as ListenerAdd; change the two together.
    EventUtil::RemoveListener(GameEventID::SelectSkin, this, &UISkin::OnSelectSkin);
    if (engine::Button* back = mBtnBack.get()) back->onClick.RemoveAllListeners();
    if (UISkinList* list = mSkinList.get()) list->Clear();
}

void UISkin::Exit() {
    BaseUIForm::Exit();
    if (SkinShow3D* stage = mSkinShow3D.get()) engine::Object::Destroy(stage->gameObject());
    // With the reference empty, a second Exit or a new SetData has no stage to destroy.
    mSkinShow3D = nullptr;
}
