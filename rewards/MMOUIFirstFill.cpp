/*
 * Asks for the user name and records the answer. Submitting cleans and saves the name, sends it
 * without handling a reply, marks the first submit and then runs DelSubmit and DelRegistered.
 * Postponing marks the guide finished and calls neither hook here. Both ways log an event and a
 * user type before the form pops out.
 */
#include "rewards/MMOUIFirstFill.h"

#include "engine/core/BindAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOEventValue.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORequestSetOutworldID.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOUIFirstFill) {
    t.Field("mIptUsername", &MMOUIFirstFill::mIptUsername);
    t.Field("mBtnSubmit", &MMOUIFirstFill::mBtnSubmit);
    t.Field("mBtnLater", &MMOUIFirstFill::mBtnLater);
}

std::string MMOUIFirstFill::CleanName(std::string_view typed) {
    std::string out;
    size_t start = 0;
    // Copies the text up to each marker, then NameInitialText, and goes on after the marker. For
    // "ab c", "ab" is copied, start becomes 3 and the last pass copies "c". A marker at the end
    // leaves start equal to the length, which find and substr accept.
    while (true) {
        const size_t at = typed.find(MarkerText, start);
        out += typed.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (at == std::string_view::npos) break;
        out += NameInitialText;
        start = at + MarkerText.size();
    }
    return out;
}

void MMOUIFirstFill::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnSubmit.get(), engine::BindAlive(this, &MMOUIFirstFill::OnClickSubmit));
    BindBtn(mBtnLater.get(), engine::BindAlive(this, &MMOUIFirstFill::OnClickLater));
}

void MMOUIFirstFill::OnOpen() {
    MMOUIPop::OnOpen();
    if (mIptUsername) mIptUsername->SetTextWithoutNotify(std::string(NameInitialText));
}

void MMOUIFirstFill::OnClickSubmit() {
    const std::string name = CleanName(mIptUsername ? mIptUsername->text() : std::string());
    // Tested after cleaning, so a name that cleans down to nothing is neither saved nor sent.
    if (name.empty()) {
        MMOModule::Instance()->ShowTip(std::string(EmptyNameTip));
        return;
    }
    auto data = MMOUserData::Instance();
    data->SetUsername(name);
    MMOAPIRequestManager::Instance()->SendRequest(MMORequestSetOutworldID(name));
    MMOUserData::Instance()->FinishFirstSubmit();
    MMOInnerSDKManager::Instance()->LogEvent(std::string(SubmitEvent));
    MMOInnerSDKManager::Instance()->LogUserType(std::string(MMOEventValue::With_Submit));
    engine::Ref<MMOUIFirstFill> self(this);
    PopOut();
    // PopOut or the first hook can end the form, so it is checked before either member is read.
    if (!self) return;
    if (DelSubmit) DelSubmit();
    if (self && DelRegistered) DelRegistered();
}

void MMOUIFirstFill::OnClickLater() {
    MMOUserData::Instance()->FinishGuide();
    MMOInnerSDKManager::Instance()->LogEvent(std::string(LaterEvent));
    MMOInnerSDKManager::Instance()->LogUserType(std::string(MMOEventValue::No_Submit));
    PopOut();
}
