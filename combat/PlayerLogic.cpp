/*
 * Handles the player's aiming, casting and health. Dragging turns the body for yaw and Root for
 * pitch, and AimPoint derives the target of a cast from the facing at that moment. A cast lowers
 * isSkillAnimOver, starts the animation and the timed spawns, and ends in PlayAnimOverRest, which
 * fires DelSkillOver; MapManager waits for that before it walks the player on. Blend casts go
 * through ReleaseNewSkill and the config table, while ReleaseSkill uses templates named after a
 * SkillType.
 */
#include "combat/PlayerLogic.h"

#include <algorithm>

#include "combat/BlendSkillConfig.h"
#include "combat/BlendSkill_Judgement.h"
#include "combat/CombatConst.h"
#include "combat/CombatRandom.h"
#include "combat/MapManager.h"
#include "combat/NewSkillBase.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "framework/SettingUtilty.h"
#include "framework/Timer.h"
#include "framework/Utilities.h"
#include "sdk/SDKUtilityTool.h"

using engine::Vector3;

ENGINE_REGISTER_TYPE(PlayerLogic) {
    t.Field("Root", &PlayerLogic::Root);
    t.Field("mAnimator", &PlayerLogic::mAnimator);
    t.Field("mousespeedHor", &PlayerLogic::mousespeedHor);
    t.Field("mousespeedVer", &PlayerLogic::mousespeedVer);
    t.Field("minMouseX", &PlayerLogic::minMouseX);
    t.Field("maxMouseX", &PlayerLogic::maxMouseX);
    t.Field("minMouseY", &PlayerLogic::minMouseY);
    t.Field("maxMouseY", &PlayerLogic::maxMouseY);
    t.Field("dragFactor", &PlayerLogic::dragFactor);
    t.Field("CenterPos", &PlayerLogic::CenterPos);
    t.Field("LeftHand", &PlayerLogic::LeftHand);
    t.Field("RightHand", &PlayerLogic::RightHand);
    t.Field("skillReleaseFX", &PlayerLogic::skillReleaseFX);
    // The cast methods pass this name to Invoke as a string, so the two must stay the same.
    t.Operation("PlayAnimOverRest", &PlayerLogic::PlayAnimOverRest);
}

// Each pair is listed from both sides (1 has 6, 6 has 1), so a lookup may start from either
// element. No element lists itself.
void PlayerLogic::FillPartners() {
    if (mPartnersFilled) return;
    mPartnersFilled = true;
    blendPartners = {{1, {2, 3, 6}}, {2, {1, 4, 6}}, {3, {1, 4, 5}}, {4, {2, 3, 5}}, {5, {3, 4, 6}}, {6, {1, 2, 5}}};
}

void PlayerLogic::Start() {
    FillPartners();
    AddListener();
}

void PlayerLogic::Init() {
    FillPartners();
    AddListener();
}

void PlayerLogic::OnDestroy() { RemoveListener(); }

// Start and Init both come here, in whichever order; the flag keeps the drag handlers from being
// added twice.
void PlayerLogic::AddListener() {
    if (mListening) return;
    mListening = true;
    EventUtil::AddListener(GameEventID::StartDrag, this, &PlayerLogic::OnStartDrag);
    EventUtil::AddListener(GameEventID::EndDrag, this, &PlayerLogic::OnEndDrag);
}

void PlayerLogic::RemoveListener() {
    mListening = false;
    EventUtil::RemoveListener(GameEventID::StartDrag, this, &PlayerLogic::OnStartDrag);
    EventUtil::RemoveListener(GameEventID::EndDrag, this, &PlayerLogic::OnEndDrag);
}

void PlayerLogic::Update() {
    // The flag is lowered here because ReleaseSkillMagic_1 and ReleaseSkillMagic_2 leave that to
    // their caller; otherwise the map could walk on in mid-cast.
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) {
        isSkillAnimOver = false;
        ReleaseSkillMagic_1(static_cast<int>(SkillType::Wind), static_cast<int>(SkillType::Fire));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        isSkillAnimOver = false;
        ReleaseSkillMagic_2(static_cast<int>(SkillType::Windultra));
    }
    if (isDragging) SetDir();
}

