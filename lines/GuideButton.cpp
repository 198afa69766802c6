/*
 * Start hooks Callback to the button, and the first click unhooks it before doing anything else.
 * Further clicks are therefore ignored until Init runs again.
 */
#include "lines/GuideButton.h"

#include "common/EventUtil.h"

ENGINE_REGISTER_TYPE(GuideButton) {
    t.Field("btn", &GuideButton::btn);
    t.Field("uiEventID", &GuideButton::uiEventID);
    t.Field("gameEventID", &GuideButton::gameEventID);
    t.Field("onTriggerAction", &GuideButton::onTriggerAction);
    t.Operation("SendEvent", &GuideButton::SendEvent);
}

void GuideButton::Init() {
    if (engine::Button* button = btn.get()) button->onClick.AddListener(this, &GuideButton::Callback);
}

void GuideButton::Callback() {
    if (engine::Button* button = btn.get()) button->onClick.RemoveListener(this, &GuideButton::Callback);
    // The scene event runs before the messages, so its effects are already in place when listeners
    // hear of the step.
    onTriggerAction.Invoke();
    SendEvent();
}

void GuideButton::SendEvent() {
    if (uiEventID != UIEventID::None) EventUtil::SendMessage(uiEventID);
    if (gameEventID != GameEventID::None) EventUtil::SendMessage(gameEventID);
}
