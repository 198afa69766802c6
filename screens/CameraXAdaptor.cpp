/*
 * Sets the camera size once, in Awake, so later screen changes are not followed. The static
 * helpers judge a screen purely from the values passed in.
 */
#include "screens/CameraXAdaptor.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/NotchScreen.h"

ENGINE_REGISTER_TYPE(CameraXAdaptor) { t.Field("offset", &CameraXAdaptor::offset); }

void CameraXAdaptor::Awake() {
    mCamera = GetComponent<engine::Camera>();
    engine::Camera* camera = mCamera.get();
    if (!camera) return;
    const float aspect = WidthOverHeight(engine::Screen::width(), engine::Screen::height());
    // Zero marks an invalid screen size and must not count as narrow. 1080 by 2340 gives 0.46 and
    // is resized; 1080 by 1920 gives 0.5625 and is not.
    if (aspect > 0.0f && aspect < NarrowAspect) camera->SetOrthographicSize(offset);
}

float CameraXAdaptor::WidthOverHeight(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0.0f;
    return static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
}

bool CameraXAdaptor::IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight) {
    // Tests whether the model is known, not its answer: a known false also skips the aspect check.
    if (const std::optional<bool> byModel = NotchScreen::ModelIsNotched(deviceModel)) return *byModel;
    const float aspect = NotchScreen::HeightOverWidth(screenWidth, screenHeight);
    return aspect > 0.0f && std::fabs(aspect - NotchAspect) <= NotchAspectTolerance;
}

bool CameraXAdaptor::IsPhone(int screenWidth, int screenHeight) {
    return WidthOverHeight(screenWidth, screenHeight) > 1.5f;
}
