#pragma once
// The reward module's screen manager, a component on the module object: finds a form by its type among
// its own object and descendants (inactive ones included), opens and closes it, and keeps the stack of
// open forms that take part in focus changes (the top last). The module's template holds only the forms
// the start-up shows; the rest come from a second template (FormsTemplate), built under the manager's
// object the first time a form is asked for that the object does not hold yet, so a start that only shows
// the loading screen never builds them.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class MMOUIManager : public engine::Behaviour {
    ENGINE_TYPE(MMOUIManager, engine::Behaviour)
public:
    // Objects on this layer count as UI for IsTouchUI.
    static constexpr int UILayer = 5;

    // The template of the forms built on first need (empty: none).
    std::string FormsTemplate;

    // The canvas on the manager's own object and its camera, found on first use and kept.
    engine::Canvas* UICanvas();
    engine::Camera* UICamera();

    // The form of type T: on the first request, the first T on this object or below it (also inactive);
    // a type without one stays none.
    template <typename T>
    T* GetUI();
    // Activates the form (its creation runs the first time), runs its OnOpen and moves it to the top of
    // the stack; nullptr (logged) when the module has no such form.
    template <typename T>
    T* OpenUI();
    // Takes the form off the stack (the new top regains focus when the form was on top), deactivates it
    // and runs its OnClose.
    void CloseUI(MMOUIBase* pMMOUIBase);
    template <typename T>
    T* CloseUI();
    // The same for a form known by its type name (forms whose classes other parts of the module define);
    // nullptr when the module has none (OpenUIByName logs it).
    MMOUIBase* GetUIByName(std::string_view pTypeName);
    MMOUIBase* OpenUIByName(std::string_view pTypeName);
    MMOUIBase* CloseUIByName(std::string_view pTypeName);
    // Closes the stacked forms from the top down.
    void CloseAll();
    // A stacked form is open.
    bool IsUICovered() const { return !mUIStack.empty(); }
    // The open stacked forms, the top last.
    std::vector<MMOUIBase*> Stack() const;

    // The manager that holds `pPart` (a form, or a piece of one): the first one on its object or above
    // it; nullptr for a part outside any manager.
    static MMOUIManager* Of(const engine::Component* pPart);

    // Whether the pointer is over a graphic of the UI layer (false while pointer events are off).
    static bool IsTouchUI();
    // T of each direct child of `pParent`, in order; nullptr where a child has none.
    template <typename T>
    static std::vector<T*> GetChildList(engine::Transform* pParent);
    static std::vector<engine::GameObject*> GetChildGobList(engine::Transform* pParent);

private:
    MMOUIBase* FindUI(std::type_index type, MMOUIBase* (*find)(const engine::GameObject&));
    // Builds the forms of FormsTemplate under this object, after the forms it holds, once; false when
    // they were built already (or there are none).
    bool BuildRestForms();
    void OpenForm(MMOUIBase* form);

    engine::Ref<engine::Canvas> mUICanvas;
    engine::Ref<engine::Camera> mUICamera;
    std::map<std::type_index, engine::Ref<MMOUIBase>> mUIDic;
    std::map<std::string, engine::Ref<MMOUIBase>, std::less<>> mUINameDic;
    std::vector<engine::Ref<MMOUIBase>> mUIStack;
    bool mRestBuilt = false;
};

template <typename T>
T* MMOUIManager::GetUI() {
    static_assert(std::is_base_of_v<MMOUIBase, T>);
    MMOUIBase* form = FindUI(std::type_index(typeid(T)), [](const engine::GameObject& root) -> MMOUIBase* {
        return root.GetComponentInChildren<T>(true);
    });
    return dynamic_cast<T*>(form);
}

template <typename T>
T* MMOUIManager::OpenUI() {
    T* form = GetUI<T>();
    if (!form) {
        engine::Log::Error(std::string("MMOUIManager: no form of this type under the module: ") +
                           typeid(T).name());
        return nullptr;
    }
    OpenForm(form);
    return form;
}

template <typename T>
T* MMOUIManager::CloseUI() {
    T* form = GetUI<T>();
    if (form) CloseUI(form);
    return form;
}

template <typename T>
std::vector<T*> MMOUIManager::GetChildList(engine::Transform* pParent) {
    std::vector<T*> out;
    if (!pParent) return out;
    for (engine::GameObject* child : GetChildGobList(pParent)) out.push_back(child->GetComponent<T>());
    return out;
}
