#pragma once
// A drop shadow under the graphic on its object: the renderer draws the graphic again, offset by
// effectDistance (canvas units) in effectColor, beneath it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Shadow : public Behaviour {
    ENGINE_TYPE(Shadow, Behaviour)
public:
    Color effectColor() const { return mEffectColor; }
    void SetEffectColor(Color c) { mEffectColor = c; }
    Vector2 effectDistance() const { return mEffectDistance; }
    void SetEffectDistance(Vector2 d) { mEffectDistance = d; }
    // Whether the effect's alpha is multiplied by the graphic's.
    bool useGraphicAlpha() const { return mUseGraphicAlpha; }
    void SetUseGraphicAlpha(bool v) { mUseGraphicAlpha = v; }

protected:
    Color mEffectColor{0, 0, 0, 0.5f};
    Vector2 mEffectDistance{1, -1};
    bool mUseGraphicAlpha = true;
};

}  // namespace engine
