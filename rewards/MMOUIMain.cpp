/*
 * Connects the hub's buttons and its two parts to the user data, the login response and the
 * module's other forms. Opening initialises both parts, writes the identity line and then loads
 * both parts; the refresh methods repeat just the load. Which part is visible is decided
 * separately, by ShowPart.
 */
#include "rewards/MMOUIMain.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/IMMOListView.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOTaskList.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOUIMain) {
    t.Field("mTxtPlayerID", &MMOUIMain::mTxtPlayerID);
    t.Field("mTxtUsername", &MMOUIMain::mTxtUsername);
    t.Field("mGobMale", &MMOUIMain::mGobMale);
    t.Field("mGobFemale", &MMOUIMain::mGobFemale);
    t.Field("mTaskPart", &MMOUIMain::mTaskPart);
    t.Field("mSkinPart", &MMOUIMain::mSkinPart);
    t.Field("mBtnEdit", &MMOUIMain::mBtnEdit);
    t.Field("mBtnHelp", &MMOUIMain::mBtnHelp);
    t.Field("mBtnExit", &MMOUIMain::mBtnExit);
}

void MMOUIMain::OnInit() {
    MMOUIPop::OnInit();
    // The manager is looked up at click time and the form is opened by its type name, so this
    // class does not depend on the edit form's class. The help button works the same way.
    BindBtn(mBtnEdit.get(), [this] {
        if (MMOUIManager* manager = MMOUIManager::Of(this)) manager->OpenUIByName(MMOUINames::UIFill);
    });
    BindBtn(mBtnHelp.get(), [this] {
        if (MMOUIManager* manager = MMOUIManager::Of(this)) manager->OpenUIByName(MMOUINames::UIHelp);
    });
    BindBtn(mBtnExit.get(), engine::BindAlive(this, &MMOUIMain::Exit));
}

void MMOUIMain::OnOpen() {
    MMOUIPop::OnOpen();
    if (mTaskPart) mTaskPart->Init();
    if (mSkinPart) mSkinPart->Init();
    UpdateUserInfo();
    // Both parts are loaded whichever one is shown, and each only after its Init.
    if (mTaskPart) mTaskPart->LoadData();
    if (mSkinPart) mSkinPart->LoadData();
}

void MMOUIMain::ShowPart(int pPartIndex) {
    if (mTaskPart) mTaskPart->Show(pPartIndex == 0);
    if (mSkinPart) mSkinPart->Show(pPartIndex == 1);
}

void MMOUIMain::UpdateUserInfo() {
    if (mTxtPlayerID) {
        auto login = MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>();
        // Until there is login data, the label shows a placeholder text instead of the prefix and
        // ID.
        mTxtPlayerID->SetText(login ? MMOLangText::Get(PlayerIDPrefixKey) + login->PlayerID()
                                    : MMOLangText::Get(PlayerIDPlaceholderKey));
    }
    auto data = MMOUserData::Instance();
    if (mTxtUsername) mTxtUsername->SetText(data->Username());
    // 1 turns on the male mark and 0 the female one; with any other value both are off.
    if (mGobMale) mGobMale->SetActive(data->Sex() == 1);
    if (mGobFemale) mGobFemale->SetActive(data->Sex() == 0);
}

void MMOUIMain::RefreshTask() {
    if (mTaskPart) mTaskPart->LoadData();
}

void MMOUIMain::RefreshSkin() {
    if (mSkinPart) mSkinPart->LoadData();
}

void MMOUIMain::OpenDaily() {
    // The part is held by its list interface, so a cast is needed to reach the daily task. With
    // another kind of list, or none, nothing happens.
    if (auto* tasks = dynamic_cast<MMOTaskList*>(mTaskPart.get())) tasks->OpenDaily();
}

void MMOUIMain::Exit() {
    PopOut();
    // A hub opened without this callback simply pops out.
    if (DelExit) DelExit();
}
