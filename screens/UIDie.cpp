/*
 * Fills in the failed level and starts two delayed steps, the native ad first and the retry button
 * later. Both remember the opening they belong to and stop if it is over. Skip depends on a
 * rewarded ad's callback, while retry asks for an interstitial and goes on at once; either way the
 * form closes before MapManager changes the level.
 */
#include "screens/UIDie.h"

#include <string>

#include "combat/MapManager.h"
#include "data/LanguageTool.h"
#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"
#include "screens/UIFindChild.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIDie) {}

void UIDie::Binding() {
    GameObject* root = gameObject();
    mTxtLevel = UIFindChild::Find<Text>(root, "Txt_Level");
    mBtnSkip = UIFindChild::Find<Button>(root, "Btn_Skip");
    mBtnRetry = UIFindChild::Find<Button>(root, "Btn_Retry");
    mNativeArea = UIFindChild::Find<RectTransform>(root, "Native_Area");
}

void UIDie::ListenerAdd() {
    BindBtn(mBtnSkip.get(), [this] { OnSkipLvClick(); });
    BindBtn(mBtnRetry.get(), [this] { OnNextClick(); });
}

void UIDie::ListenerRemove() {
    for (Button* b : {mBtnSkip.get(), mBtnRetry.get()})
        if (b) b->onClick.RemoveAllListeners();
    // The timers are not cancelled; raising the number is what disarms them. A step started with 0
    // finds 1 after the close and returns, even if the screen is open again by then.
    ++mOpening;
    SDKUtilityTool::ShowNative(false, mNativeArea.get(), nullptr, std::string(NativePlacement));
}

void UIDie::SetData() {
    SDKUtilityTool::RewardAdBtnLogEvent(ORXRVPositionName::Get_Skip);
    const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    if (Text* t = mTxtLevel.get())
        t->SetText(LanguageTool::GetLanguageValue(LevelFormatKey) + std::string(LevelSeparator) +
                   std::to_string(record.CurSelectLv));
    const int opening = mOpening;
    Timer::Creator(NativeDelay, engine::BindAlive(this, [opening](UIDie& form) {
        // The screen closed (or closed and opened again) before the delay ran out: no ad for it.
        if (form.mOpening != opening || !form.gameObject()->activeInHierarchy()) return;
        // Readiness is asked after the delay. The request goes out either way and carries the
        // answer, but the counter rises only when it is true.
        const bool ready = SDKUtilityTool::IsCanShowNative();
        if (ready) ++form.nativeRequests;
        SDKUtilityTool::ShowNative(ready, form.mNativeArea.get(), nullptr, std::string(NativePlacement));
    }));
    // Hidden at each SetData, because an earlier opening may have left the button active.
    if (Button* b = mBtnRetry.get()) b->gameObject()->SetActive(false);
    Timer::Creator(RetryDelay, engine::BindAlive(this, [opening](UIDie& form) {
        if (form.mOpening != opening) return;
        if (Button* b = form.mBtnRetry.get()) b->gameObject()->SetActive(true);
    }));
}

void UIDie::OnSkipLvClick() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    ad->PlayRV(ORXRVPositionName::Get_Skip, engine::BindAlive(this, [](UIDie& form) {
        // The level is read when the ad calls back, not at the click: with level 7 selected,
        // Skip2Lv gets 8.
        const int level = UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv;
        form.CloseUIForm();
        MapManager::Skip2Lv(level + 1);
    }));
}

void UIDie::OnNextClick() {
    if (ADHelper* ad = ADHelper::Instance()) ad->PlayIV(ORXIVAdPositionName::IV_Fail, nullptr, IVType::IV1);
    CloseUIForm();
    MapManager::Next();
}
