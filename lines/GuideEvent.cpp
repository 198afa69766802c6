/*
 * Start hooks up to two events to one callback, which runs the scene event and then drops both
 * subscriptions, so whichever event comes first ends the wait for the other too.
 */
#include "lines/GuideEvent.h"

#include "common/EventUtil.h"

ENGINE_REGISTER_TYPE(GuideEvent) {
    t.Field("uiEventID", &GuideEvent::uiEventID);
    t.Field("gameEventID", &GuideEvent::gameEventID);
    t.Field("onTriggerAction", &GuideEvent::onTriggerAction);
}

void GuideEvent::Start() {
    if (uiEventID != UIEventID::None) EventUtil::AddListener(uiEventID, this, &GuideEvent::GuideCallBack);
    if (gameEventID != GameEventID::None) EventUtil::AddListener(gameEventID, this, &GuideEvent::GuideCallBack);
}

// The payload is ignored: the event's arrival is what counts.
void GuideEvent::GuideCallBack(const std::any& /*arg*/) {
    onTriggerAction.Invoke();
    Unsubscribe();
}

void GuideEvent::Unsubscribe() {
    if (uiEventID != UIEventID::None) EventUtil::RemoveListener(uiEventID, this, &GuideEvent::GuideCallBack);
    if (gameEventID != GameEventID::None)
        EventUtil::RemoveListener(gameEventID, this, &GuideEvent::GuideCallBack);
}
