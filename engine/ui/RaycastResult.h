#pragma once
// One UI graphic under a screen point, as the event system's raycast reports it (front to back).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;      // the canvas whose sorting placed the graphic
    int sortingOrder = 0;    // of that canvas
    int depth = 0;           // 0 is the front-most graphic of this raycast
    Vector2 screenPosition;  // the point asked about
    Vector3 worldPosition;   // that point on the graphic's plane

    bool isValid() const { return static_cast<bool>(gameObject); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
