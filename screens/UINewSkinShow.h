#pragma once
// The form that offers a level-reward skin after a won level: the skin's model in its victory pose, its
// name, a rewarded-video button that gives the skin and a go-on button that plays an interstitial; both
// go on to the selected basic level. Its form data is the skin id (a boxed int).
#include <string_view>

#include "engine/core/Object.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SkinShow3D;

class UINewSkinShow : public BaseUIForm {
    ENGINE_TYPE(UINewSkinShow, BaseUIForm)
public:
    static constexpr std::string_view FormName = "UINewSkinShow";
    static constexpr std::string_view NameTextName = "Txt_Name";
    static constexpr std::string_view NextButtonName = "Btn_Next";
    static constexpr std::string_view ADButtonName = "Btn_AD";
    static constexpr std::string_view BadDataText = "UINewSkinShow: the form data is not a skin id (an int)";
    static constexpr std::string_view NoLevelDriverText =
        "UINewSkinShow: no line-drawing level driver to go on to level ";
    // A skin id that no table row has, used when the form data is not one.
    static constexpr int NoSkin = -1;

    engine::Ref<engine::Text> mTxtName;
    engine::Ref<engine::Button> mBtnNext;
    engine::Ref<engine::Button> mBtnAD;
    engine::Ref<SkinShow3D> mSkinShow3D;
    int mSkinID = NoSkin;

    void Binding() override;
    void ListenerAdd() override;
    void SetData() override;
    void ListenerRemove() override;

private:
    void OnNextClick();
    void OnADGetSkinClick();
    // After a paid video: the skin joins the owned ones and, when it did, becomes current.
    void TakeSkin();
    static void Next2Lv();
};
