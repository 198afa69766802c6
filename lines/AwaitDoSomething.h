#pragma once
// Waiting gadget: AwiatTime seconds of game time after the first line, pushes `rig` once with AddForce
// (x, y) unless isStop was set meanwhile.
#include "engine/core/Math.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/AwaitGadget.h"

class AwaitDoSomething : public AwaitGadget {
    ENGINE_TYPE(AwaitDoSomething, AwaitGadget)
public:
    static constexpr std::string_view DoSomethingName = "DoSomething";
    float AwiatTime = 1;
    engine::Vector3 AddForce;
    engine::Ref<engine::Rigidbody2D> rig;
    bool isStop = false;
    void Awake() override;
    void DoSomething();

protected:
    void OnStart() override;
};
