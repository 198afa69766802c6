#pragma once
// Moves a panel's top edge down on a notched phone, so that the panel clears the notch. Notched: the
// device model names a phone generation with a notch, or else the screen is taller than 1.95 times its
// width (the same rule as the reward module's forms).
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class XAdaptor : public engine::Behaviour {
    ENGINE_TYPE(XAdaptor, engine::Behaviour)
public:
    // Device-model text of notched phones: the marker followed by "major,minor".
    static constexpr std::string_view ModelMarker = "iPhone";
    static constexpr std::string_view ModelMarkerReplacement = "";
    static constexpr float NotchAspect = 1.95f;

    // Layout units between the parent's top edge and the panel's on a notched phone.
    float OffsetY = 65.0f;

    void Awake() override;

    // The notch rule for the running device and screen.
    static bool IsIphoneX();
    static bool IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight);
    // What the device model alone decides: notched or not, or nothing (the screen's shape decides).
    static std::optional<bool> ModelIsNotched(std::string_view deviceModel);
    // height / width, or 0 for a screen without a width (no infinity or NaN).
    static float HeightOverWidth(int screenWidth, int screenHeight);

private:
    engine::Ref<engine::RectTransform> mRect;
};
