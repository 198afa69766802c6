#include "rewards/MMOBtns.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOModule.h"

ENGINE_REGISTER_TYPE(MMOBtns) {
    t.Field("mBtnOutcoin", &MMOBtns::mBtnOutcoin);
    t.Field("mBtnSkin", &MMOBtns::mBtnSkin);
    t.Field("mBtnInvitationCode", &MMOBtns::mBtnInvitationCode);
}

engine::Button* MMOBtns::HubButton() const { return mBtnOutcoin.get(); }
engine::Button* MMOBtns::SkinButton() const { return mBtnSkin.get(); }
engine::Button* MMOBtns::InvitationButton() const { return mBtnInvitationCode.get(); }

void MMOBtns::Awake() { Bind(); }

void MMOBtns::Bind() {
    if (mIsBound) return;
    mIsBound = true;
    if (mBtnOutcoin) mBtnOutcoin->onClick.AddListener(engine::BindAlive(this, &MMOBtns::OnClickOutcoin));
    if (mBtnSkin) mBtnSkin->onClick.AddListener(engine::BindAlive(this, &MMOBtns::OnClickSkin));
    if (mBtnInvitationCode)
        mBtnInvitationCode->onClick.AddListener(engine::BindAlive(this, &MMOBtns::OnClickInvitationCode));
}

bool MMOBtns::mIsInvitable() const {
    const MMOConstConfig* config = MMOConstConfig::Instance();
    if (!config || !config->IsEnabled || MMOModule::Instance()->IsAccessible()) return false;
    return MMOInnerSDKManager::Instance()->GetConfigInt(config->InvitableParam) == 1;
}

bool MMOBtns::IsShown() const { return mBtnOutcoin && mBtnOutcoin->gameObject()->activeSelf(); }

void MMOBtns::Init() {
    Bind();
    const bool accessible = MMOModule::Instance()->IsAccessible();
    if (mBtnOutcoin) mBtnOutcoin->gameObject()->SetActive(accessible);
    if (mBtnSkin) mBtnSkin->gameObject()->SetActive(accessible);
    if (mBtnInvitationCode) mBtnInvitationCode->gameObject()->SetActive(mIsInvitable());
    if (mBtnOutcoin && mBtnOutcoin->gameObject()->activeInHierarchy())
        MMOInnerSDKManager::Instance()->LogOutcoinAction(std::string(HubEntryShownValue));
    if (mBtnSkin && mBtnSkin->gameObject()->activeInHierarchy())
        MMOInnerSDKManager::Instance()->LogOutcoinAction(std::string(SkinEntryShownValue));
}

void MMOBtns::OnClickOutcoin() {
    if (DelClickMMO) DelClickMMO();
}

void MMOBtns::OnClickSkin() {
    if (DelClickSkin) DelClickSkin();
}

void MMOBtns::OnClickInvitationCode() {
    if (DelClickInvitation) DelClickInvitation();
}
