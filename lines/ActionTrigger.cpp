/*
 * Contacts pass the armed state and then the tag and moment before they reach Trigger, which is
 * also a registered operation and skips those tests when called directly. EndDrag arms the zone
 * and each firing disarms it, so without isLoop a contact fires it once per arming. Listening
 * starts in Awake and ends in OnDestroy.
 */
#include "lines/ActionTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "framework/Utilities.h"

using namespace engine;

ENGINE_REGISTER_TYPE(ActionTrigger) {
    t.Field("isDisregardTag", &ActionTrigger::isDisregardTag);
    t.Field("triggerConfig", &ActionTrigger::triggerConfig);
    t.Field("particle", &ActionTrigger::particle);
    t.Field("SoundName", &ActionTrigger::SoundName);
    t.Field("isLoop", &ActionTrigger::isLoop);
    t.Operation("Trigger", &ActionTrigger::Trigger);
}

void ActionTrigger::Awake() {
    mIsTrigger = false;
    EventUtil::AddListener(GameEventID::EndDrag, this, &ActionTrigger::OnEndDraw);
}

void ActionTrigger::OnDestroy() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &ActionTrigger::OnEndDraw); }

void ActionTrigger::OnEndDraw(const std::any&) { mIsTrigger = true; }

void ActionTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!mIsTrigger && !isLoop) return;
    // Skips the moment as well as the tag: such a zone fires on entering even when triggerType is
    // Exit. The exit handler has no such shortcut.
    if (isDisregardTag) {
        Trigger();
        return;
    }
    if (triggerConfig.triggerType == TriggerType::Enter && other && other->tag() == EnumName(triggerConfig.targetTag))
        Trigger();
}

void ActionTrigger::OnTriggerExit2D(Collider2D* other) {
    if (!mIsTrigger && !isLoop) return;
    if (triggerConfig.triggerType == TriggerType::Exit && other && other->tag() == EnumName(triggerConfig.targetTag))
        Trigger();
}

void ActionTrigger::Trigger() {
    Log::Format(LogLevel::Info, FiredPrefix, name());
    ++firedCount;
    // Cleared before the event runs, so a contact raised from inside it finds the zone disarmed
    // unless isLoop is set.
    mIsTrigger = false;
    if (SoundName != TriggerSoundName::None && GameController::Instance())
        AudioManager::PlayAudioEffectMusic(EnumName(SoundName));
    if (GameObject* fx = particle.get()) {
        GameObject* parent = gameObject()->parent();
        GameObject* grand = parent ? parent->parent() : nullptr;
        if (GameObject* copy = Instantiate(fx)) {
            copy->transform()->SetPosition(transform()->position());
            // The copy hangs two levels up, or at the scene root without such a parent, and keeps
            // the world position just set.
            copy->transform()->SetParent(grand ? grand->transform() : nullptr, true);
            Utilities::PlayParticle(copy->GetComponent<ParticleSystem>());
        }
    }
    triggerConfig.onTriggerAction.Invoke();
    // Done after the event, so zones below that the event armed end up disarmed too.
    for (ActionTrigger* zone : GetComponentsInChildren<ActionTrigger>()) zone->mIsTrigger = false;
}

void ActionTrigger::DestroyObject(GameObject* target) {
    if (target) Object::Destroy(target);
}
