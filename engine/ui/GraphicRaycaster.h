#pragma once
// The pointer raycaster of a canvas. Every enabled canvas is hit-tested by the event system; a canvas
// whose object carries a disabled GraphicRaycaster is left out (a way to make a whole canvas ignore the
// pointer while it stays drawn).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
    ENGINE_TYPE(GraphicRaycaster, Behaviour)
public:
    // Graphics turned to face away from the screen are not hit.
    bool ignoreReversedGraphics() const { return mIgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { mIgnoreReversedGraphics = v; }

    // Whether the canvas on `go` takes part in hit-testing (no raycaster, or an enabled one).
    static bool Allows(const GameObject* go);
    // Whether a graphic with this local-to-screen mapping faces away from the screen.
    static bool IsReversed(const Matrix4x4& localToScreen);

private:
    bool mIgnoreReversedGraphics = true;
};

}  // namespace engine
