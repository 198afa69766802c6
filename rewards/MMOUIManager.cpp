/*
 * Finds forms by type or by name, opens and closes them, and tracks focus with a stack. Both
 * lookups use a cache and, on a miss, may build the second template and search again. Every way of
 * opening ends in OpenForm and every way of closing in CloseUI, where activation, form callbacks
 * and the stack are handled in a fixed order. Those callbacks can close or destroy forms, so both
 * methods keep a reference and test it again between steps.
 */
#include "rewards/MMOUIManager.h"

#include <algorithm>

#include "engine/core/BindAlive.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_TYPE(MMOUIManager) { t.Field("FormsTemplate", &MMOUIManager::FormsTemplate); }

engine::Canvas* MMOUIManager::UICanvas() {
    if (!mUICanvas) mUICanvas = GetComponent<engine::Canvas>();
    return mUICanvas.get();
}

engine::Camera* MMOUIManager::UICamera() {
    // A canvas without a camera leaves the reference empty, so the next call looks again.
    if (!mUICamera) {
        if (engine::Canvas* canvas = UICanvas()) mUICamera = canvas->worldCamera();
    }
    return mUICamera.get();
}

// A miss is cached too: a type not found on its first request is stored as an empty reference and
// not searched for again. A form must therefore be under this object, or in FormsTemplate, before
// its type is first asked for.
MMOUIBase* MMOUIManager::FindUI(std::type_index type, MMOUIBase* (*find)(const engine::GameObject&)) {
    auto it = mUIDic.find(type);
    if (it == mUIDic.end()) {
        MMOUIBase* found = gameObject() ? find(*gameObject()) : nullptr;
        // BuildRestForms returns true only in the call that really built the forms, so the second
        // search runs just then. It returns false without a game object, which makes the
        // dereference here valid.
        if (!found && BuildRestForms()) found = find(*gameObject());
        it = mUIDic.emplace(type, engine::Ref<MMOUIBase>(found)).first;
    }
    return it->second.get();
}

MMOUIBase* MMOUIManager::GetUIByName(std::string_view pTypeName) {
    auto it = mUINameDic.find(pTypeName);
    if (it == mUINameDic.end()) {
        auto search = [this, pTypeName]() -> MMOUIBase* {
            if (gameObject())
                for (MMOUIBase* form : gameObject()->GetComponentsInChildren<MMOUIBase>(true))
                    if (form->GetTypeInfo() && form->GetTypeInfo()->name == pTypeName) return form;
            return nullptr;
        };
        MMOUIBase* found = search();
        if (!found && BuildRestForms()) found = search();
        it = mUINameDic.emplace(std::string(pTypeName), engine::Ref<MMOUIBase>(found)).first;
    }
    return it->second.get();
}

bool MMOUIManager::BuildRestForms() {
    if (mRestBuilt || FormsTemplate.empty() || !gameObject()) return false;
    // Set before the load, so a missing template is logged once and not tried again on each later
    // miss.
    mRestBuilt = true;
    const auto* tpl = engine::Resources::Load<engine::GameObject>(FormsTemplate);
    if (!tpl) {
        engine::Log::Error("MMOUIManager: forms template not found: " + FormsTemplate);
        return false;
    }
    // The template's root is inactive, so nothing in it wakes while it is built; its forms then move
    // under this object in their order, each keeping its own (inactive) state and its name.
    engine::GameObject* holder = engine::Instantiate(tpl, transform());
    if (!holder) return false;
    engine::Ref<engine::GameObject> holderRef(holder);
    // The children are collected first, because each SetParent below takes one away from the
    // holder and would shift the indices of a loop that moved them directly.
    std::vector<engine::GameObject*> forms;
    for (size_t i = 0; i < holder->childCount(); ++i) forms.push_back(holder->GetChild(i));
    for (engine::GameObject* form : forms) form->transform()->SetParent(transform(), false);
    if (holderRef) engine::Object::Destroy(holder);
    return true;
}

