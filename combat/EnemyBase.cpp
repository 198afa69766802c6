/*
 * Runs an enemy from its set-up to its death. Binding caches the components and SetData builds a
 * fresh state machine, which Update then drives while there is a target and no hit has landed. The
 * states call back into the small helpers here for range, navigation, animation and the attack
 * cooldown. A hit that passes Gate parks the machine in IDLE, sets isHit so that Update stops
 * driving it, and plays a reaction picked from a table row. The reaction then leads to DIE, at
 * once or through a timer.
 */
#include "combat/EnemyBase.h"

#include "combat/BlendSkillConfig.h"
#include "combat/CombatConst.h"
#include "combat/EnemyAttackState.h"
#include "combat/EnemyDieState.h"
#include "combat/EnemyIdleState.h"
#include "combat/EnemyMoveState.h"
#include "combat/MapManager.h"
#include "combat/PlayerLogic.h"
#include "combat/RagdollTool.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/FSMSystem.h"
#include "framework/GameController.h"
#include "framework/SettingUtilty.h"
#include "framework/Timer.h"
#include "framework/Utilities.h"

using engine::Vector3;

// Invoke finds its method by a text name, so ResetAtk and DieScale must stay registered under the
// very names passed to Invoke below.
ENGINE_REGISTER_TYPE(EnemyBase) {
    t.Field("atkRange", &EnemyBase::atkRange);
    t.Field("atkCoolDown", &EnemyBase::atkCoolDown);
    t.Operation("ResetAtk", &EnemyBase::ResetAtk);
    t.Operation("DieScale", &EnemyBase::DieScale);
}

// Defined here and not in the header because the unique_ptr needs the full FSMSystem class to
// destroy it, and the header only declares its name.
EnemyBase::EnemyBase() = default;
EnemyBase::~EnemyBase() = default;

EnemyStateID EnemyBase::CurrentState() const {
    if (!fsm) return EnemyStateID::IDLE;
    return fsm->CurrentStateID().As<EnemyStateID>().value_or(EnemyStateID::IDLE);
}

void EnemyBase::Awake() {
    Binding();
    SetData();
}

void EnemyBase::Init() {
    Binding();
    SetData();
}

void EnemyBase::Binding() {
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponentInChildren<engine::Animator>(true);
    ragdoll = GetComponent<RagdollTool>();
    if (engine::NavMeshAgent* a = agent.get()) mAgentSpeed = a->speed();
}

void EnemyBase::SetData() {
    // Ragdoll off comes first, as it also enables the agent and the animator that the states work
    // with.
    SetRagdollState(false);
    isHit = false;
    fsm = std::make_unique<FSMSystem>(gameObject());
    fsm->AddState(EnemyStateID::IDLE, std::make_shared<EnemyIdleState>(fsm.get(), this));
    fsm->AddState(EnemyStateID::MOVE, std::make_shared<EnemyMoveState>(fsm.get(), this));
    fsm->AddState(EnemyStateID::ATTACK, std::make_shared<EnemyAttackState>(fsm.get(), this));
    fsm->AddState(EnemyStateID::DIE, std::make_shared<EnemyDieState>(fsm.get(), this));
    // The entry of the starting state is run by hand, since no ChangeState leads into it.
    if (FSMState* s = fsm->CurrentState()) s->OnEnter();
}

// Only the per-frame checks stop after a hit or without a target. ChangeState still works then,
// which is how a delayed death gets through.
void EnemyBase::Update() {
    if (!IsMissingTarget() && !isHit && fsm) fsm->Update();
}

// Unlocks the enemy as well: until this is called Gate turns hits away, even with a target put in
// by SetTargetField.
void EnemyBase::SetTarget(engine::Transform* player) {
    isUnlocked = true;
    target = player;
}

void EnemyBase::ChangeState(EnemyStateID stateID) {
    if (fsm) fsm->ChangeState(stateID);
}

void EnemyBase::SetAnimTrigger(EnemyAnimConstType triggerType) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(engine::EnumName(triggerType));
}

void EnemyBase::SetAnimRandomFloat(EnemyAnimConstType triggerType, float random) {
    if (engine::Animator* a = animator.get()) a->SetFloat(engine::EnumName(triggerType), random);
}

