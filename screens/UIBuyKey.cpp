/*
 * Registers the pop-up's two button operations by name, marks the form as a pop-up and raises the
 * key count.
 */
#include "screens/UIBuyKey.h"

#include "data/UserInfo.h"

ENGINE_REGISTER_TYPE(UIBuyKey) {
    t.Operation("OnADGetKeyClick", &UIBuyKey::OnADGetKeyClick);
    t.Operation("CloseUI", &UIBuyKey::CloseUI);
}

UIBuyKey::UIBuyKey() { CurrentUIType().UIForms_Type = UIFormType::PopUp; }

void UIBuyKey::OnADGetKeyClick() { UserInfo::SetKey(UserInfo::Key() + 1); }
