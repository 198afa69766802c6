#pragma once
// The notch rule that the game's panels and the reward module's forms share: a device counts as notched
// when its model names a phone generation with a notch, or else when its screen is taller than 1.95 times
// its width.
#include <optional>
#include <string_view>

class NotchScreen {
public:
    // Device-model text of notched phones: the marker followed by "major,minor".
    static constexpr std::string_view ModelMarker = "iPhone";
    // Screens taller than this (height over width) count as notched.
    static constexpr float NotchAspect = 1.95f;

    // The rule for the running device and screen.
    static bool IsNotched();
    // The rule for a model text and a screen size in pixels.
    static bool IsNotched(std::string_view deviceModel, int screenWidth, int screenHeight);
    // What the device model alone decides: notched or not, or nothing (the screen's shape decides).
    static std::optional<bool> ModelIsNotched(std::string_view deviceModel);
    // height / width, or 0 for a screen without a width or height (no infinity or NaN).
    static float HeightOverWidth(int screenWidth, int screenHeight);
};
