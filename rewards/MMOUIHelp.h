#pragma once
// The hub's help pop-up: rules text (scene data) and a contact button that opens a mail link to support.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

class MMOUIHelp : public MMOUIPop {
    ENGINE_TYPE(MMOUIHelp, MMOUIPop)
public:
    // "{0}" the support address, "{1}" the product name.
    static constexpr std::string_view ContactLinkFormat = "mailto:{0}?subject={1}";
    // Every occurrence in the product name is replaced by the placeholder text (no spaces in the link).
    static constexpr std::string_view StripText = " ";
    static constexpr std::string_view PlaceholderText = "%20";

    void OnInit() override;
    // The support link for the module settings' address and the application's product name.
    static std::string ContactLink();
    // Hands the support link to the system's URL opener.
    static void OpenContact();

private:
    engine::Ref<engine::Button> mBtnContact;
};
