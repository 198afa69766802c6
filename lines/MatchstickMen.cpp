/*
 * Listens for GameWin and FailTrigger from Awake to OnDestroy and logs a pose text when the
 * message's label occurs in the figure's own tag string. FailFadeAnim is separate from those
 * messages and runs only when called.
 */
#include "lines/MatchstickMen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/HelpPlayer.h"

using namespace engine;

ENGINE_REGISTER_TYPE(MatchstickMen) {
    t.Field("WinStringTag", &MatchstickMen::WinStringTag);
    t.Field("FailStringTag", &MatchstickMen::FailStringTag);
    t.Operation("FailFadeAnim", &MatchstickMen::FailFadeAnim);
}

namespace {
// Checking the type first avoids the exception any_cast would throw. The empty result for other
// payloads is contained in any string, so such a message matches every figure.
std::string TextOf(const std::any& arg) {
    return arg.type() == typeid(std::string) ? std::any_cast<std::string>(arg) : std::string();
}
}  // namespace

void MatchstickMen::Awake() {
    EventUtil::AddListener(GameEventID::GameWin, this, &MatchstickMen::OnGameWin);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &MatchstickMen::OnFailTrigger);
}

void MatchstickMen::OnDestroy() {
    EventUtil::RemoveListener(GameEventID::GameWin, this, &MatchstickMen::OnGameWin);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &MatchstickMen::OnFailTrigger);
}

void MatchstickMen::OnGameWin(const std::any& arg) {
    // This is a substring test, so one figure can answer to several labels: a tag of "left,right"
    // matches "left" and "right".
    if (WinStringTag.find(TextOf(arg)) != std::string::npos) Log::Info(HelpPlayer::WinPoseText);
}

void MatchstickMen::OnFailTrigger(const std::any& arg) {
    const std::string label = TextOf(arg);
    if (FailStringTag.find(label) != std::string::npos) Log::Format(LogLevel::Info, HelpPlayer::DiePoseText, label);
}

void MatchstickMen::FailFadeAnim() {
    SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    // The callback holds a Ref instead of a raw pointer, so it can tell whether the object still
    // exists when the fade ends.
    Ref<GameObject> self(gameObject());
    // Eight runs of 0.3 seconds take 2.4 seconds, and the even count brings the alpha back to
    // where it began before the object is hidden.
    Tweens::Fade(sprite, 0.25f, 0.3f).SetLoops(8, LoopType::Yoyo).OnComplete([self] {
        if (GameObject* go = self.get()) go->SetActive(false);
    });
}
