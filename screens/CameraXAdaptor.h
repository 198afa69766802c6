#pragma once
// Sets an orthographic camera's size on a tall, narrow screen (width / height below 0.56), so that the
// scene keeps its width.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class CameraXAdaptor : public engine::Behaviour {
    ENGINE_TYPE(CameraXAdaptor, engine::Behaviour)
public:
    static constexpr float NarrowAspect = 0.56f;
    static constexpr float NotchAspect = 2.1653333f;
    static constexpr float NotchAspectTolerance = 0.01f;

    // The orthographic size on a narrow screen.
    float offset = 12.0f;

    void Awake() override;

    // width / height, or 0 for a screen without a height (no infinity or NaN).
    static float WidthOverHeight(int screenWidth, int screenHeight);
    // The device-model rule of XAdaptor, with the screen falling back to a height / width of 2.1653333.
    static bool IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight);
    // A landscape screen: width / height above 1.5.
    static bool IsPhone(int screenWidth, int screenHeight);

private:
    engine::Ref<engine::Camera> mCamera;
};