MMOUIBase* MMOUIManager::OpenUIByName(std::string_view pTypeName) {
    MMOUIBase* form = GetUIByName(pTypeName);
    if (!form) {
        engine::Log::Error("MMOUIManager: no form of this type under the module: " + std::string(pTypeName));
        return nullptr;
    }
    OpenForm(form);
    return form;
}

MMOUIBase* MMOUIManager::CloseUIByName(std::string_view pTypeName) {
    MMOUIBase* form = GetUIByName(pTypeName);
    if (form) CloseUI(form);
    return form;
}

MMOUIManager* MMOUIManager::Of(const engine::Component* pPart) {
    return pPart ? pPart->GetComponentInParent<MMOUIManager>(true) : nullptr;
}

void MMOUIManager::OpenForm(MMOUIBase* form) {
    engine::Ref<MMOUIBase> ref(form);
    // The form closes itself through the manager that opened it, so it leaves this stack.
    form->mDelCloseByManager =
        engine::BindAlive(this, [](MMOUIManager& manager, MMOUIBase* opened) { manager.CloseUI(opened); });
    form->gameObject()->SetActive(true);
    // Activation can run the form's own code, which may destroy it, so the reference is tested
    // before OnOpen.
    if (!ref) return;
    form->OnOpen();
    // A form whose OnOpen already closed it stays off the stack.
    if (!ref || !form->IsStack || !form->IsOpened()) return;
    // Removing the form first keeps it on the stack once and moves it to the top: with A, B, C
    // open, opening A again gives B, C, A, and C loses focus. Dead references are dropped as well,
    // so the back() call below reaches a living form.
    std::erase(mUIStack, ref);
    std::erase_if(mUIStack, [](const engine::Ref<MMOUIBase>& r) { return !r; });
    if (!mUIStack.empty()) mUIStack.back()->OnFocus(false);
    mUIStack.push_back(ref);
}

void MMOUIManager::CloseUI(MMOUIBase* pMMOUIBase) {
    if (!pMMOUIBase) return;
    engine::Ref<MMOUIBase> ref(pMMOUIBase);
    if (pMMOUIBase->IsStack) {
        auto it = std::find(mUIStack.begin(), mUIStack.end(), ref);
        if (it != mUIStack.end()) {
            // Read before the erase, which invalidates the iterator. Only closing the top form
            // hands focus on; removing one lower down leaves the focus where it is.
            const bool wasTop = std::next(it) == mUIStack.end();
            mUIStack.erase(it);
            if (wasTop && !mUIStack.empty() && mUIStack.back()) mUIStack.back()->OnFocus(true);
        }
    }
    if (!ref) return;
    // The object is inactive before OnClose runs, so OnClose cannot count on an active form.
    pMMOUIBase->gameObject()->SetActive(false);
    if (ref) pMMOUIBase->OnClose();
}

void MMOUIManager::CloseAll() {
    for (size_t i = mUIStack.size(); i-- > 0;) {
        // Closing a form can shrink the stack further, so the index is checked against the current
        // size each time. If closing index 2 of three also removes index 1, one form is left:
        // index 1 is skipped and index 0 is closed next.
        if (i >= mUIStack.size()) continue;
        CloseUI(mUIStack[i].get());
    }
}

std::vector<MMOUIBase*> MMOUIManager::Stack() const {
    std::vector<MMOUIBase*> out;
    for (const auto& form : mUIStack)
        if (form) out.push_back(form.get());
    return out;
}

bool MMOUIManager::IsTouchUI() {
    if (!engine::EventSystem::processing()) return false;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    auto hits = engine::EventSystem::RaycastAll(engine::Vector2(mouse.x, mouse.y));
    // Only the first hit decides; a UI-layer graphic further down the list does not count.
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->layer() == UILayer;
}

std::vector<engine::GameObject*> MMOUIManager::GetChildGobList(engine::Transform* pParent) {
    std::vector<engine::GameObject*> out;
    // A null parent, or one without an object, gives an empty list.
    if (!pParent || !pParent->gameObject()) return out;
    engine::GameObject* parent = pParent->gameObject();
    for (size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
}
