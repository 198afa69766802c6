#pragma once
// A developer component: when the Space key goes down it logs the screen coordinates of its own
// rectangle's top-left and bottom-right corners and the pointer position.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

class Test : public engine::Behaviour {
    ENGINE_TYPE(Test, engine::Behaviour)
public:
    static constexpr std::string_view CornersText = "Test: top-left, bottom-right: ";
    static constexpr std::string_view PointerText = "Test: pointer ";

    void OnEnable() override {}
    void Update() override;
    void TestNative() {}

    // (v.x, screen height - v.y): a screen point with y counted from the top.
    static engine::Vector2 ScreenToGUIPoint(engine::Vector2 v);
    // The element's rectangle in world units: centred between corners 0 and 2, their distance as size;
    // also logged.
    static engine::Rect GetScreenCoordinates(const engine::RectTransform* uiElement);
};
