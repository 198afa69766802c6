/*
 * Looks up the sprite once in Awake and lets a looping tween do the blinking. Without a sprite,
 * Blink hides HideObj at once.
 */
#include "lines/TriggerBlink.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

using namespace engine;

ENGINE_REGISTER_TYPE(TriggerBlink) {
    t.Field("HideObj", &TriggerBlink::HideObj);
    t.Operation("Blink", &TriggerBlink::Blink);
}

void TriggerBlink::Awake() { sprite = GetComponent<SpriteRenderer>(); }

void TriggerBlink::Blink() {
    SpriteRenderer* s = sprite.get();
    // The callback captures this copy instead of the component, so it does not need the component
    // to outlive the tween.
    Ref<GameObject> hide = HideObj;
    if (!s) {
        if (GameObject* go = hide.get()) go->SetActive(false);
        return;
    }
    Tweens::Fade(s, 0.8f, 0.25f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([hide] {
        if (GameObject* go = hide.get()) go->SetActive(false);
    });
}
