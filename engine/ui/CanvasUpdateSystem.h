#pragma once
// The UI's per-frame pass, run after the tweens and before drawing: root canvases re-fit the screen,
// layout groups and size fitters lay their rectangles out, and selectables re-apply their state colours where
// a canvas group changed them. The event system runs the same pass before hit-testing a frame with pointer
// activity.
#include "engine/core/Engine.h"

namespace engine {

class CanvasUpdateSystem : public EngineSystem {
public:
    static void UpdateCanvases();

    void OnDraw() override { UpdateCanvases(); }
    void OnReset() override;
    // Before the front-end draws.
    int Order() const override { return -1000; }
};

}  // namespace engine
