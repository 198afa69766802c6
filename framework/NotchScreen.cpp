/*
 * Asks the device model first and falls back to the screen's height-to-width ratio when the model
 * gives no answer.
 */
#include "framework/NotchScreen.h"

#include <string>
#include <vector>

#include "common/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"

bool NotchScreen::IsNotched() {
    return IsNotched(engine::Platform::Get().DeviceModel(), engine::Screen::width(), engine::Screen::height());
}

bool NotchScreen::IsNotched(std::string_view deviceModel, int screenWidth, int screenHeight) {
    // A false from the model is final too: the screen is not consulted.
    if (const std::optional<bool> byModel = ModelIsNotched(deviceModel)) return *byModel;
    // 1080 x 1920 gives about 1.78, not notched; 1125 x 2436 gives about 2.17, notched. An invalid
    // size gives 0, not notched.
    return HeightOverWidth(screenWidth, screenHeight) > NotchAspect;
}

std::optional<bool> NotchScreen::ModelIsNotched(std::string_view deviceModel) {
    if (deviceModel.find(ModelMarker) == std::string_view::npos) return std::nullopt;
    const std::vector<std::string> parts = text::Split(text::ReplaceAll(std::string(deviceModel), ModelMarker, ""));
    const std::optional<int> major = parts.size() >= 2 ? text::ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> minor = parts.size() >= 2 ? text::ParseInt(parts[1]) : std::nullopt;
    if (!major || !minor) return std::nullopt;
    // Must precede the test for above 10, which would otherwise make "iPhone12,8" notched.
    // "iPhone10,3" is notched, while "iPhone10,1" reaches the end and leaves the choice to the
    // screen.
    if (*major == 12) return *minor != 8;
    if (*major == 10 && (*minor == 3 || *minor == 6)) return true;
    if (*major > 10) return true;
    return std::nullopt;
}

float NotchScreen::HeightOverWidth(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0.0f;
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}
