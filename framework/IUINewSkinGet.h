#pragma once
// What the new-skin pop-up offers the asset loader: the pop-up component on the root of its template
// implements it (alongside engine::Behaviour).
#include <functional>

class IUINewSkinGet {
public:
    virtual ~IUINewSkinGet() = default;
    virtual void ShowUI(int skinID) = 0;
    // Sets the pop-up's close callback (its DelClose), run after the pop-up has closed.
    virtual void SetDelClose(std::function<void()> closeCallback) = 0;
};
