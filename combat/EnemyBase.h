#pragma once
// An enemy: a four-state machine (idle, move, attack, die) that runs while it has a target and has not
// been hit; walks to its target on the navigation mesh, attacks it in a timed attack whose end damages
// the player; the first counted skill hit leads, by the element's or blend's reaction, to its death.
#include <memory>

#include "combat/BlendSkillInfo.h"
#include "common/BlendSkillType.h"
#include "combat/EnemyAnimConstType.h"
#include "combat/EnemyStateID.h"
#include "combat/RagdollTool.h"
#include "common/SkillType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

class FSMSystem;

class EnemyBase : public engine::Behaviour {
    ENGINE_TYPE(EnemyBase, engine::Behaviour)
public:
    EnemyBase();
    ~EnemyBase() override;

    float atkRange = 1;
    float atkCoolDown = 2;
    engine::Action<EnemyBase*> DelDieCallback;

    engine::Transform* Target() const { return target.get(); }
    void SetTargetField(engine::Transform* t) { target = t; }
    bool IsCanAttack() const { return isCanAttack; }
    bool IsHit() const { return isHit; }
    bool IsUnlocked() const { return isUnlocked; }
    engine::NavMeshAgent* Agent() const { return agent.get(); }
    engine::Animator* GetAnimator() const { return animator.get(); }
    RagdollTool* Ragdoll() const { return ragdoll.get(); }
    FSMSystem* Fsm() const { return fsm.get(); }
    // The current state of the machine (IDLE before it has one).
    EnemyStateID CurrentState() const;

    void Init();
    void Binding();
    void SetData();
    void SetTarget(engine::Transform* player);
    void ChangeState(EnemyStateID stateID);
    void SetAnimTrigger(EnemyAnimConstType triggerType);
    void SetAnimRandomFloat(EnemyAnimConstType triggerType, float random);
    bool IsMissingTarget() const;
    bool IsAttackRange() const;
    bool Move2Target();
    void StopNav();
    // Gives a halted agent its speed back and puts it on the mesh where it stands (MOVE's entry).
    void RearmNav();
    void SetAtkTime();
    void ResetAtk();
    void TakeDamage();
    void SetRagdollState(bool isOn);
    void SetSkinGray(bool isGray);
    void DieHideAnim();
    void DieScale();
    void AddListener() {}
    void RemoveListener() {}

    // Hits (every counted hit kills).
    void SetBlendSkillDamage(BlendSkillType skillType, int damage);
    void GetSkillDamage(SkillType skillType, int damage);
    static engine::GameObject* LoadImpactFx(SkillType type);

    void Awake() override;
    void Update() override;

private:
    friend class EnemyDieState;
    bool Gate() const;
    // The reactions' parts.
    void ImpactEffect(engine::GameObject* templ, bool underEnemy, engine::Vector3 offset, bool growIn,
                      engine::Ref<engine::GameObject>* copyOut);
    void Rise(float h);
    void Spin();
    void PushDie(engine::Vector3 force);
    void DieAfter(float seconds, engine::Ref<engine::GameObject> shrink);
    void ElementReaction(SkillType type);
    void BlendReaction(const BlendSkillInfo& info);

    engine::Ref<engine::Transform> target;
    bool isUnlocked = false;
    engine::Ref<RagdollTool> ragdoll;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<FSMSystem> fsm;
    bool isCanAttack = true;
    bool isHit = false;
    bool mDied = false;
    float mAgentSpeed = 3.5f;  // the template's speed, given back when MOVE re-arms the agent
};
