/*
 * Sends an entered invitation code to the service and switches between an entry view and a result
 * view. Submit opens the waiting form and sends the request; the callback that answers closes the
 * waiting form, records the outcome in mIsSuccess and shows the matching result. The OK button
 * later reads that flag to choose between leaving and another try.
 */
#include "rewards/MMOUIInviteVerify.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORequestSetInvite.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUIWaiting.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOUIInviteVerify) {
    t.Field("mGobVerify", &MMOUIInviteVerify::mGobVerify);
    t.Field("mGobResult", &MMOUIInviteVerify::mGobResult);
    t.Field("mGobSuccess", &MMOUIInviteVerify::mGobSuccess);
    t.Field("mGobFail", &MMOUIInviteVerify::mGobFail);
    t.Field("mIptCode", &MMOUIInviteVerify::mIptCode);
    t.Field("mBtnSubmit", &MMOUIInviteVerify::mBtnSubmit);
    t.Field("mBtnOK", &MMOUIInviteVerify::mBtnOK);
}

void MMOUIInviteVerify::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnSubmit.get(), engine::BindAlive(this, &MMOUIInviteVerify::Submit));
    BindBtn(mBtnOK.get(), engine::BindAlive(this, &MMOUIInviteVerify::OnClickOK));
}

void MMOUIInviteVerify::OnOpen() {
    MMOUIPop::OnOpen();
    ShowInfo(true, false);
}

void MMOUIInviteVerify::ShowInfo(bool pIsVerify, bool pSuccess) {
    if (mGobVerify) mGobVerify->SetActive(pIsVerify);
    if (mGobResult) mGobResult->SetActive(!pIsVerify);
    // pSuccess has no meaning in the entry view, so the two result marks are left as they are.
    if (pIsVerify) return;
    if (mGobSuccess) mGobSuccess->SetActive(pSuccess);
    if (mGobFail) mGobFail->SetActive(!pSuccess);
}

void MMOUIInviteVerify::Submit() {
    const std::string code = mIptCode ? mIptCode->text() : std::string();
    // An empty code stops here with a tip, before the waiting form opens or a request goes out.
    if (code.empty()) {
        MMOModule::Instance()->ShowTip(MMOLangText::Get(EnterCodeTipKey));
        return;
    }
    // The manager is looked up now and captured separately from the form, so the callbacks can
    // close the waiting form even if this form is gone when the answer arrives.
    engine::Ref<MMOUIManager> manager(MMOUIManager::Of(this));
    if (manager) manager->OpenUI<MMOUIWaiting>();
    engine::Ref<MMOUIInviteVerify> self(this);
    MMOAPIRequestManager::Instance()->SendRequest(
        MMORequestSetInvite(code),
        [self, manager](std::string) {
            if (manager) manager->CloseUI<MMOUIWaiting>();
            MMOInnerSDKManager::Instance()->LogInviteAction(std::string(CodeEnteredValue));
            if (!self) return;
            self->mIsSuccess = true;
            self->ShowInfo(false, true);
            // The invited mark is stored before DelInvited runs, so its listener already sees the
            // new state.
            MMOUserData::Instance()->SetHasBeenInvited(true);
            if (self->DelInvited) self->DelInvited();
        },
        [self, manager](int) {
            if (manager) manager->CloseUI<MMOUIWaiting>();
            if (!self) return;
            self->mIsSuccess = false;
            self->ShowInfo(false, false);
        });
}

void MMOUIInviteVerify::OnClickOK() {
    // After a success OK leaves the form; after a failure it returns to the entry view.
    if (mIsSuccess)
        PopOut();
    else
        ShowInfo(true, false);
}