bool EnemyBase::IsMissingTarget() const { return !target; }

// The limit itself counts as in range: with atkRange 1, a distance of exactly 1 passes. Without a
// target the answer is false.
bool EnemyBase::IsAttackRange() const {
    engine::Transform* t = target.get();
    return t && Vector3::Distance(transform()->position(), t->position()) <= atkRange;
}

// False means no target, no agent or a refused destination, and EnemyMoveState falls back to IDLE
// on it. The destination is a fixed point, so following a moving target takes repeated calls.
bool EnemyBase::Move2Target() {
    engine::Transform* t = target.get();
    engine::NavMeshAgent* a = agent.get();
    return t && a && a->SetDestination(t->position());
}

void EnemyBase::StopNav() {
    if (engine::NavMeshAgent* a = agent.get()) {
        a->SetSpeed(0);
        a->SetIsStopped(true);
    }
}

// Undoes StopNav, which zeroes the speed besides halting the agent; undoing just one of the two
// would leave the enemy standing. A missing or disabled agent is left alone.
void EnemyBase::RearmNav() {
    engine::NavMeshAgent* a = agent.get();
    if (!a || !a->isActiveAndEnabled()) return;
    a->SetSpeed(mAgentSpeed);
    a->SetIsStopped(false);
    if (!a->isOnNavMesh()) a->Warp(transform()->position());
}

// Bars attacks until ResetAtk runs atkCoolDown seconds later; IDLE and MOVE read the flag through
// IsCanAttack.
void EnemyBase::SetAtkTime() {
    isCanAttack = false;
    Invoke("ResetAtk", atkCoolDown);
}

void EnemyBase::ResetAtk() { isCanAttack = true; }

void EnemyBase::TakeDamage() {
    engine::Transform* t = target.get();
    if (!t) return;
    if (auto* player = t->GetComponent<PlayerLogic>()) player->SetDamage();
}

// Agent and animator are on exactly when the ragdoll is off: left running, they would keep writing
// the position and the bone poses that physics has to move.
void EnemyBase::SetRagdollState(bool isOn) {
    if (engine::NavMeshAgent* a = agent.get()) a->SetEnabled(!isOn);
    if (engine::Animator* an = animator.get()) an->SetEnabled(!isOn);
    if (RagdollTool* r = ragdoll.get()) r->SetRagdollState(isOn);
}

void EnemyBase::SetSkinGray(bool isGray) {
    if (RagdollTool* r = ragdoll.get()) r->SetSkinGrey(isGray);
}

// Waits 3 s, then DieScale shrinks the body for 1 s, so it is gone about 4 s after the death.
void EnemyBase::DieHideAnim() { Invoke("DieScale", 3.0f); }

void EnemyBase::DieScale() { engine::Tweens::Scale(transform(), 0.0f, 1.0f); }

// ---- hits ----

bool EnemyBase::Gate() const { return !isHit && isUnlocked && !IsMissingTarget(); }

engine::GameObject* EnemyBase::LoadImpactFx(SkillType type) {
    const std::string path = Utilities::FormatText(CombatConst::ImpactFxFormat, engine::EnumName(type));
    return engine::Resources::Load<engine::GameObject>(path);
}

// A copy under the enemy moves with it, while one under the skill root stays where the hit landed.
// copyOut hands the copy back so that DieAfter can shrink it later; it stays untouched when there
// is no template.
void EnemyBase::ImpactEffect(engine::GameObject* templ, bool underEnemy, Vector3 offset, bool growIn,
                             engine::Ref<engine::GameObject>* copyOut) {
    if (!templ) {
        // A missing effect only loses the picture: the reaction and the death go on.
        engine::Log::Warning(std::string(CombatConst::NoImpactFxText) + name());
        return;
    }
    engine::Transform* parent = underEnemy ? transform() : MapManager::SkillRootOrNull();
    engine::GameObject* copy = engine::Instantiate(templ, parent);
    // Set in world space after parenting, so the parent's own position doesn't shift the effect.
    copy->transform()->SetPosition(transform()->position() + offset);
    if (growIn) {
        copy->transform()->SetLocalScale(Vector3::zero());
        engine::Tweens::Scale(copy->transform(), 1.0f, 0.5f);
    }
    if (copyOut) *copyOut = copy;
}

