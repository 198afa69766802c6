#include "screens/XAdaptor.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

ENGINE_REGISTER_TYPE(XAdaptor) { t.Field("OffsetY", &XAdaptor::OffsetY); }

namespace {

bool ParseWhole(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void XAdaptor::Awake() {
    mRect = GetComponent<engine::RectTransform>();
    engine::RectTransform* rect = mRect.get();
    if (!rect || !IsIphoneX()) return;
    const engine::Vector2 offset = rect->offsetMax();
    rect->SetOffsetMax(engine::Vector2(offset.x, -OffsetY));
}

bool XAdaptor::IsIphoneX() {
    return IsIphoneX(engine::Platform::Get().DeviceModel(), engine::Screen::width(),
                     engine::Screen::height());
}

bool XAdaptor::IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight) {
    if (const std::optional<bool> byModel = ModelIsNotched(deviceModel)) return *byModel;
    return HeightOverWidth(screenWidth, screenHeight) > NotchAspect;
}

std::optional<bool> XAdaptor::ModelIsNotched(std::string_view deviceModel) {
    std::string model(deviceModel);
    if (model.find(ModelMarker) == std::string::npos) return std::nullopt;
    for (size_t at = model.find(ModelMarker); at != std::string::npos;
         at = model.find(ModelMarker, at + ModelMarkerReplacement.size()))
        model.replace(at, ModelMarker.size(), ModelMarkerReplacement);
    std::vector<std::string_view> parts;
    std::string_view rest = model;
    for (;;) {
        const size_t comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    int major = 0;
    int minor = 0;
    if (parts.size() < 2 || !ParseWhole(parts[0], major) || !ParseWhole(parts[1], minor)) return std::nullopt;
    if (major == 12) return minor != 8;
    if (major == 10 && (minor == 3 || minor == 6)) return true;
    if (major > 10) return true;
    return std::nullopt;
}

float XAdaptor::HeightOverWidth(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0.0f;
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}
