#pragma once
// The fixed form shown next to the play HUD: it carries the reward economy's entry buttons and level bar
// and hands both to the reward economy every time it is shown (either may be missing: none is handed).
#include <string_view>

#include "framework/BaseUIForm.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLevelBar.h"

class UIFixed : public BaseUIForm {
    ENGINE_TYPE(UIFixed, BaseUIForm)
public:
    static constexpr std::string_view MMOBtnsName = "MMOBtns";
    static constexpr std::string_view MMOLevelBarName = "MMOLevelBar";

    // The level bar found by the latest Binding of any fixed form (nullptr when it had none).
    static MMOLevelBar* LevelBar() { return sLevelBar.get(); }

    void Binding() override;
    void ListenerRemove() override {}
    void ListenerAdd() override {}
    void SetData() override;

    // Gives the entry buttons and the level bar to the reward economy.
    void CheckEnterMMOActive();

    MMOBtns* Btns() const { return mMMOBtns.get(); }

private:
    engine::Ref<MMOBtns> mMMOBtns;
    static inline engine::Ref<MMOLevelBar> sLevelBar;
};