std::vector<int> PlayerLogic::GetMatchingSkillType(int key) const {
    auto it = blendPartners.find(key);
    return it == blendPartners.end() ? std::vector<int>{} : it->second;
}

void PlayerLogic::SetHandMagicShow(bool isLeft, int skillType) {
    if (HandMagicShow* hand = (isLeft ? LeftHand : RightHand).get()) hand->ShowMagic(skillType);
}

// The smaller number becomes the tens digit, so the order of the hands does not matter: (6, 2) and
// (2, 6) both give 26. This holds for element numbers below 10.
int PlayerLogic::GetBlendMagic(int m1, int m2) { return std::max(m1, m2) + 10 * std::min(m1, m2); }

void PlayerLogic::SetDamage() {
    SettingUtilty::Shake(ShakeStrengthType::medium);
    playerHp -= 1;
    if (playerHp <= 0)
        if (MapManager* map = MapManager::Instance()) map->Faill();
}

// Sets the centre of the aiming limits: zero pitch and the point's yaw. A null point keeps the old
// yaw centre. MapManager calls this at load and at the start of a walk.
void PlayerLogic::SetDefault(engine::Transform* pos) {
    rootBaseAngles = Vector3::zero();
    if (engine::Transform* r = Root.get()) engine::Tweens::LocalRotate(r, Vector3::zero(), 0.5f);
    if (pos) bodyBaseAngles = pos->localEulerAngles();
}

// Gives a far point rather than a direction, because NewSkillBase::Init looks at it; the player's
// own transform stands in when CenterPos is unset.
engine::Vector3 PlayerLogic::AimPoint() const {
    engine::Transform* c = CenterPos.get();
    if (!c) return transform()->position() + transform()->forward() * 1000.0f;
    return c->position() + c->forward() * 1000.0f;
}

void PlayerLogic::ReleaseNewSkill(int type_Left, int type_Right) {
    isSkillAnimOver = false;
    PlayUISkillRelease(true);
    AudioManager::PlayAudioEffectMusic(CombatConst::ReleaseSkillSound);
    ShowBlendMagic(GetBlendMagic(type_Left, type_Right));
    // Scheduled even if ShowBlendMagic found no row, so the cast still ends and a waiting
    // MapManager is released.
    Invoke("PlayAnimOverRest", CastTime);
}

void PlayerLogic::ShowBlendMagic(int blend) {
    const auto type = static_cast<BlendSkillType>(blend);
    GameController* gc = GameController::Instance();
    auto* table = gc ? dynamic_cast<BlendSkillConfig*>(gc->BlendSkillConfigData()) : nullptr;
    BlendSkillInfo row;
    if (!table || !table->GetSkillInfoBySkillType(type, row)) {
        const std::string name = engine::EnumName(type);
        engine::Log::Error(std::string(CombatConst::NoBlendRowText) + (name.empty() ? std::to_string(blend) : name));
        return;
    }
    SDKUtilityTool::Magic_UsedLogEvent(type);
    SetAnimTrigger(engine::EnumName(row.ReleaseActionType));
    // The three listed blends fire as a jet attached to the player; any other blend with a table
    // row is a judgement.
    switch (type) {
        case BlendSkillType::Fire_Wind:
        case BlendSkillType::Rock_Water:
        case BlendSkillType::Ice_Water: JetSkill(row); break;
        default: JudgementSkill(row); break;
    }
}

namespace {
void PlayReleaseAudio(const BlendSkillInfo& row) {
    if (engine::AudioClip* clip = row.ReleaseAudio.get()) AudioManager::PlayAudioEffectMusic(clip->name());
}
}  // namespace

