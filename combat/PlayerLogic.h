#pragma once
// The player of the combat mode: aims while the finger drags over the HUD, keeps the element partner
// table, shows picks on the hands, releases blends (and the two single-element shortcuts), reports the
// end of every cast and takes the enemies' hits.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "combat/BlendSkillInfo.h"
#include "common/BlendSkillType.h"
#include "combat/HandMagicShow.h"
#include "combat/SkillBase.h"
#include "common/SkillType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/ComponentSingleton.h"

class KeyValuesUpdate;

class PlayerLogic : public ComponentSingleton<PlayerLogic> {
    ENGINE_TYPE(PlayerLogic, engine::Behaviour)
public:
    static constexpr float CastTime = 5.0f;

    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Animator> mAnimator;
    float mousespeedHor = 5;
    float mousespeedVer = 2;
    float minMouseX = -45, maxMouseX = 45;
    float minMouseY = -45, maxMouseY = 45;
    engine::Vector3 rootBaseAngles;
    engine::Vector3 bodyBaseAngles;
    float curYaw = 0, curPitch = 0;
    float dragFactor = 0.03f;
    engine::Vector3 dragStartBodyAngles;
    engine::Vector3 dragStartRootAngles;
    engine::Vector2 dragStartMouse;
    bool isDragging = false;
    engine::Action<> DelSkillOver;
    std::map<int, std::vector<int>> blendPartners;
    engine::Ref<engine::Transform> CenterPos;
    engine::Ref<HandMagicShow> LeftHand, RightHand;
    engine::Ref<SkillBase> leftSkill, rightSkill, ultraSkill;
    engine::Ref<engine::Transform> skillReleaseFX;
    int playerHp = 1;

    bool IsSkillAnimOver() const { return isSkillAnimOver; }
    void SetIsSkillAnimOver(bool v) { isSkillAnimOver = v; }

    void ReleaseNewSkill(int type_Left, int type_Right);
    std::vector<int> GetMatchingSkillType(int key) const;
    void SetHandMagicShow(bool isLeft, int skillType);
    static int GetBlendMagic(int m1, int m2);
    void SetDamage();
    void SetDefault(engine::Transform* pos);
    void ShowBlendMagic(int blend);
    void JudgementSkill(const BlendSkillInfo& SkillInfo);
    void JetSkill(const BlendSkillInfo& SkillInfo);
    void PlayUISkillRelease(bool isActive);
    void PlayAnimOverRest();
    void OnStartDrag(const std::any& obj);
    void OnEndDrag(const std::any& obj);
    void SetDir();
    float ClampMouseX(float value) const;
    float ClampMouseY(float value) const;
    static float ClampAngle(float angle, float min, float max);
    static float IsPosNum(float x);
    void SetAnimTrigger(const std::string& str);
    void SetAnimRandomFloat(const std::string& str, float random);
    void AddListener();
    void RemoveListener();
    void Init();
    void Clear() { RemoveListener(); }
    void SetData() {}
    void Binding() {}
    void ReleaseSkill(int type_Left, int type_Right);
    void ReleaseSkillMagic_1(int type_Left, int type_Right);
    void ReleaseSkillMagic_2(int type);
    static engine::GameObject* LoadSkillTemplate(int type);
    void SkillInit(SkillBase* skill);
    void PlayAnimMagic_1();
    void PlayAnimMagic_2();
    // The aim point of every skill: 1000 units ahead of the casting point.
    engine::Vector3 AimPoint() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Makes the cast's copy once its release delay is over; the template is known to be set.
    using BlendSpawn = void (*)(PlayerLogic& self, engine::GameObject& templ, const BlendSkillInfo& info);
    // Shared release of a blend after d seconds: hides the release effect and the hands' picks, then
    // plays the release sound and hands a set template to spawn (a missing one is logged).
    void ReleaseBlendAfter(const BlendSkillInfo& SkillInfo, float d, BlendSpawn spawn);
    void FillPartners();
    static float ClampAround(float value, float base, float lo, float hi);
    bool isSkillAnimOver = false;
    bool mPartnersFilled = false;
    bool mListening = false;
};
