#pragma once
// A small pop-up whose button adds one coin (no ad is shown) and whose close button closes it; both are
// wired to these operations by the form template.
#include <string_view>

#include "framework/BaseUIForm.h"

class UIBuyKey : public BaseUIForm {
    ENGINE_TYPE(UIBuyKey, BaseUIForm)
public:
    static constexpr std::string_view FormName = "UIBuyKey";

    UIBuyKey();

    void Binding() override {}
    void ListenerAdd() override {}
    void SetData() override {}
    void ListenerRemove() override {}

    // One more coin, saved; the coin bar hears the change.
    void OnADGetKeyClick();
    void CloseUI() { CloseUIForm(); }
};
