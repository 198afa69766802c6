/*
 * Edits the stored user name and sex. OnOpen loads both from the user data, ChooseSex keeps the
 * pending choice and greys the other group, and Submit cleans the name, saves, refreshes the hub,
 * reports and, when needed, sends the name to the service. Nothing is saved before Submit.
 * mSendFailed outlives an opening, so a failed send is remembered for the next one.
 */
#include "rewards/MMOUIFill.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOEventValue.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORequestSetOutworldID.h"
#include "rewards/MMOUIMain.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUIFill) {
    t.Field("mGobMale", &MMOUIFill::mGobMale);
    t.Field("mGobFemale", &MMOUIFill::mGobFemale);
    t.Field("mIptUsername", &MMOUIFill::mIptUsername);
    t.Field("mBtnMale", &MMOUIFill::mBtnMale);
    t.Field("mBtnFemale", &MMOUIFill::mBtnFemale);
    t.Field("mBtnSubmit", &MMOUIFill::mBtnSubmit);
}

void MMOUIFill::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnMale.get(), engine::BindAlive(this, [](MMOUIFill& fill) { fill.ChooseSex(1); }));
    BindBtn(mBtnFemale.get(), engine::BindAlive(this, [](MMOUIFill& fill) { fill.ChooseSex(0); }));
    BindBtn(mBtnSubmit.get(), engine::BindAlive(this, &MMOUIFill::Submit));
    // The images are gathered once here so that ChooseSex needn't search the groups on each tap.
    auto collect = [](engine::GameObject* group, std::vector<engine::Ref<engine::Image>>& out) {
        if (!group) return;
        for (engine::Image* image : group->GetComponentsInChildren<engine::Image>(true)) out.emplace_back(image);
    };
    collect(mGobMale.get(), mMaleImages);
    collect(mGobFemale.get(), mFemaleImages);
}

void MMOUIFill::OnOpen() {
    MMOUIPop::OnOpen();
    auto data = MMOUserData::Instance();
    mOldUsername = data->Username();
    if (mIptUsername) mIptUsername->SetTextWithoutNotify(mOldUsername);
    ChooseSex(data->Sex());
}

void MMOUIFill::SetInput(const std::string& pStr) {
    if (!mIptUsername) return;
    // An empty text hides the whole field, and a later non-empty one shows it again.
    mIptUsername->gameObject()->SetActive(!pStr.empty());
    mIptUsername->SetTextWithoutNotify(pStr);
}

// 1 is male and 0 female: choosing 1 greys the female images and restores the male ones. Any other
// value greys neither group.
void MMOUIFill::ChooseSex(int pSex) {
    mSex = pSex;
    for (auto& image : mMaleImages) MMOUtils::SetImageGray(image.get(), pSex == 0);
    for (auto& image : mFemaleImages) MMOUtils::SetImageGray(image.get(), pSex == 1);
}

void MMOUIFill::Submit() {
    const std::string typed = mIptUsername ? mIptUsername->text() : std::string();
    std::string name;
    for (size_t i = 0; i < typed.size();) {
        // Each StripText match is replaced by PlaceholderText and skipped whole. The empty check
        // matters because an empty StripText would match everywhere and move i by 0, looping
        // forever.
        if (!StripText.empty() && typed.compare(i, StripText.size(), StripText) == 0) {
            name += PlaceholderText;
            i += StripText.size();
        } else {
            name += typed[i++];
        }
    }
    if (name.empty()) {
        MMOModule::Instance()->ShowTip(MMOLangText::Get(EnterNameTipKey));
        return;
    }
    auto data = MMOUserData::Instance();
    data->SetUsername(name);
    data->SetSex(mSex);
    if (MMOUIManager* manager = MMOUIManager::Of(this))
        if (MMOUIMain* hub = manager->GetUI<MMOUIMain>()) hub->UpdateUserInfo();
    auto* sdk = MMOInnerSDKManager::Instance();
    sdk->LogUserGender(std::string(mSex == 1 ? MMOEventValue::Male : MMOEventValue::Female));
    sdk->LogOutcoinAction(std::string(MMOEventValue::Name_Submit));
    sdk->LogUserType(std::string(MMOEventValue::With_Submit));
    // An unchanged name is sent only if the last send failed. The flag is cleared before the
    // request so that a failure reported during the call isn't overwritten.
    if (name != mOldUsername || mSendFailed) {
        mSendFailed = false;
        MMOAPIRequestManager::Instance()->SendRequest(
            MMORequestSetOutworldID(name), engine::BindAlive(this, [](MMOUIFill& fill, std::string) {
                fill.mSendFailed = false;
            }),
            engine::BindAlive(this, [](MMOUIFill& fill, int) { fill.mSendFailed = true; }));
    }
    engine::Ref<MMOUIFill> self(this);
    PopOut();
    // DelRegistered is a member, so it is read only if the form survived PopOut.
    if (self && DelRegistered) DelRegistered();
}
