#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended or stepped. Line renderers and
// particle colours use it; designer data writes it as {"colorKeys": [...], "alphaKeys": [...], "mode"}.
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"

namespace engine {

ENGINE_ENUM(GradientMode, int, Blend = 0, Fixed = 1)

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    static void Reflect(RecordBuilder<GradientColorKey>& r) {
        r.Field("color", &GradientColorKey::color);
        r.Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    static void Reflect(RecordBuilder<GradientAlphaKey>& r) {
        r.Field("alpha", &GradientAlphaKey::alpha);
        r.Field("time", &GradientAlphaKey::time);
    }
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // A two-key gradient from `start` at 0 to `end` at 1 (colour and alpha).
    static Gradient Between(Color start, Color end);

    // Keys are kept sorted by time; times are clamped to 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return mColorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return mAlphaKeys; }
    GradientMode mode() const { return mMode; }
    void SetMode(GradientMode mode) { mMode = mode; }

    // The colour at `t` (clamped to 0..1). Without keys the colour is white and the alpha 1. Blend mode
    // interpolates between the neighbouring keys; Fixed mode takes the first key at or after `t`.
    Color Evaluate(float t) const;

    static void Reflect(RecordBuilder<Gradient>& r);

private:
    void Sort();
    std::vector<GradientColorKey> mColorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> mAlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mMode = GradientMode::Blend;
};

}  // namespace engine
