/*
 * Turns form names into kept instances and drives their hooks according to each form's show mode.
 * Init has to run first, since it fills the path table, the canvas and the layer nodes that
 * loading relies on. ShowUIForms finds or loads the form, then uses the show list, the stack, or
 * the show list with everything else hidden; CloseUIForms picks the way back from the same mode.
 * Closing leaves a form in _DicALLUIForms, so the next opening reuses the instance.
 */
#include "framework/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/ConfigManagerByJson.h"
#include "framework/JsonAnlysisException.h"
#include "framework/NodeHelp.h"
#include "framework/ResourcesMgr.h"
#include "framework/SysDefine.h"
#include "framework/Utilities.h"

using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(UIManager) {}

namespace {

using FormEntry = std::pair<std::string, engine::Ref<BaseUIForm>>;

auto FindEntry(std::vector<FormEntry>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const FormEntry& e) { return e.first == name; });
}
auto FindEntry(const std::vector<FormEntry>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const FormEntry& e) { return e.first == name; });
}
bool Contains(const std::vector<FormEntry>& list, std::string_view name) {
    return FindEntry(list, name) != list.end();
}
void Erase(std::vector<FormEntry>& list, std::string_view name) {
    if (auto it = FindEntry(list, name); it != list.end()) list.erase(it);
}
// The live forms of a list, taken before calling into them (a form's hooks may change the lists).
std::vector<engine::Ref<BaseUIForm>> Forms(const std::vector<FormEntry>& list) {
    std::vector<engine::Ref<BaseUIForm>> out;
    for (const auto& e : list) out.push_back(e.second);
    return out;
}

}  // namespace

// Tests IsDestroying as well as null, so a manager or host on its way out is replaced instead of
// handed back. A new manager has an empty path table and no canvas: until Init runs on it,
// ShowUIForms can load nothing and returns nullptr.
UIManager* UIManager::GetInstance() {
    UIManager* manager = _Instance.get();
    if (!manager || manager->IsDestroying() || manager->gameObject()->IsDestroying()) {
        engine::GameObject* host = engine::GameObject::Create(std::string(ObjectName));
        manager = host->AddComponent<UIManager>();
        _Instance = engine::Ref<UIManager>(manager);
    }
    return manager;
}

engine::Transform* UIManager::FindNode(std::string_view name) const {
    engine::Transform* root = _TraCanvasTransform.get();
    engine::Transform* node = root ? NodeHelp::FindTheChildNode(root->gameObject(), name) : nullptr;
    if (!node) Log::Format(LogLevel::Error, NoNodeText, name);
    return node;
}

bool UIManager::Init() {
    _DicALLUIForms.clear();
    _DicCurrentShowUIForms.clear();
    _DicFormsPaths.clear();
    _StaCurrentUIForms.clear();

    // The root canvas: the copy of its template, or whatever object carries the root canvas's tag.
    engine::GameObject* root = ResourcesMgr::GetInstance()->LoadAsset(SysDefine::SYS_PATH_CANVAS, false);
    // Falls back to a search by tag when the template gives nothing or its copy lacks the tag, so
    // a canvas already in the scene can serve as the root.
    if (!root || !root->CompareTag(SysDefine::SYS_TAG_CANVAS))
        root = engine::GameObject::FindWithTag(SysDefine::SYS_TAG_CANVAS);
    if (!root || !root->GetComponent<engine::Canvas>()) {
        Log::Format(LogLevel::Error, NoRootCanvasText, SysDefine::SYS_PATH_CANVAS);
        return false;
    }
    _TraCanvasTransform = root->transform();
    mCanvas = root->GetComponent<engine::Canvas>();
    mCanvasGroup = root->GetComponent<engine::CanvasGroup>();
    // A missing node doesn't stop the set-up here: FindNode logs it and the next lookups still
    // run, so one start reports every missing node. The return at the end turns any of them into
    // false.
    _TraNormal = FindNode(SysDefine::SYS_NORMAL_NODE);
    _TraFixed = FindNode(SysDefine::SYS_FIXED_NODE);
    _TraPopUp = FindNode(SysDefine::SYS_POPUP_NODE);
    _TraUIScripts = FindNode(SysDefine::SYS_SCRIPTMANAGER_NODE);
    // Placed under the root that is passed to DontDestroyOnLoad, so the manager survives scene
    // loads along with its canvas.
    if (_TraUIScripts) transform()->SetParent(_TraUIScripts.get(), false);
    engine::DontDestroyOnLoad(root);

    engine::Ref<engine::Canvas> canvas = mCanvas;
    // Captures a Ref to the canvas and not this manager, so the hook doesn't depend on the
    // manager's lifetime and gives nullptr once the canvas is destroyed.
    Utilities::UIRootCanvas = [canvas] { return canvas.get(); };

    try {
        ConfigManagerByJson configMgr(SysDefine::SYS_PATH_UIFORMS_CONFFIG_INFO);
        if (auto paths = configMgr.AppString()) _DicFormsPaths = *paths;
    } catch (const JsonAnlysisException& e) {
        Log::Format(LogLevel::Error, PathTableFailedText, e.what());
        return false;
    }
    return _TraNormal && _TraFixed && _TraPopUp && _TraUIScripts;
}

