/*
 * Makes the basic levels and the line-drawing mode current, then gives the grid the saved progress
 * and the fixed level count. Closing the form detaches the button and empties the list's
 * bookkeeping.
 */
#include "screens/UIBasicLevelList.h"

#include "data/UserInfo.h"
#include "engine/ui/Button.h"
#include "screens/UIFindChild.h"
#include "screens/UILevelList.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIBasicLevelList) {}

void UIBasicLevelList::Binding() {
    mBtnBack = UIFindChild::Find<Button>(gameObject(), "Btn_Back");
    mLevelList = UIFindChild::Find<UILevelList>(gameObject(), "LevelList");
}

void UIBasicLevelList::ListenerAdd() { BindBtn(mBtnBack.get(), [this] { OnBackHomeClick(); }); }

void UIBasicLevelList::SetData() {
    UserInfo::SetCurLevelType(LevelType::Basic);
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Lines);
    if (UILevelList* list = mLevelList.get()) list->Init(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelCount);
}

void UIBasicLevelList::ListenerRemove() {
    if (Button* b = mBtnBack.get()) b->onClick.RemoveAllListeners();
    if (UILevelList* list = mLevelList.get()) list->Clear();
}

void UIBasicLevelList::OnBackHomeClick() {
    // The mode goes back to combat here, in the back button's handler; ListenerRemove leaves it as
    // it is.
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
    CloseUIForm();
}