// After d seconds the release effect shrinks, the hand magic is hidden and the skill is spawned.
// The lambda copies SkillInfo and spawn because the caller's row is a local that is gone by then.
// Without a template the sound still plays, but nothing is spawned.
void PlayerLogic::ReleaseBlendAfter(const BlendSkillInfo& SkillInfo, float d, BlendSpawn spawn) {
    Utilities::SetByTime(
        d, engine::BindAlive(this, [](PlayerLogic& p) { p.PlayUISkillRelease(false); }), this);
    if (HandMagicShow* h = LeftHand.get()) h->SetCurMagicActive(false, d);
    if (HandMagicShow* h = RightHand.get()) h->SetCurMagicActive(false, d);
    Utilities::SetByTime(
        d,
        engine::BindAlive(this,
                          [SkillInfo, spawn](PlayerLogic& p) {
                              PlayReleaseAudio(SkillInfo);
                              engine::GameObject* templ = SkillInfo.skillTemplate.get();
                              if (!templ) {
                                  engine::Log::Error(std::string(CombatConst::NoSkillTemplateText) +
                                                     engine::EnumName(SkillInfo.skillType));
                                  return;
                              }
                              spawn(p, *templ, SkillInfo);
                          }),
        this);
}

void PlayerLogic::JudgementSkill(const BlendSkillInfo& SkillInfo) {
    ReleaseBlendAfter(SkillInfo, 2.0f, [](PlayerLogic& p, engine::GameObject& templ, const BlendSkillInfo& info) {
        engine::GameObject* copy = engine::Instantiate(&templ, MapManager::SkillRootOrNull());
        copy->transform()->SetPosition(p.transform()->position() + Vector3::forward());
        MapManager* map = MapManager::Instance();
        static const std::vector<engine::Ref<EnemyBase>> kNone;
        // Read when the skill spawns, two seconds after the call, so it is the group current at
        // that time; with no map it is empty.
        const auto& group = map ? map->GetCurEnemys() : kNone;
        if (auto* judgement = copy->GetComponent<BlendSkill_Judgement>())
            judgement->Init(std::string(CombatConst::EnemyTag), p.AimPoint(), info.damage, group);
        else if (auto* skill = copy->GetComponent<NewSkillBase>())
            skill->Init(std::string(CombatConst::EnemyTag), p.AimPoint(), info.damage);
    });
}

void PlayerLogic::JetSkill(const BlendSkillInfo& SkillInfo) {
    ReleaseBlendAfter(SkillInfo, 1.0f, [](PlayerLogic& p, engine::GameObject& templ, const BlendSkillInfo& info) {
        // As a child of CenterPos the jet moves with that point, unlike a judgement, which sits
        // under the skill root.
        engine::Transform* parent = p.CenterPos.get() ? p.CenterPos.get() : p.transform();
        engine::GameObject* copy = engine::Instantiate(&templ, parent);
        copy->transform()->SetLocalPosition(Vector3::zero());
        if (auto* skill = copy->GetComponent<NewSkillBase>())
            skill->Init(std::string(CombatConst::EnemyTag), p.AimPoint(), info.damage);
    });
}

void PlayerLogic::PlayUISkillRelease(bool isActive) {
    engine::Transform* fx = skillReleaseFX.get();
    if (!fx) return;
    if (isActive) {
        fx->SetLocalScale(Vector3::zero());
        engine::Tweens::Scale(fx, 1.0f, 0.5f);
    } else {
        engine::Tweens::Scale(fx, 0.0f, 0.5f);
    }
}

// Ends a cast. The animator's object is eased back to its rest pose because root motion may have
// shifted it. DelSkillOver runs while isSkillAnimOver is still false, and since a listener might
// destroy the player, the flag is written only if the ref still holds.
void PlayerLogic::PlayAnimOverRest() {
    if (engine::Animator* a = mAnimator.get()) {
        engine::Transform* t = a->transform();
        engine::Tweens::LocalMove(t, Vector3::zero(), 0.5f);
        engine::Tweens::LocalRotate(t, Vector3::zero(), 0.5f);
        engine::Tweens::Scale(t, 1.0f, 0.5f);
    }
    engine::Ref<PlayerLogic> self(this);
    DelSkillOver.Invoke();
    if (self) isSkillAnimOver = true;
}

