#pragma once
// The module's first registration pop-up: the player's user name on the outside game service. Submit
// saves the name, tells the service, marks the first submit and leads into the guide; later ends the
// onboarding for good; the pop-up's own close button ends it for this time only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class MMOUIFirstFill : public MMOUIPop {
    ENGINE_TYPE(MMOUIFirstFill, MMOUIPop)
public:
    // Every occurrence of the marker in the typed name is replaced by the name field's initial text.
    static constexpr std::string_view MarkerText = " ";
    static constexpr std::string_view NameInitialText = "";
    static constexpr std::string_view EmptyNameTip = "Please enter your Outworld user name.";
    static constexpr std::string_view SubmitEvent = "Outworld_Submit";
    static constexpr std::string_view LaterEvent = "Outworld_Later";

    std::function<void()> DelRegistered;
    std::function<void()> DelSubmit;

    void OnInit() override;
    void OnOpen() override;
    void OnClickSubmit();
    void OnClickLater();

    // The typed text cleaned as above.
    static std::string CleanName(std::string_view typed);

private:
    engine::Ref<engine::InputField> mIptUsername;
    engine::Ref<engine::Button> mBtnSubmit;
    engine::Ref<engine::Button> mBtnLater;
};
