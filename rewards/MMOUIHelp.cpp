/*
 * Builds a mail link from the module settings and the product name, and hands it to the platform's
 * URL opener when the contact button is pressed. Both steps are static, so they need no open form.
 */
#include "rewards/MMOUIHelp.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOLangText.h"

ENGINE_REGISTER_TYPE(MMOUIHelp) { t.Field("mBtnContact", &MMOUIHelp::mBtnContact); }

std::string MMOUIHelp::ContactLink() {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    // Without settings the built-in default address is used, so the link still has a recipient.
    const std::string email = config ? config->EMail : std::string(MMOConstConfig::DefaultEMail);
    const std::string product = engine::Platform::Get().ProductName();
    std::string name;
    for (size_t i = 0; i < product.size();) {
        // A match adds the placeholder and skips the matched text, anything else is copied byte by
        // byte: "My Game" becomes "My%20Game".
        if (product.compare(i, StripText.size(), StripText) == 0) {
            name += PlaceholderText;
            i += StripText.size();
        } else {
            name += product[i++];
        }
    }
    return MMOLangText::Format(ContactLinkFormat, {email, name});
}

void MMOUIHelp::OpenContact() { engine::Platform::Get().OpenURL(ContactLink()); }

void MMOUIHelp::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnContact.get(), [] { OpenContact(); });
}
