/*
 * Logs where a UI rectangle and the pointer are, and offers two static coordinate helpers that
 * Update does not use. Update reads the corners of the component's own rectangle, converts two of
 * them to screen points and formats them with VectorText. It does nothing on an object without a
 * RectTransform.
 */
#include "framework/Test.h"

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

ENGINE_REGISTER_TYPE(Test) {}

namespace {

std::string VectorText(engine::Vector2 v) {
    std::ostringstream out;
    // The classic locale keeps the decimal point a dot, so it can't be confused with the commas
    // between the values.
    out.imbue(std::locale::classic());
    out << v.x << ", " << v.y << ", 0";
    return out.str();
}

}  // namespace

void Test::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector2 topLeft = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[1]);
    const engine::Vector2 bottomRight = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[3]);
    engine::Log::Info(std::string(CornersText) + "(" + VectorText(topLeft) + "), (" +
                      VectorText(bottomRight) + ")");
    const engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Log::Info(std::string(PointerText) + VectorText({pointer.x, pointer.y}));
}

engine::Vector2 Test::ScreenToGUIPoint(engine::Vector2 v) {
    // On a screen 1080 high, y 100 becomes 980; applying it twice gives back the original point.
    return {v.x, static_cast<float>(engine::Screen::height()) - v.y};
}

engine::Rect Test::GetScreenCoordinates(const engine::RectTransform* uiElement) {
    if (!uiElement) return {};
    engine::Vector3 corners[4];
    uiElement->GetWorldCorners(corners);
    const float x0 = corners[0].x, y0 = corners[0].y, x2 = corners[2].x, y2 = corners[2].y;
    // x and y hold the centre, not a corner: corners (100, 50) and (300, 150) give (200, 100, 200,
    // 100).
    const engine::Rect rect(x0 + (x2 - x0) / 2, y0 + (y2 - y0) / 2, x2 - x0, y2 - y0);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "Test: screen rectangle (" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height
        << ")";
    engine::Log::Info(out.str());
    return rect;
}
