/*
 * The panel is adjusted once, in Awake, so a later change of OffsetY has no effect.
 */
#include "screens/XAdaptor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/NotchScreen.h"

ENGINE_REGISTER_TYPE(XAdaptor) { t.Field("OffsetY", &XAdaptor::OffsetY); }

void XAdaptor::Awake() {
    mRect = GetComponent<engine::RectTransform>();
    engine::RectTransform* rect = mRect.get();
    if (!rect || !IsIphoneX()) return;
    const engine::Vector2 offset = rect->offsetMax();
    // offsetMax counts upward from the top anchor, so 65 is written as -65; x is kept to leave the
    // right edge alone.
    rect->SetOffsetMax(engine::Vector2(offset.x, -OffsetY));
}

bool XAdaptor::IsIphoneX() { return NotchScreen::IsNotched(); }

bool XAdaptor::IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight) {
    return NotchScreen::IsNotched(deviceModel, screenWidth, screenHeight);
}