// The lift takes 2 s, the same as dieAfter in the rows that use it, so DIE and its ragdoll take
// over as the enemy reaches the top.
void EnemyBase::Rise(float h) {
    engine::Tweens::MoveY(transform(), transform()->position().y + h, 2.0f);
}

void EnemyBase::Spin() {
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + Vector3{60, 0, 0});
    // Read back after the tilt so that the tween keeps it. Each loop adds 90 degrees in 0.1 s: 20
    // loops make 1800 degrees, five turns in 2 s.
    const Vector3 e = transform()->localEulerAngles();
    engine::Tweens::LocalRotate(transform(), {e.x, e.y + 90, 0}, 0.1f)
        .SetLoops(20, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

// DIE has to be entered before the push, because its entry is what turns the ragdoll on.
void EnemyBase::PushDie(Vector3 force) {
    ChangeState(EnemyStateID::DIE);
    if (RagdollTool* r = ragdoll.get()) r->AddFouce2Ragdoll(force);
}

// shrink may be empty, or its effect may be destroyed during the wait; then only the state
// changes.
void EnemyBase::DieAfter(float seconds, engine::Ref<engine::GameObject> shrink) {
    // Tied to this enemy: a reload that destroys it first leaves the step doing nothing.
    Timer::Creator(
        seconds,
        [this, shrink] {
            ChangeState(EnemyStateID::DIE);
            if (engine::GameObject* fx = shrink.get()) engine::Tweens::Scale(fx->transform(), 0.0f, 1.0f);
        },
        this);
}

namespace {
enum class Body { None, PushBack, PushUp, Grey, Rise3, Rise10Spin, GreyRise3 };
// One row of the reaction tables. ElementReaction reads every field but above. BlendReaction skips
// hit, agentOff and growIn, because SetBlendSkillDamage has already played t_Hit and turned the
// agent off for any blend.
struct Reaction {
    bool hit;           // t_Hit (single elements)
    bool agentOff;      // agent off at the hit (single elements)
    int fx;             // SkillType of the template, -1 none, -2 the blend row's effect
    bool underEnemy;
    bool above;         // one unit above the enemy
    bool growIn;
    Body body;
    float dieAfter;     // 0: at once
    bool shrink;
};
// Fireultra, for example, plays t_Hit, puts effect 10 under the skill root, turns the enemy grey,
// and 2 s later starts the death and shrinks the effect. Rows that lift the enemy also switch off
// the agent, which would otherwise hold it to the mesh.
Reaction ElementRow(SkillType t) {
    switch (t) {
        case SkillType::Fire: return {false, false, 0, false, false, false, Body::PushBack, 0, false};
        case SkillType::Lightning: return {false, false, 1, false, false, false, Body::PushBack, 0, false};
        case SkillType::Rock: return {true, false, 2, false, false, false, Body::Grey, 2, false};
        case SkillType::Ice: return {true, false, 3, false, false, false, Body::Grey, 2, false};
        case SkillType::Water: return {true, true, 4, true, false, false, Body::Rise3, 2, false};
        case SkillType::Wind: return {true, true, 5, true, false, true, Body::Rise3, 2, false};
        case SkillType::Fireultra: return {true, false, 10, false, false, false, Body::Grey, 2, true};
        case SkillType::Lightningultra: return {false, false, 11, false, false, false, Body::PushBack, 0, false};
        case SkillType::Rockultra: return {true, false, 2, false, false, false, Body::Grey, 2, false};
        case SkillType::Iceultra: return {true, true, 13, true, false, false, Body::Rise10Spin, 2, false};
        case SkillType::Waterultra: return {true, true, 14, true, false, false, Body::Rise3, 2, false};
        case SkillType::Windultra: return {true, true, 15, false, false, false, Body::Rise10Spin, 2, false};
        default: return {true, false, -1, false, false, false, Body::None, 1, false};  // TempImpact
    }
}
Reaction BlendRow(BlendSkillType b) {
    switch (b) {
        case BlendSkillType::Fire_Lightning: return {false, false, -2, true, false, false, Body::None, 0, false};
        case BlendSkillType::Fire_Rock:
        case BlendSkillType::Lightning_Ice:
        case BlendSkillType::Lightning_Wind: return {false, false, -2, false, true, false, Body::PushUp, 0, false};
        // The one blend that shows an element's effect instead of the one in its config row.
        case BlendSkillType::Water_Wind: return {false, false, 4, true, false, false, Body::GreyRise3, 2, false};
        default: return {false, false, -2, false, false, false, Body::Grey, 1, true};  // 16, 34, 35, 45
    }
}
}  // namespace

void EnemyBase::GetSkillDamage(SkillType skillType, int /*damage*/) {
    if (!Gate()) return;
    SettingUtilty::Shake(ShakeStrengthType::medium);
    // Comes before the reaction, so that an enemy caught in MOVE runs StopNav while its agent is
    // still enabled.
    ChangeState(EnemyStateID::IDLE);
    isHit = true;
    ElementReaction(skillType);
}

void EnemyBase::ElementReaction(SkillType type) {
    const Reaction r = ElementRow(type);
    if (r.agentOff)
        if (engine::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
    if (r.hit) SetAnimTrigger(EnemyAnimConstType::t_Hit);
    engine::Ref<engine::GameObject> fx;
    if (r.fx >= 0) ImpactEffect(LoadImpactFx(static_cast<SkillType>(r.fx)), r.underEnemy, {}, r.growIn, &fx);
    switch (r.body) {
        case Body::Grey: SetSkinGray(true); break;
        case Body::Rise3: Rise(3); break;
        case Body::Rise10Spin: Rise(10); Spin(); break;
        default: break;
    }
    // These rows die at once through PushDie, with a force of length 1 against the facing
    // direction; dieAfter isn't read for them.
    if (r.body == Body::PushBack) PushDie(-transform()->forward());
    else if (r.dieAfter <= 0) ChangeState(EnemyStateID::DIE);
    else DieAfter(r.dieAfter, r.shrink ? fx : engine::Ref<engine::GameObject>());
}

void EnemyBase::SetBlendSkillDamage(BlendSkillType skillType, int /*damage*/) {
    if (!Gate()) return;
    SettingUtilty::Shake(ShakeStrengthType::medium);
    ChangeState(EnemyStateID::IDLE);
    SetAnimTrigger(EnemyAnimConstType::t_Hit);
    isHit = true;
    if (engine::NavMeshAgent* a = agent.get()) a->SetEnabled(false);
    BlendSkillInfo info;
    GameController* gc = GameController::Instance();
    auto* table = gc ? dynamic_cast<BlendSkillConfig*>(gc->BlendSkillConfigData()) : nullptr;
    // The hit is already counted and Update no longer drives the machine, so without a config row
    // the enemy dies here instead of staying frozen.
    if (!table || !table->GetSkillInfoBySkillType(skillType, info)) {
        engine::Log::Error(std::string(CombatConst::NoBlendRowHitText) + engine::EnumName(skillType));
        ChangeState(EnemyStateID::DIE);
        return;
    }
    if (engine::AudioClip* clip = info.impactAudio.get()) AudioManager::PlayAudioEffectMusic(clip->name());
    BlendReaction(info);
}

void EnemyBase::BlendReaction(const BlendSkillInfo& info) {
    const Reaction r = BlendRow(info.skillType);
    // -2 takes the effect from the config row; any other number in a blend row is cast to a
    // SkillType and loaded by its name.
    engine::GameObject* templ = r.fx == -2 ? info.impactFX.get() : LoadImpactFx(static_cast<SkillType>(r.fx));
    engine::Ref<engine::GameObject> fx;
    ImpactEffect(templ, r.underEnemy, r.above ? Vector3::up() : Vector3::zero(), false, &fx);
    if (r.body == Body::Grey || r.body == Body::GreyRise3) SetSkinGray(true);
    if (r.body == Body::GreyRise3) Rise(3);
    if (r.body == Body::PushUp) PushDie(transform()->up() * 0.5f);
    else if (r.dieAfter <= 0) ChangeState(EnemyStateID::DIE);
    else DieAfter(r.dieAfter, r.shrink ? fx : engine::Ref<engine::GameObject>());
}