BaseUIForm* UIManager::FindLoaded(std::string_view uiFormName) const {
    auto it = FindEntry(_DicALLUIForms, uiFormName);
    return it == _DicALLUIForms.end() ? nullptr : it->second.get();
}

BaseUIForm* UIManager::ShowUIForms(std::string_view uiFormName, std::any data) {
    if (uiFormName.empty()) return nullptr;
    const std::string name(uiFormName);
    BaseUIForm* form = FindLoaded(name);
    if (!form) {
        // A kept form that has been destroyed is forgotten and loaded afresh.
        Erase(_DicALLUIForms, name);
        Erase(_DicCurrentShowUIForms, name);
        form = LoadFormsToAllUIFormsCatch(name);
    }
    if (!form) return nullptr;
    // Set before any display hook runs, so a form can read its new data while being shown. Opening
    // without data stores an empty value, which replaces the data of the last opening.
    form->ParamData = std::move(data);

    if (form->CurrentUIType().IsClearStack && !ClearStackArray())
        Log::Format(LogLevel::Error, ClearStackText, name);

    // The hooks run below may destroy the form. Going through a Ref makes the return value nullptr
    // in that case instead of a dangling pointer.
    engine::Ref<BaseUIForm> kept(form);
    switch (form->CurrentUIType().UIForms_ShowMode) {
        case UIFormShoeMode::Normal:
            LoadUIToCurrentCache(name, form);
            break;
        case UIFormShoeMode::ReversChange:
            PushUIFormToStack(name);
            break;
        case UIFormShoeMode::HideOther:
            EnterUIFormsAndHideOther(name, form);
            break;
        default:
            break;
    }
    return kept.get();
}

// Adds to _DicALLUIForms without looking for an existing entry, so the caller must first make sure
// the name isn't in it; ShowUIForms does so by erasing a stale one.
BaseUIForm* UIManager::LoadFormsToAllUIFormsCatch(std::string_view uiFormName) {
    auto path = _DicFormsPaths.find(uiFormName);
    engine::GameObject* instance = nullptr;
    if (path != _DicFormsPaths.end() && !path->second.empty() && mCanvas)
        instance = ResourcesMgr::GetInstance()->LoadAsset(path->second, false);
    if (!instance) {
        Log::Format(LogLevel::Info, LoadFailedText, uiFormName);
        Log::Info(LoadFailedHintText);
        return nullptr;
    }
    auto* form = instance->GetComponent<BaseUIForm>();
    if (!form) {
        Log::Format(LogLevel::Info, NoFormComponentText, uiFormName);
        engine::Object::Destroy(instance);
        return nullptr;
    }
    // The normal layer is the default; just PopUp and Fixed forms go elsewhere.
    engine::Transform* layer = _TraNormal.get();
    switch (form->CurrentUIType().UIForms_Type) {
        case UIFormType::PopUp:
            layer = _TraPopUp.get();
            break;
        case UIFormType::Fixed:
            layer = _TraFixed.get();
            break;
        default:
            break;
    }
    if (layer) instance->transform()->SetParent(layer, false);
    instance->SetActive(false);
    form->SetUIName(std::string(uiFormName));
    _DicALLUIForms.emplace_back(std::string(uiFormName), engine::Ref<BaseUIForm>(form));
    return form;
}

// A name already on the show list gets ShownAgain in place of Display and keeps its place among
// its siblings; UITip uses this to restart its timer.
void UIManager::LoadUIToCurrentCache(const std::string& uiFormName, BaseUIForm* form) {
    if (Contains(_DicCurrentShowUIForms, uiFormName)) {
        form->ShownAgain();
        return;
    }
    // Listed before Display, so a hook that closes this form at once finds it in ExitUIForms.
    _DicCurrentShowUIForms.emplace_back(uiFormName, engine::Ref<BaseUIForm>(form));
    form->transform()->SetAsLastSibling();
    form->Display();
}

