#pragma once
// Waiting gadget: sets a scene object active = not IsActive at load and = IsActive on the first line.
#include "engine/core/GameObject.h"
#include "lines/AwaitGadget.h"

class AwaitStartByComponent : public AwaitGadget {
    ENGINE_TYPE(AwaitStartByComponent, AwaitGadget)
public:
    static constexpr std::string_view MissingPrefix = "AwaitStartByComponent: ";
    bool IsActive = true;
    engine::Ref<engine::GameObject> Component;
    void Awake() override;

protected:
    void OnStart() override;
};
