#pragma once
// What the module's screens ask of any of their lists, whatever the cell type.
#include "engine/core/Component.h"

class IMMOListView : public engine::Behaviour {
    ENGINE_TYPE(IMMOListView, engine::Behaviour)
public:
    virtual void Show(bool pShow) = 0;
    virtual void LoadData() = 0;
    virtual void ClearSelection() = 0;
    // Run by the hub before every load (the task list refreshes its widgets here).
    virtual void Init() {}
};