// Records mouse and angles once, so SetDir can work from the total movement and clamping errors do
// not build up from frame to frame.
void PlayerLogic::OnStartDrag(const std::any& /*obj*/) {
    const Vector3 mouse = engine::Input::mousePosition();
    dragStartMouse = {mouse.x, mouse.y};
    dragStartBodyAngles = transform()->eulerAngles();
    dragStartRootAngles = Root.get() ? Root->localEulerAngles() : Vector3::zero();
    isDragging = true;
}

void PlayerLogic::OnEndDrag(const std::any& /*obj*/) { isDragging = false; }

void PlayerLogic::SetDir() {
    const Vector3 mouse = engine::Input::mousePosition();
    // For example, 100 pixels to the right with mousespeedHor 0.5 and dragFactor 0.4 add 20
    // degrees to the starting yaw.
    const float yaw = dragStartBodyAngles.y + (mouse.x - dragStartMouse.x) * mousespeedHor * dragFactor;
    // The difference is taken the other way round here, so with positive factors a growing mouse.y
    // lowers the pitch.
    const float pitch = dragStartRootAngles.x + dragFactor * ((dragStartMouse.y - mouse.y) * mousespeedVer);
    curYaw = ClampMouseX(yaw);
    curPitch = ClampMouseY(pitch);
    transform()->SetEulerAngles({0, curYaw, 0});
    if (engine::Transform* r = Root.get()) r->SetLocalEulerAngles({curPitch, 0, 0});
}

// With base 350 and limits 320..380, a value of 5 becomes 365 and passes, while 60 becomes 420 and
// is cut to 380. The result may lie outside [0, 360); lo must not exceed hi.
float PlayerLogic::ClampAround(float value, float base, float lo, float hi) {
    // The angle is taken within half a turn of the limits' centre, so a drag that crosses 0/360 stays
    // continuous whatever the centre (the engine reports angles in [0, 360)).
    float v = value;
    while (v - base > 180.0f) v -= 360.0f;
    while (v - base <= -180.0f) v += 360.0f;
    return std::clamp(v, lo, hi);
}

float PlayerLogic::ClampMouseX(float value) const {
    return ClampAround(value, bodyBaseAngles.y, bodyBaseAngles.y + minMouseX, bodyBaseAngles.y + maxMouseX);
}

float PlayerLogic::ClampMouseY(float value) const {
    return ClampAround(value, rootBaseAngles.x, rootBaseAngles.x + minMouseY, rootBaseAngles.x + maxMouseY);
}

// Folds an angle from [0, 360) into [-180, 180): 30 stays 30, 190 becomes -170 and 180 becomes
// -180.
float PlayerLogic::IsPosNum(float x) { return x - 180.0f < 0 ? x - 180.0f + 180.0f : x - 180.0f - 180.0f; }

// Folds the angle only if it or a limit is negative: 350 within -30..30 becomes -10, but within
// 0..90 it stays 350 and is cut to 90.
float PlayerLogic::ClampAngle(float angle, float min, float max) {
    if (angle < 0 || min < 0 || max < 0) angle = IsPosNum(angle);
    return std::clamp(angle, min, max);
}

void PlayerLogic::SetAnimTrigger(const std::string& str) {
    if (engine::Animator* a = mAnimator.get()) a->SetTrigger(str);
}

void PlayerLogic::SetAnimRandomFloat(const std::string& str, float random) {
    if (engine::Animator* a = mAnimator.get()) a->SetFloat(str, random);
}

