/*
 * Shows the invitation code from the login response, copies it to the clipboard and shares it
 * inside a remotely configured text. The label is the working copy of the code: OnOpen fills it,
 * and both the clipboard step and the share button read it back from there.
 */
#include "rewards/MMOUIInviteCode.h"

#include "common/TextFormat.h"
#include "engine/core/BindAlive.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMORespondLogin.h"

ENGINE_REGISTER_TYPE(MMOUIInviteCode) {
    t.Field("mTxtInviteCode", &MMOUIInviteCode::mTxtInviteCode);
    t.Field("mBtnShare", &MMOUIInviteCode::mBtnShare);
}

// The replacement is literal: "Join with {0}" and the code "AB12" give "Join with AB12". A format
// without the placeholder comes back unchanged and carries no code.
std::string MMOUIInviteCode::ShareText(std::string_view pShareFormat, std::string_view pCode) {
    return text::ReplaceAll(std::string(pShareFormat), SharePlaceholder, pCode);
}

void MMOUIInviteCode::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnShare.get(), engine::BindAlive(this, &MMOUIInviteCode::OnClickShare));
}

void MMOUIInviteCode::OnOpen() {
    MMOUIPop::OnOpen();
    if (!mTxtInviteCode) return;
    if (auto login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>())
        mTxtInviteCode->SetText(login->MyInviteCode());
    engine::Platform::Get().SetClipboardText(mTxtInviteCode->text());
}

void MMOUIInviteCode::OnClickShare() {
    MMOInnerSDKManager::Instance()->LogInviteAction(std::string(CodeSharedValue));
    const MMOConstConfig* config = MMOConstConfig::Instance();
    // The settings hold only the key of the share text, and the text itself is looked up by it.
    // Without settings the format is empty, and so is the shared text.
    const std::string format = config ? MMOInnerSDKManager::Instance()->GetConfigString(config->ShareContentParam) : "";
    MMOAgentManager::Instance()->Share(ShareText(format, mTxtInviteCode ? mTxtInviteCode->text() : std::string()));
}
