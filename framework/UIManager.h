#pragma once
// Opens and closes the game's forms by name. On first use of a name it looks the name up in the form
// path table, makes a copy of the form's template under the layer node its UIType asks for and keeps it;
// afterwards the kept form is shown and hidden. It owns the root canvas all forms live in, which lives
// across scene loads, and can show or hide the whole UI at once.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/BaseUIForm.h"

class UITopInfo;

class UIManager : public engine::Behaviour {
    ENGINE_TYPE(UIManager, engine::Behaviour)
public:
    // Name of the manager's object.
    static constexpr std::string_view ObjectName = "_UIManager";
    // Form names of the framework's own forms and of the top bar.
    static constexpr std::string_view TransitionFormName = "UITransition";
    static constexpr std::string_view TipFormName = "UITip";
    static constexpr std::string_view TopInfoFormName = "UITopInfo";

    // Log texts: the clear-stack and push-failure errors (followed by the form name), the two lines of a
    // form that can't be loaded, the missing-form line (followed by the name), and the start-up errors.
    static constexpr std::string_view ClearStackText =
        "UIManager: the form stack was already empty when showing ";
    static constexpr std::string_view PushFailedText = "UIManager: no loaded form to push: ";
    static constexpr std::string_view LoadFailedText = "UIManager: can't load the form ";
    static constexpr std::string_view LoadFailedHintText =
        "UIManager: check the form path table, the root canvas and the template of that form";
    static constexpr std::string_view NoFormComponentText =
        "UIManager: the template has no BaseUIForm on its root: ";
    static constexpr std::string_view NoRootCanvasText = "UIManager: no UI root canvas from the template ";
    static constexpr std::string_view NoNodeText = "UIManager: the root canvas has no node named ";
    static constexpr std::string_view PathTableFailedText = "UIManager: the form path table can't be read: ";

    // The manager; made (as a new scene object) on the first call or after it was destroyed.
    static UIManager* GetInstance();

    // Builds the UI root (kept across scene loads) and reads the form path table. False (logged) when the
    // root canvas or the table can't be had: nothing can be shown then, and the start-up should stop.
    bool Init();

    // Opens the form `uiFormName` with `data` as its ParamData; the form, or nullptr when the name is
    // empty or the form can't be loaded.
    BaseUIForm* ShowUIForms(std::string_view uiFormName, std::any data = {});
    void CloseUIForms(std::string_view uiFormName);
    // Closes every loaded form except the transition form and empties the form stack.
    void CloseAllUIForms();
    // Shows (alpha 1, input on) or hides (alpha 0, input off) the whole UI.
    void SetUIActive(bool isActive);

    engine::Canvas* UICanvas() const { return mCanvas.get(); }
    engine::Transform* TraPopUp() const { return _TraPopUp.get(); }
    // The loaded top bar form, or nullptr when it isn't loaded or isn't a T (UITopInfo).
    template <typename T = UITopInfo>
    T* GetUITopInfo() const {
        return dynamic_cast<T*>(FindLoaded(TopInfoFormName));
    }
    // The loaded form of that name, or nullptr.
    BaseUIForm* FindLoaded(std::string_view uiFormName) const;

    int ShowALLUIFormCount() const { return static_cast<int>(_DicALLUIForms.size()); }
    int ShowCurrentUIFormCount() const { return static_cast<int>(_DicCurrentShowUIForms.size()); }
    int ShowCurrentStackUIFormCount() const { return static_cast<int>(_StaCurrentUIForms.size()); }

private:
    // Form name -> form, in the order the names were added.
    using FormList = std::vector<std::pair<std::string, engine::Ref<BaseUIForm>>>;

    BaseUIForm* LoadFormsToAllUIFormsCatch(std::string_view uiFormName);
    void LoadUIToCurrentCache(const std::string& uiFormName, BaseUIForm* form);
    void PushUIFormToStack(const std::string& uiFormName);
    void EnterUIFormsAndHideOther(const std::string& uiFormName, BaseUIForm* form);
    void PopUIForms();
    void ExitUIForms(const std::string& uiFormName);
    void ExitUIFormsAndDisplayOther(const std::string& uiFormName);
    bool ClearStackArray();
    engine::Transform* FindNode(std::string_view name) const;

    static inline engine::Ref<UIManager> _Instance;

    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    std::map<std::string, std::string, std::less<>> _DicFormsPaths;
    FormList _DicALLUIForms;
    FormList _DicCurrentShowUIForms;
    std::vector<engine::Ref<BaseUIForm>> _StaCurrentUIForms;
    engine::Ref<engine::Transform> _TraCanvasTransform;
    engine::Ref<engine::Transform> _TraNormal;
    engine::Ref<engine::Transform> _TraFixed;
    engine::Ref<engine::Transform> _TraPopUp;
    engine::Ref<engine::Transform> _TraUIScripts;
};
