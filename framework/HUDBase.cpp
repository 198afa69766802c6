/*
 * Ties a marker to a world target and keeps its local position on the projected point. Init stores
 * the target, canvas and camera, places the marker at once and then calls OnInit; later Refresh
 * calls move it. mHasInit lets OnRelease run at most once after an Init, from Destroy or from
 * OnDestroy, whichever comes first.
 */
#include "framework/HUDBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE(HUDBase) {}

void HUDBase::Awake() {
    mRectTrans = dynamic_cast<engine::RectTransform*>(transform());
    if (!mRectTrans) {
        engine::Log::Error(std::string(NoRectText) + name());
        return;
    }
    OnCreated();
}

void HUDBase::OnDestroy() {
    if (mHasInit) OnRelease();
}

void HUDBase::Init(engine::Transform* pTargetTrans, engine::Canvas* pRootCanvas, engine::Camera* pCamera, float pHOffset) {
    if (!pTargetTrans) {
        engine::Log::Error(NoTargetText);
        return;
    }
    mTargetTrans = pTargetTrans;
    mRootCanvas = pRootCanvas;
    mCamera = pCamera;
    mHOffset = pHOffset;
    mHasInit = true;
    Refresh();
    OnInit();
}

void HUDBase::Refresh() {
    engine::Transform* target = mTargetTrans.get();
    engine::Camera* camera = mCamera.get();
    // Nothing here turns the object on again; HUDComponent::ShowHUD does that before it calls
    // Init.
    if (!target || !camera) {
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position() + engine::Vector3::up() * mHOffset);
    engine::Canvas* canvas = mRootCanvas.get();
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    engine::Vector2 local;
    if (rect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y},
                                                                                 canvas->worldCamera(), local))
        transform()->SetLocalPosition({local.x, local.y, 0});
}

void HUDBase::Destroy() {
    if (!mHasInit) return;
    // Cleared before the hook, so a Destroy made from inside OnRelease returns at once.
    mHasInit = false;
    OnRelease();
    ResetTarget(nullptr);
}
