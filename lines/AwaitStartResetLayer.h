#pragma once
// Waiting gadget: moves its own object to `layerType` on the first line.
#include "lines/AwaitGadget.h"
#include "lines/LinesEnums.h"

class AwaitStartResetLayer : public AwaitGadget {
    ENGINE_TYPE(AwaitStartResetLayer, AwaitGadget)
public:
    LayerType layerType = LayerType::Default;
    void Awake() override;

protected:
    void OnStart() override;
};
