/*
 * Two views of one balance are kept apart here: the counter text, which lags, and the popped
 * difference, which comes at once. SetData takes UserInfo::Key() as the baseline in mShownCoin,
 * and each Coin event compares the current balance with it. The popped amount therefore comes from
 * the stored balance; the number in the event only decides whether icons fly. Binding has to run
 * before ListenerAdd and SetData, which use the nodes it finds.
 */
#include "screens/UITopInfo.h"

#include <string>

#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/RectTransform.h"
#include "common/EventUtil.h"
#include "lines/PairItemActive.h"
#include "framework/LoadAssetTool.h"
#include "framework/NodeHelp.h"
#include "framework/SoundName.h"
#include "framework/UIManager.h"
#include "framework/Utilities.h"
#include "sdk/SDKUtilityTool.h"

ENGINE_REGISTER_TYPE(UITopInfo) {
    t.Field("mAddColor", &UITopInfo::mAddColor);
    t.Field("mReduceColor", &UITopInfo::mReduceColor);
}

namespace {

// A missing child is logged and gives an empty ref, so users of the ref test it first. A child
// that is there but lacks the component T is not logged here.
template <typename T>
engine::Ref<T> Find(const engine::GameObject* root, std::string_view name) {
    engine::Transform* node = NodeHelp::FindTheChildNode(root, name);
    if (!node) {
        engine::Log::Format(engine::LogLevel::Error, UITopInfo::MissingChildText, name);
        return {};
    }
    if constexpr (std::is_same_v<T, engine::Transform>)
        return engine::Ref<T>(node);
    else if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Ref<T>(node->gameObject());
    else
        return engine::Ref<T>(node->gameObject()->GetComponent<T>());
}

engine::Vector3 WorldOf(const engine::Ref<engine::Transform>& node) {
    return node ? node->position() : engine::Vector3();
}

}  // namespace

UITopInfo::UITopInfo() { CurrentUIType().UIForms_Type = UIFormType::Fixed; }

void UITopInfo::Binding() {
    const engine::GameObject* root = gameObject();
    mCoinIcon = Find<engine::Transform>(root, CoinIconName);
    mOutcoinIcon = Find<engine::Transform>(root, OutcoinIconName);
    mTxtCoin = Find<engine::Text>(root, CoinTextName);
    mBtnAddCoin = Find<engine::Button>(root, AddCoinButtonName);
    mTxtChange = Find<engine::Text>(root, ChangeTextName);
    mFlyStart = Find<engine::Transform>(root, FlyStartName);
    mMMOPair = engine::Ref<PairItemActive>(gameObject()->GetComponent<PairItemActive>());
}

void UITopInfo::ListenerAdd() {
    EventUtil::AddListener(UIEventID::Coin, this, &UITopInfo::OnCoinChange);
    EventUtil::AddListener(UIEventID::ChangeOutcoin, this, &UITopInfo::OnChageOutcoin);
    if (engine::Button* button = mBtnAddCoin.get()) BindBtn(button, [this] { OnAddKeyClick(); });
}

void UITopInfo::ListenerRemove() {
    EventUtil::RemoveListener(UIEventID::Coin, this, &UITopInfo::OnCoinChange);
    EventUtil::RemoveListener(UIEventID::ChangeOutcoin, this, &UITopInfo::OnChageOutcoin);
    if (engine::Button* button = mBtnAddCoin.get()) button->onClick.RemoveAllListeners();
}

void UITopInfo::SetData() {
    if (engine::Text* text = mTxtCoin.get()) {
        // The popped text starts from the counter's anchored position, so this has to be set
        // before the first PopCoinChange.
        if (engine::RectTransform* rt = text->rectTransform()) mPopOrigin = rt->anchoredPosition();
        text->SetText(Utilities::NumForShort(UserInfo::Key()));
    }
    mShownCoin = UserInfo::Key();
    SetMMOState();
}

void UITopInfo::SetMMOState() {
    const bool accessible = SDKUtilityTool::MMO_IsAccessible();
    if (PairItemActive* pair = mMMOPair.get()) pair->SetPairActive(accessible);
}

