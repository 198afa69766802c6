#pragma once
// Puts one shared mask panel behind the pop-up form being shown, tinted by the form's mask type, and
// raises the main camera's depth while a pop-up is up. It lives under the root canvas's scripts node,
// made on the first pop-up display.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "common/GameEnums.h"

class UIMaskMgr : public engine::Behaviour {
    ENGINE_TYPE(UIMaskMgr, engine::Behaviour)
public:
    // Name of the manager's object and of the mask panel under the root canvas.
    static constexpr std::string_view ObjectName = "_UIMaskMgr";
    static constexpr std::string_view MaskPanelName = "_UIMaskPanel";
    // Written after the type name when the scene has no main camera, the root canvas or the mask panel
    // is missing.
    static constexpr std::string_view NoCameraText = ": no main camera, the mask leaves camera depths alone";
    static constexpr std::string_view NoCanvasText = ": no UI root canvas tagged ";
    static constexpr std::string_view NoMaskPanelText = ": no mask panel named ";
    // Added to the camera's depth by every SetMaskWindow.
    static constexpr float DepthStep = 100.0f;

    // The mask manager, made (and set up at once) on first use or after it was destroyed.
    static UIMaskMgr* GetInstance();

    // Puts the mask behind `goDisplarUIForms` with the tint of `lucenyType` and raises the camera depth.
    void SetMaskWindow(engine::GameObject* goDisplarUIForms, UIFormLucenyType lucenyType);
    // Removes the mask and restores the camera depth it found when it was made.
    void CancelMaskWindow();

    engine::GameObject* MaskPanel() const { return _GoMaskPanel.get(); }
    engine::Camera* UICamera() const { return _UICamera.get(); }
    float OriginalUICameralDepth() const { return _OriginalUICameralDepth; }

    void Awake() override;

private:
    static inline engine::Ref<UIMaskMgr> _Instance;

    engine::Ref<engine::GameObject> _GoCanvasRoot;
    engine::Ref<engine::Transform> _TraUIScriptsNode;
    engine::Ref<engine::GameObject> _GoTopPanel;
    engine::Ref<engine::GameObject> _GoMaskPanel;
    engine::Ref<engine::Camera> _UICamera;
    float _OriginalUICameralDepth = 0.0f;
};
