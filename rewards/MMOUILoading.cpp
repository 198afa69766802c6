/*
 * Runs the loading bar as two tweens with a pause between them. OnOpen fills it to a random target
 * and ends in OnInitOver, which reports through DelInitOver or, without network, shows a message
 * and waits for NotifyInitOver. A later call to FinishRest fills the remainder and ends in
 * OnLoadOver, which reports through DelLoadOver and closes the form. Both tweens are kept in
 * mProgressTween, so starting one replaces the other.
 */
#include "rewards/MMOUILoading.h"

#include <algorithm>
#include <charconv>

#include "common/TextFormat.h"
#include "engine/core/BindAlive.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUILoading) {
    t.Field("mGobFirstSign", &MMOUILoading::mGobFirstSign);
    t.Field("mTxtProgress", &MMOUILoading::mTxtProgress);
    t.Field("mImgProgress", &MMOUILoading::mImgProgress);
}

std::string MMOUILoading::FormatProgress(float pFill) {
    // A fill of 0.956 becomes 95.6 and is printed without decimals as "96%"; fills outside 0..1
    // are held at 0% or 100%.
    const float percent = std::clamp(pFill * 100.0f, 0.0f, 100.0f);
    char number[16];
    auto [end, error] = std::to_chars(number, number + sizeof number, percent, std::chars_format::fixed, 0);
    if (error != std::errc()) return std::string(ProgressTextFormat);
    // std::to_chars writes no terminating zero, so the length is taken from the returned end
    // pointer.
    return text::Fill(ProgressTextFormat, {std::string_view(number, static_cast<size_t>(end - number))});
}

void MMOUILoading::OnInit() {
    MMOUIBase::OnInit();
    if (mGobFirstSign) mTxtFirstSign = mGobFirstSign->GetComponentInChildren<engine::Text>(true);
    // The bar shows its progress as a fill; template files cannot name an image's type, so it is set here.
    if (mImgProgress) mImgProgress->SetType(engine::ImageType::Filled);
}

void MMOUILoading::OnOpen() {
    MMOUIBase::OnOpen();
    const bool firstLaunch = !MMOUserData::Instance()->HasFirstLoaded();
    if (mGobFirstSign) mGobFirstSign->SetActive(firstLaunch);
    if (!mImgProgress) {
        // There is no bar to run the tween on, so its completion step is called directly and the
        // start-up can go on.
        engine::Log::Error("MMOUILoading: no progress bar; reporting init over at once");
        OnInitOver();
        return;
    }
    mImgProgress->SetFillAmount(0.0f);
    const float target = MMOUtils::RandomRange(MinTarget, MaxTarget);
    // A tween left from an earlier opening would go on writing to the same bar.
    mProgressTween.Kill();
    mProgressTween =
        engine::Tweens::FillAmount(mImgProgress.get(), target, firstLaunch ? FirstFillDuration : FillDuration)
            .OnUpdate(engine::BindAlive(this, &MMOUILoading::UpdateText))
            .OnComplete(engine::BindAlive(this, &MMOUILoading::OnInitOver));
}

void MMOUILoading::UpdateText() {
    if (mTxtProgress && mImgProgress) mTxtProgress->SetText(FormatProgress(mImgProgress->fillAmount()));
}

void MMOUILoading::OnInitOver() {
    if (engine::Platform::Get().Reachability() != engine::NetworkReachability::NotReachable) {
        if (DelInitOver) DelInitOver();
        return;
    }
    // The first-launch sign doubles as the no-network message, so it is switched on here even on
    // later launches, where OnOpen hid it.
    if (mGobFirstSign) mGobFirstSign->SetActive(true);
    if (mTxtFirstSign) mTxtFirstSign->SetText(std::string(NoNetworkText));
    mIsWaitingNetwork = true;
}

void MMOUILoading::NotifyInitOver() {
    if (!IsOpened() || !mIsWaitingNetwork) return;
    // Cleared before the callback, so a repeated notification does not report init over twice for
    // one wait.
    mIsWaitingNetwork = false;
    if (mGobFirstSign) mGobFirstSign->SetActive(false);
    if (DelInitOver) DelInitOver();
}

void MMOUILoading::FinishRest() {
    if (mProgressTween) {
        // The callbacks are detached before the kill, so a first fill that is cut short can no
        // longer report init over while the bar is being finished.
        mProgressTween.OnUpdate(nullptr).OnComplete(nullptr);
        mProgressTween.Kill();
    }
    if (!mImgProgress) {
        OnLoadOver();
        return;
    }
    mProgressTween = engine::Tweens::FillAmount(mImgProgress.get(), 1.0f, FinishDuration)
                         .OnUpdate(engine::BindAlive(this, &MMOUILoading::UpdateText))
                         .OnComplete(engine::BindAlive(this, &MMOUILoading::OnLoadOver));
}

void MMOUILoading::OnLoadOver() {
    // The callback runs before Close, while the form has not yet been closed from here.
    if (DelLoadOver) DelLoadOver();
    Close();
}