void UITopInfo::OnCoinChange(const std::any& arg) {
    int delta = 0;
    // A payload that is not an int leaves delta at 0: no icons fly, but the counter and the popped
    // text are still updated below. A loss takes the same path.
    if (const int* value = std::any_cast<int>(&arg)) delta = *value;
    if (delta > 0) {
        if (SDKUtilityTool::MMO_IsAccessible())
            ShowOutcoinGetAnim(delta);
        else
            ShowCoinGetAnim(delta);
    }
    ShowCoinValueAnim(CoinValueDelay);
}

void UITopInfo::OnChageOutcoin(const std::any& /*arg*/) { SetMMOState(); }

// The coin bar shows no native ad, so its animations remove none (the one on screen is another form's).
void UITopInfo::ShowCoinGetAnim(int count, std::function<void()> callback) {
    LoadAssetTool::ShowMoneyGetAnim(WorldOf(mFlyStart), WorldOf(mCoinIcon), UIManager::GetInstance()->TraPopUp(),
                                    std::move(callback), count);
}

void UITopInfo::ShowOutcoinGetAnim(int count, std::function<void()> callback) {
    LoadAssetTool::ShowOutcoinGetAnim(WorldOf(mFlyStart), WorldOf(mOutcoinIcon),
                                      UIManager::GetInstance()->TraPopUp(), std::move(callback), count);
}

void UITopInfo::ShowCoinValueAnim(float showTime) {
    const int coinsNow = UserInfo::Key();
    engine::Ref<engine::Text> text = mTxtCoin;
    // This tween moves nothing and serves as a timer. Its end reads the balance again, so when 100
    // becomes 130 and then 150 within the delay, both ends write 150.
    engine::Tween::Float(0, 1, showTime, [](float) {})
        .SetTarget(this)
        .OnComplete([text] {
            if (engine::Text* t = text.get()) t->SetText(Utilities::NumForShort(UserInfo::Key()));
        });
    // Needs the old mShownCoin, so it comes before the next line. Moving the baseline at once, not
    // after the delay, makes 100, 130, 150 pop +30 and then +20 instead of +50.
    PopCoinChange(coinsNow - mShownCoin);
    mShownCoin = coinsNow;
    PlayAudio(SoundName::CoinGetSound);
}

void UITopInfo::PopCoinChange(int pChangedNum) {
    engine::Text* text = mTxtChange.get();
    if (!text) return;
    // to_string brings its own minus sign: -30 gives "-30", 30 gives "+30", and 0 gives "+0" in
    // mReduceColor.
    text->SetText(pChangedNum < 0 ? std::to_string(pChangedNum)
                                  : std::string(GainPrefix) + std::to_string(pChangedNum));
    engine::Color color = pChangedNum > 0 ? mAddColor : mReduceColor;
    color.a = 0;
    text->SetColor(color);
    engine::RectTransform* rt = text->rectTransform();
    if (!rt) return;
    rt->SetAnchoredPosition(mPopOrigin);
    // Earlier runs are stopped first, or a change within the 1.4 s of a pop would leave two
    // animations driving the same text.
    engine::Tween::Kill(rt);
    mMoveSequence.Kill(false);
    mMoveSequence = engine::Sequence::Create();
    mMoveSequence.Append(engine::Tweens::AnchorPosY(rt, -70.0f, 0.3f).SetEase(engine::Ease::OutBounce))
        .AppendInterval(0.8f)
        .Append(engine::Tweens::AnchorPosY(rt, 0.0f, 0.3f).SetEase(engine::Ease::InBounce))
        .SetTarget(rt);
    engine::Tween::Kill(text);
    mFadeSequence.Kill(false);
    mFadeSequence = engine::Sequence::Create();
    // Same 0.3 + 0.8 + 0.3 s as the move, so the text has faded out just before the counter lands
    // at 1.5 s.
    mFadeSequence.Append(engine::Tweens::Fade(text, 1.0f, 0.3f))
        .AppendInterval(0.8f)
        .Append(engine::Tweens::Fade(text, 0.0f, 0.3f))
        .SetTarget(text);
}
