#pragma once
// The skin screen: a preview stage showing the chosen skin's model, its name and description, and the
// paged grid of skin cells. Choosing a cell shows that skin (owned ones become current). Opened only by
// its form name.
#include <any>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SkinShow3D;
class UISkinList;

class UISkin : public BaseUIForm {
    ENGINE_TYPE(UISkin, BaseUIForm)
public:
    static constexpr std::string_view FormName = "UISkin";
    static constexpr std::string_view SkinListName = "SkinList";
    static constexpr std::string_view BackButtonName = "Btn_Back";
    static constexpr std::string_view AboutTextName = "Txt_About";
    static constexpr std::string_view NameTextName = "Txt_Name";
    static constexpr std::string_view BadSelectText = "UISkin: a skin selection without its skin";

    engine::Ref<SkinShow3D> mSkinShow3D;
    engine::Ref<UISkinList> mSkinList;
    engine::Ref<engine::Button> mBtnBack;
    engine::Ref<engine::Text> mTxtAbout;
    engine::Ref<engine::Text> mTxtName;

    void Binding() override;
    void ListenerAdd() override;
    void SetData() override;
    void ListenerRemove() override;
    void Exit() override;

private:
    void OnSelectSkin(const std::any& obj);
    void ChangeSkinModel(int skinID);
    void OnBackHomeClick() { CloseUIForm(); }
};
