#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(Light) {
    t.Field("lightType", &Light::mType);  // "type" names the component in templates
    t.Field("color", &Light::mColor);
    t.Field("intensity", &Light::mIntensity);
    t.Field("range", &Light::mRange);
    t.Field("spotAngle", &Light::mSpotAngle);
    t.Field("shadows", &Light::mShadows);
    t.Field("cullingMask", &Light::mCullingMask);
}

namespace {
// Main thread only. Entries leave on disable and at destruction, so none dangles.
std::vector<Light*>& Enabled() {
    static auto* lights = new std::vector<Light*>();  // outlives objects that die in static teardown
    return *lights;
}
}  // namespace

Light::~Light() { std::erase(Enabled(), this); }

void Light::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Light::OnDisable() { std::erase(Enabled(), this); }

std::vector<Light*> Light::allLights() {
    std::vector<Light*> out;
    for (Light* l : Enabled())
        if (l->isActiveAndEnabled()) out.push_back(l);
    return out;
}

}  // namespace engine
