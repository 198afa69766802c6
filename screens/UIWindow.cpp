/*
 * Adds each drag event's delta one to one to the object's world position, keeping z, and holds no
 * state between events.
 */
#include "screens/UIWindow.h"

#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

ENGINE_REGISTER_TYPE(UIWindow) {}

void UIWindow::OnDrag(engine::PointerEventData& eventData) {
    engine::Transform* node = transform();
    engine::Vector3 p = node->position();
    p.x += eventData.delta.x;
    p.y += eventData.delta.y;
    node->SetPosition(p);
}

void UIWindow::OnPointerDown(engine::PointerEventData& /*eventData*/) { transform()->SetAsLastSibling(); }
