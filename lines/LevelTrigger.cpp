/*
 * Turns 2D trigger contacts into win or fail messages. A contact counts only after an EndDrag
 * message has armed the zone, and only if it has the configured moment and target tag; it then
 * reaches Trigger, which picks the outcome by LvTriggerType. Win and an accepted Fail clear
 * isTrigger before sending, so further contacts do nothing until the next EndDrag.
 */
#include "lines/LevelTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/LinesConst.h"
#include "sdk/SDKUtilityTool.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LevelTrigger) {
    t.Field("TriggerConfig", &LevelTrigger::mTriggerConfig);
    t.Field("LvTriggerType", &LevelTrigger::LvTriggerType);
    t.Field("triggerStringTag", &LevelTrigger::triggerStringTag);
    t.Operation("Trigger", &LevelTrigger::Trigger);
}

void LevelTrigger::Awake() {
    // The field starts out true, so without this line a contact before the first finished line
    // would fire.
    isTrigger = false;
    EventUtil::AddListener(GameEventID::EndDrag, this, &LevelTrigger::OnEndDraw);
}

void LevelTrigger::OnDestroy() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &LevelTrigger::OnEndDraw); }

void LevelTrigger::OnEndDraw(const std::any&) { isTrigger = true; }

void LevelTrigger::OnTriggerEnter2D(Collider2D* other) { Contact(other, TriggerType::Enter); }
void LevelTrigger::OnTriggerExit2D(Collider2D* other) { Contact(other, TriggerType::Exit); }

void LevelTrigger::Contact(Collider2D* other, TriggerType moment) {
    if (!isTrigger || mTriggerConfig.triggerType != moment || !other) return;
    if (other->tag() != EnumName(mTriggerConfig.targetTag)) return;
    Trigger();
}

// Does not look at isTrigger, so calling this operation directly reports even while the zone is
// unarmed.
void LevelTrigger::Trigger() {
    if (LvTriggerType == LevelTriggerType::Fail)
        Fail();
    else
        Win();
}

void LevelTrigger::Win() {
    Log::Info(WinText);
    isTrigger = false;
    EventUtil::SendMessage(GameEventID::WinTrigger, std::any(triggerStringTag));
}

void LevelTrigger::Fail() {
    // Returning here leaves isTrigger set, so a later contact asks the switch again.
    if (mTriggerConfig.targetTag == TagType::Line && !SDKUtilityTool::GetBoolByOnline(ORXParamKey::LineIsTrigger))
        return;
    Log::Format(LogLevel::Info, FailText, GetPath(transform()));
    isTrigger = false;
    EventUtil::SendMessage(GameEventID::FailTrigger, std::any(triggerStringTag));
}

// Climbs to the root by recursion: an object C under B under A gives A/B/C, and a null transform
// gives an empty path.
std::string LevelTrigger::GetPath(const Transform* t) {
    if (!t) return std::string();
    const GameObject* go = t->gameObject();
    if (!go->parent()) return go->name();
    return GetPath(go->parent()->transform()) + std::string(LinesConst::PathSeparator) + go->name();
}
