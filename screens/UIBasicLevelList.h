#pragma once
// The level select of the line-drawing mode: a paged grid of the five basic levels and a back button.
// It is opened by its form name only.
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
}
class UILevelList;

class UIBasicLevelList : public BaseUIForm {
    ENGINE_TYPE(UIBasicLevelList, BaseUIForm)
public:
    static constexpr int LevelCount = 5;
    engine::Ref<engine::Button> mBtnBack;
    engine::Ref<UILevelList> mLevelList;

    void Binding() override;
    void ListenerAdd() override;
    void SetData() override;
    void ListenerRemove() override;
    void OnBackHomeClick();
};
