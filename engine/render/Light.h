#pragma once
// A light for the front-end's 3D drawing: kind, colour, intensity, range and spot angle. Enabled lights
// are listed for the front-end.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(LightType, int, Spot = 0, Directional = 1, Point = 2, Area = 3)
ENGINE_ENUM(LightShadows, int, None = 0, Hard = 1, Soft = 2)

class Light : public Behaviour {
    ENGINE_TYPE(Light, Behaviour)
public:
    ~Light() override;
    LightType type() const { return mType; }
    void SetType(LightType type) { mType = type; }
    Color color() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    float intensity() const { return mIntensity; }
    void SetIntensity(float v) { mIntensity = v < 0 ? 0 : v; }
    float range() const { return mRange; }
    void SetRange(float v) { mRange = v < 0 ? 0 : v; }
    float spotAngle() const { return mSpotAngle; }
    void SetSpotAngle(float v) { mSpotAngle = Mathf::Clamp(v, 1.0f, 179.0f); }
    LightShadows shadows() const { return mShadows; }
    void SetShadows(LightShadows s) { mShadows = s; }
    int cullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }

    // Lights that are enabled on active objects, in the order they were enabled.
    static std::vector<Light*> allLights();

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType mType = LightType::Directional;
    Color mColor = Color::white();
    float mIntensity = 1;
    float mRange = 10;
    float mSpotAngle = 30;
    LightShadows mShadows = LightShadows::None;
    int mCullingMask = -1;
};

}  // namespace engine
