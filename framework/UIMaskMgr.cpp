/*
 * Keeps a list of the pop-ups that want the mask and moves the single panel behind the newest.
 * Awake looks up the canvas, panel and camera and records the camera's depth once. SetMaskWindow
 * puts a pop-up at the end of the list; CancelMaskWindow removes it, then either hands the mask to
 * the last one left or takes it away. Any lookup may have failed, so later steps test their
 * references and skip what is missing.
 */
#include "framework/UIMaskMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/NodeHelp.h"
#include "framework/SysDefine.h"

using engine::Color;

ENGINE_REGISTER_TYPE(UIMaskMgr) {}

UIMaskMgr* UIMaskMgr::GetInstance() {
    UIMaskMgr* manager = _Instance.get();
    if (!manager || manager->IsDestroying() || manager->gameObject()->IsDestroying()) {
        engine::GameObject* host = engine::GameObject::Create(std::string(ObjectName));
        manager = host->AddComponent<UIMaskMgr>();
        _Instance = engine::Ref<UIMaskMgr>(manager);
    }
    return manager;
}

void UIMaskMgr::Awake() {
    _GoCanvasRoot = engine::GameObject::FindWithTag(SysDefine::SYS_TAG_CANVAS);
    if (!_GoCanvasRoot) {
        engine::Log::Format(engine::LogLevel::Error, StaticType().name, NoCanvasText,
                            SysDefine::SYS_TAG_CANVAS);
    } else {
        _TraUIScriptsNode =
            NodeHelp::FindTheChildNode(_GoCanvasRoot.get(), SysDefine::SYS_SCRIPTMANAGER_NODE);
        NodeHelp::AddChildNodeToParentNode(_TraUIScriptsNode.get(), transform());
        _GoTopPanel = _GoCanvasRoot;
        if (engine::Transform* mask = NodeHelp::FindTheChildNode(_GoCanvasRoot.get(), MaskPanelName))
            _GoMaskPanel = mask->gameObject();
        else
            engine::Log::Format(engine::LogLevel::Error, StaticType().name, NoMaskPanelText, MaskPanelName);
    }
    _UICamera = engine::Camera::main();
    if (!_UICamera)
        engine::Log::Format(engine::LogLevel::Error, StaticType().name, NoCameraText);
    else
        _OriginalUICameralDepth = _UICamera->depth();
}

void UIMaskMgr::PlaceMask(engine::GameObject* form, UIFormLucenyType lucenyType) {
    // The order matters, as each call moves its node after its siblings. Where mask and form share
    // a parent, the form, moved last, ends just after the mask and is drawn over it, while the
    // mask covers the rest.
    if (_GoTopPanel) _GoTopPanel->transform()->SetAsLastSibling();
    if (engine::GameObject* mask = _GoMaskPanel.get()) {
        auto tint = [mask](Color c) {
            mask->SetActive(true);
            if (auto* image = mask->GetComponent<engine::Image>()) image->SetColor(c);
        };
        // Three types switch the panel on and differ in colour and opacity: Lucency has alpha 0,
        // Translucence 50/255 (about 0.2) and ImPenetrable 200/255 (about 0.78). Pentrate switches
        // the panel off.
        switch (lucenyType) {
            case UIFormLucenyType::Lucency:
                tint(Color(1.0f, 1.0f, 1.0f, 0.0f));
                break;
            case UIFormLucenyType::Translucence:
                tint(Color(220.0f / 255.0f, 220.0f / 255.0f, 220.0f / 255.0f, 50.0f / 255.0f));
                break;
            case UIFormLucenyType::ImPenetrable:
                tint(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 200.0f / 255.0f));
                break;
            case UIFormLucenyType::Pentrate:
                if (mask->activeSelf()) mask->SetActive(false);
                break;
            default:
                break;
        }
        mask->transform()->SetAsLastSibling();
    }
    if (form) form->transform()->SetAsLastSibling();
}

void UIMaskMgr::SetMaskWindow(engine::GameObject* goDisplarUIForms, UIFormLucenyType lucenyType) {
    if (goDisplarUIForms) {
        // Forgetting the form first keeps it to a single entry, moved to the newest place: showing
        // A, B and then A again gives B, A.
        Forget(goDisplarUIForms);
        mHolders.push_back({engine::Ref<engine::GameObject>(goDisplarUIForms), lucenyType});
    }
    PlaceMask(goDisplarUIForms, lucenyType);
    // The steps add up and are undone together: from depth 0, two calls give 200; cancelling one
    // pop-up leaves 200, and the depth returns to 0 when the last holder goes.
    if (engine::Camera* camera = _UICamera.get()) camera->SetDepth(camera->depth() + DepthStep);
}

// Hidden forms are dropped even if they never called CancelMaskWindow, so whatever remains last in
// mHolders is a live, active form.
void UIMaskMgr::Forget(const engine::GameObject* form) {
    std::erase_if(mHolders, [form](const Holder& h) {
        const engine::GameObject* go = h.form.get();
        return !go || go == form || go->IsDestroying() || !go->activeInHierarchy();
    });
}

void UIMaskMgr::CancelMaskWindow(engine::GameObject* goHiddenUIForm) {
    if (goHiddenUIForm)
        Forget(goHiddenUIForm);
    else
        mHolders.clear();
    // Another pop-up still up keeps the mask behind it: the mask is shared by every shown pop-up.
    if (!mHolders.empty()) {
        const Holder& top = mHolders.back();
        PlaceMask(top.form.get(), top.lucenyType);
        return;
    }
    if (_GoTopPanel) _GoTopPanel->transform()->SetAsFirstSibling();
    if (engine::GameObject* mask = _GoMaskPanel.get(); mask && mask->activeSelf()) mask->SetActive(false);
    if (engine::Camera* camera = _UICamera.get()) camera->SetDepth(_OriginalUICameralDepth);
}
