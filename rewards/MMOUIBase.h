#pragma once
// Base of every reward-module screen ("form"): a component on the form's root object, placed in advance
// (inactive) under the module object and opened and closed by MMOUIManager. Its creation runs once, when
// the object is first activated: the notch inset, then OnInit. Forms override OnInit (bind buttons,
// collect parts) and OnOpen (fill the screen).
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class MMOUIBase : public engine::Behaviour {
    ENGINE_TYPE(MMOUIBase, engine::Behaviour)
public:
    // Run by the base OnClose; assigned by the opener (it replaces any earlier one).
    std::function<void()> DelClose;
    // Takes part in the manager's stack of open forms.
    bool IsStack = true;
    // Moves the form's top edge below the notch.
    bool AdaptIphoneX = true;

    void Awake() override;

    virtual void OnInit() {}
    virtual void OnClose();
    virtual void OnFocus(bool /*pFocus*/) {}
    virtual void OnOpen() {}

    // Adds `pDel` as a click listener of `pBtn` (nothing for a missing button).
    void BindBtn(engine::Button* pBtn, std::function<void()> pDel);
    // Closes this form through the screen manager that opened it; a form that no manager opened (so on
    // no manager's stack) is deactivated and its OnClose runs.
    void Close();
    // The form's object is active.
    bool IsOpened() const;

    // Whether the device has a notch (NotchScreen's rule), for the running device and for a model text
    // and a screen size in pixels.
    static bool IsIphoneX();
    static bool IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight);

protected:
    engine::Ref<engine::RectTransform> mRect;
    float mTopInset = 80.0f;

private:
    friend class MMOUIManager;
    // Set by the manager that opens the form.
    std::function<void(MMOUIBase*)> mDelCloseByManager;
};
