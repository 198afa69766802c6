#pragma once
// Waiting gadget: holds the first 2D body on its object (or its active descendants) kinematic until the
// first line, then makes it dynamic.
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/AwaitGadget.h"

class AwaitStartByRigidbody : public AwaitGadget {
    ENGINE_TYPE(AwaitStartByRigidbody, AwaitGadget)
public:
    static constexpr std::string_view MissingPrefix = "AwaitStartByRigidbody: ";
    void Awake() override;

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Rigidbody2D> body;
};
