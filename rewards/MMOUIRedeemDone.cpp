/*
 * Adds a support address and a contact button to the pop-up. The address is read again at each
 * opening, and DefaultEMail stands in while there is no config instance.
 */
#include "rewards/MMOUIRedeemDone.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOUIHelp.h"

ENGINE_REGISTER_TYPE(MMOUIRedeemDone) {
    t.Field("mTxtEmail", &MMOUIRedeemDone::mTxtEmail);
    t.Field("mBtnContact", &MMOUIRedeemDone::mBtnContact);
}

void MMOUIRedeemDone::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnContact.get(), [] { MMOUIHelp::OpenContact(); });
}

void MMOUIRedeemDone::OnOpen() {
    MMOUIPop::OnOpen();
    const MMOConstConfig* config = MMOConstConfig::Instance();
    if (mTxtEmail) mTxtEmail->SetText(config ? config->EMail : std::string(MMOConstConfig::DefaultEMail));
}
