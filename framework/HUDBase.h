#pragma once
// Base of a world-space HUD marker: follows a world object by projecting its position (plus a height
// offset) into the HUD canvas every refresh; hidden while it has no target or no camera.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class HUDBase : public engine::Behaviour {
    ENGINE_TYPE(HUDBase, engine::Behaviour)
public:
    static constexpr std::string_view NoRectText = "HUDBase: the marker has no rectangle: ";
    static constexpr std::string_view NoTargetText = "HUD: no target to follow";

    void Init(engine::Transform* pTargetTrans, engine::Canvas* pRootCanvas, engine::Camera* pCamera, float pHOffset);
    void Refresh();
    void Destroy();
    engine::Transform* TargetTrans() const { return mTargetTrans.get(); }
    bool HasTarget() const { return mTargetTrans.get() != nullptr; }
    bool HasInit() const { return mHasInit; }

    virtual void ResetTarget(engine::Transform* pTargetTrans) { mTargetTrans = pTargetTrans; }
    virtual void OnRelease() {}
    virtual void OnCreated() {}
    virtual void OnInit() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Ref<engine::RectTransform> mRectTrans;
    engine::Ref<engine::Transform> mTargetTrans;
    engine::Ref<engine::Canvas> mRootCanvas;
    engine::Ref<engine::Camera> mCamera;
    float mHOffset = 0;
    bool mHasInit = false;
};
