/*
 * Links a button's click to a scale animation chosen by clcikType. Awake looks up the Button on
 * the same object, and the enable and disable hooks attach and detach the listener; without a
 * Button they do nothing.
 */
#include "screens/ButtonClickAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(ButtonClickAnim) {
    t.Field("clcikType", &ButtonClickAnim::clcikType);
    t.Operation("OnClcik", &ButtonClickAnim::OnClcik);
    t.Operation("Jelly", &ButtonClickAnim::Jelly);
}

void ButtonClickAnim::Awake() { mButton = engine::Ref<engine::Button>(GetComponent<engine::Button>()); }

void ButtonClickAnim::OnEnable() {
    if (engine::Button* button = mButton.get()) button->onClick.AddListener(this, &ButtonClickAnim::OnClcik);
}

void ButtonClickAnim::OnDisable() {
    if (engine::Button* button = mButton.get()) button->onClick.RemoveListener(this, &ButtonClickAnim::OnClcik);
}

void ButtonClickAnim::OnClcik() {
    // Runs for each type, so even None stops tweens on this transform.
    engine::Tween::Kill(static_cast<const engine::Object*>(transform()));
    if (clcikType == BtnClcikType::Jelly) Jelly();
}

void ButtonClickAnim::Jelly() {
    engine::Transform* node = transform();
    // An interrupted squash can leave the scale off 1, and the new punch would then start from
    // there.
    node->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Tweens::PunchScale(node, engine::Vector3(-0.2f, -0.2f, 0), 0.4f, 12, 0.5f);
}