engine::GameObject* PlayerLogic::LoadSkillTemplate(int type) {
    const std::string path =
        Utilities::FormatText(CombatConst::SkillTemplateFormat, engine::EnumName(static_cast<SkillType>(type)));
    auto* templ = engine::Resources::Load<engine::GameObject>(path);
    if (!templ || !templ->GetComponent<SkillBase>()) {
        engine::Log::Error(std::string(CombatConst::NoSkillTemplateText) + path);
        return nullptr;
    }
    return templ;
}

void PlayerLogic::SkillInit(SkillBase* skill) {
    if (skill) skill->Init(std::string(CombatConst::EnemyTag), AimPoint(), 10);
}

void PlayerLogic::PlayAnimMagic_1() {
    if (engine::Animator* a = mAnimator.get()) {
        a->SetApplyRootMotion(true);
        a->SetFloat(CombatConst::Magic1Float, 0);
        a->SetTrigger(CombatConst::Magic1Trigger);
    }
    Invoke("PlayAnimOverRest", 2.3f);
}

void PlayerLogic::PlayAnimMagic_2() {
    if (engine::Animator* a = mAnimator.get()) {
        a->SetApplyRootMotion(false);
        a->SetFloat(CombatConst::Magic2Float, static_cast<float>(CombatRandom::Range(0, 3)));
        a->SetTrigger(CombatConst::Magic2Trigger);
    }
    Invoke("PlayAnimOverRest", 4.0f);
}

// Both skills appear in the hands at once but are started later, left after 0.25 s and right after
// 0.5 s, each with the aim of that moment. A missing template or hand leaves its skill null, and
// SkillInit ignores it.
void PlayerLogic::ReleaseSkillMagic_1(int type_Left, int type_Right) {
    engine::GameObject* lt = LoadSkillTemplate(type_Left);
    engine::GameObject* rt = LoadSkillTemplate(type_Right);
    auto place = [](engine::GameObject* templ, HandMagicShow* hand) -> SkillBase* {
        if (!templ || !hand) return nullptr;
        engine::GameObject* copy = engine::Instantiate(templ, hand->transform());
        copy->transform()->SetLocalPosition(Vector3::zero());
        return copy->GetComponent<SkillBase>();
    };
    leftSkill = place(lt, LeftHand.get());
    rightSkill = place(rt, RightHand.get());
    PlayAnimMagic_1();
    Timer::Creator(
        0.25f, engine::BindAlive(this, [](PlayerLogic& p) { p.SkillInit(p.leftSkill.get()); }), this);
    Timer::Creator(
        0.5f, engine::BindAlive(this, [](PlayerLogic& p) { p.SkillInit(p.rightSkill.get()); }), this);
}

void PlayerLogic::ReleaseSkillMagic_2(int type) {
    // The animation starts before the template is looked up, so a missing template still ends the
    // cast after 4 seconds.
    PlayAnimMagic_2();
    engine::GameObject* templ = LoadSkillTemplate(type);
    if (!templ) return;
    engine::GameObject* copy = nullptr;
    if (type >= 10 && type <= 15) {
        copy = engine::Instantiate(templ, CenterPos.get() ? CenterPos.get() : transform());
        copy->transform()->SetLocalPosition(Vector3::zero());
    } else {
        copy = engine::Instantiate(templ, MapManager::SkillRootOrNull());
        copy->transform()->SetPosition(transform()->position() + Vector3::forward());
    }
    ultraSkill = copy->GetComponent<SkillBase>();
    SkillInit(ultraSkill.get());
}

// Equal hands give one skill numbered element + 10: 3 and 3 cast 13, which ReleaseSkillMagic_2
// attaches to the player, while 6 and 6 cast 16, which goes under the skill root. Different
// elements cast one skill per hand.
void PlayerLogic::ReleaseSkill(int type_Left, int type_Right) {
    isSkillAnimOver = false;
    if (type_Left == type_Right) ReleaseSkillMagic_2(type_Left + 10);
    else ReleaseSkillMagic_1(type_Left, type_Right);
}