// With A on the stack, opening B freezes A, displays B and leaves A, B; PopUIForms then hides B
// and redisplays A.
void UIManager::PushUIFormToStack(const std::string& uiFormName) {
    if (!_StaCurrentUIForms.empty())
        if (BaseUIForm* top = _StaCurrentUIForms.back().get()) top->Freeze();
    BaseUIForm* form = FindLoaded(uiFormName);
    if (!form) {
        Log::Format(LogLevel::Error, PushFailedText, uiFormName);
        return;
    }
    form->Display();
    _StaCurrentUIForms.emplace_back(form);
}

void UIManager::EnterUIFormsAndHideOther(const std::string& uiFormName, BaseUIForm* form) {
    if (Contains(_DicCurrentShowUIForms, uiFormName)) return;
    // Hidden forms stay in their lists, which is how ExitUIFormsAndDisplayOther knows what to
    // bring back. The loops walk copies and test each Ref, since one form's hook may change the
    // lists or destroy a later form. The new form is added afterwards so that it isn't hidden
    // itself.
    for (auto& shown : Forms(_DicCurrentShowUIForms))
        if (shown) shown->Hiding();
    for (auto stacked : std::vector<engine::Ref<BaseUIForm>>(_StaCurrentUIForms))
        if (stacked) stacked->Hiding();
    _DicCurrentShowUIForms.emplace_back(uiFormName, engine::Ref<BaseUIForm>(form));
    form->Display();
}

void UIManager::CloseUIForms(std::string_view uiFormName) {
    if (uiFormName.empty()) return;
    const std::string name(uiFormName);
    BaseUIForm* form = FindLoaded(name);
    if (!form) {
        Erase(_DicALLUIForms, name);
        Erase(_DicCurrentShowUIForms, name);
        return;
    }
    switch (form->CurrentUIType().UIForms_ShowMode) {
        case UIFormShoeMode::Normal:
            ExitUIForms(name);
            break;
        case UIFormShoeMode::ReversChange:
            PopUIForms();
            break;
        case UIFormShoeMode::HideOther:
            ExitUIFormsAndDisplayOther(name);
            break;
        default:
            break;
    }
}

void UIManager::ExitUIForms(const std::string& uiFormName) {
    auto it = FindEntry(_DicCurrentShowUIForms, uiFormName);
    if (it == _DicCurrentShowUIForms.end()) return;
    // The Ref is copied out before erase invalidates the iterator, and the entry is gone before
    // Hiding runs, so a hook that closes the form again finds nothing and returns.
    engine::Ref<BaseUIForm> form = it->second;
    _DicCurrentShowUIForms.erase(it);
    if (form) form->Hiding();
}

void UIManager::PopUIForms() {
    if (_StaCurrentUIForms.empty()) return;
    engine::Ref<BaseUIForm> popped = _StaCurrentUIForms.back();
    _StaCurrentUIForms.pop_back();
    if (popped) popped->Hiding();
    if (!_StaCurrentUIForms.empty())
        if (BaseUIForm* top = _StaCurrentUIForms.back().get()) top->Redisplay();
}

void UIManager::ExitUIFormsAndDisplayOther(const std::string& uiFormName) {
    auto it = FindEntry(_DicCurrentShowUIForms, uiFormName);
    if (it == _DicCurrentShowUIForms.end()) return;
    engine::Ref<BaseUIForm> form = it->second;
    _DicCurrentShowUIForms.erase(it);
    if (form) form->Hiding();
    for (auto& shown : Forms(_DicCurrentShowUIForms))
        if (shown) shown->Redisplay();
    for (auto stacked : std::vector<engine::Ref<BaseUIForm>>(_StaCurrentUIForms))
        if (stacked) stacked->Redisplay();
}

bool UIManager::ClearStackArray() {
    if (_StaCurrentUIForms.empty()) return false;
    _StaCurrentUIForms.clear();
    return true;
}

void UIManager::CloseAllUIForms() {
    std::vector<std::string> names;
    // Names are gathered first because closing runs form hooks, and one that loads a form would
    // grow _DicALLUIForms during the walk.
    for (const auto& e : _DicALLUIForms) names.push_back(e.first);
    for (const std::string& name : names) {
        if (name == TransitionFormName) continue;
        CloseUIForms(name);
        Erase(_DicCurrentShowUIForms, name);
    }
    _StaCurrentUIForms.clear();
}

// Works through the canvas group alone: no form is deactivated or told, and the show list and
// stack stay as they are. Without a group on the root, nothing happens.
void UIManager::SetUIActive(bool isActive) {
    engine::CanvasGroup* group = mCanvasGroup.get();
    if (!group) return;
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isActive);
}
