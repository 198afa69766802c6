#pragma once
// Puts one shared mask panel behind the pop-up form being shown, tinted by the form's mask type, and
// raises the main camera's depth while a pop-up is up. It lives under the root canvas's scripts node,
// made on the first pop-up display.
#include <string_view>
#include <vector>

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
    // `goHiddenUIForm` no longer needs the mask: while another pop-up shown with the mask is up, the mask
    // goes behind the latest of them; otherwise it is removed and the camera depth it found when it was
    // made comes back. Without a form, every pop-up lets the mask go.
    void CancelMaskWindow(engine::GameObject* goHiddenUIForm = nullptr);

    engine::GameObject* MaskPanel() const { return _GoMaskPanel.get(); }
    engine::Camera* UICamera() const { return _UICamera.get(); }
    float OriginalUICameralDepth() const { return _OriginalUICameralDepth; }

    void Awake() override;

private:
    struct Holder {
        engine::Ref<engine::GameObject> form;
        UIFormLucenyType lucenyType;
    };
    // Tints and places the mask behind `form` (raised to the top of its layer).
    void PlaceMask(engine::GameObject* form, UIFormLucenyType lucenyType);
    // Drops `form`, and every holder that is gone or hidden, from the holders.
    void Forget(const engine::GameObject* form);

    static inline engine::Ref<UIMaskMgr> _Instance;
    // The shown pop-ups the mask was put behind, oldest first.
    std::vector<Holder> mHolders;

    engine::Ref<engine::GameObject> _GoCanvasRoot;
    engine::Ref<engine::Transform> _TraUIScriptsNode;
    engine::Ref<engine::GameObject> _GoTopPanel;
    engine::Ref<engine::GameObject> _GoMaskPanel;
    engine::Ref<engine::Camera> _UICamera;
    float _OriginalUICameralDepth = 0.0f;
};
