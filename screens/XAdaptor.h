#pragma once
// Moves a panel's top edge down on a notched phone (NotchScreen's rule, the same as the reward module's
// forms), so that the panel clears the notch.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class XAdaptor : public engine::Behaviour {
    ENGINE_TYPE(XAdaptor, engine::Behaviour)
public:
    // Layout units between the parent's top edge and the panel's on a notched phone.
    float OffsetY = 65.0f;

    void Awake() override;

    // The notch rule for the running device and screen, and for a model text and a screen size.
    static bool IsIphoneX();
    static bool IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight);

private:
    engine::Ref<engine::RectTransform> mRect;
};
