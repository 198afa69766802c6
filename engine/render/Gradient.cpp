/*
 * Holds separate colour and alpha keys and evaluates them independently at one time, joining the
 * results into a single colour. SetKeys clamps and sorts, and the search in EvaluateKeys relies on
 * that order. Evaluate checks the order itself, since keys can also arrive through the reflected
 * fields.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Between(Color start, Color end) {
    // Alpha gets its own keys because Evaluate ignores the alpha inside colour keys.
    return Gradient({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    mColorKeys = std::move(colorKeys);
    mAlphaKeys = std::move(alphaKeys);
    Sort();
}

// Clamping comes first, as it can create ties: times 1.5 and 1.2 both become 1, and the stable
// sort leaves them in the order given.
void Gradient::Sort() {
    for (auto& k : mColorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : mAlphaKeys) k.time = Mathf::Clamp01(k.time);
    std::stable_sort(mColorKeys.begin(), mColorKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(mAlphaKeys.begin(), mAlphaKeys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {

// Value of sorted keys at t: `get` reads a key's value, `lerp` blends two values.
template <typename Key, typename Value, typename Get, typename Lerp>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get,
                   Lerp lerp) {
    if (keys.empty()) return fallback;
    // Before the first key and after the last one the end value holds.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        // Stops at the first key at or after t. Of two keys sharing a time, the first ends one
        // stretch and the second starts the next, which makes a hard step.
        if (t > b.time) continue;
        // With keys at 0, 0.5 and 1, t = 0.3 takes the value at 0.5.
        if (mode == GradientMode::Fixed) return get(b);
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
        float f = span > 0 ? (t - a.time) / span : 1.0f;
        return lerp(get(a), get(b), f);
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    if (!std::is_sorted(mColorKeys.begin(), mColorKeys.end(), byTime) ||
        !std::is_sorted(mAlphaKeys.begin(), mAlphaKeys.end(), byTime)) {
        // Keys read from designer data may come in any order.
        Gradient sorted(mColorKeys, mAlphaKeys);
        // The constructor leaves the copy in Blend, so the mode must be carried over. The copy is
        // sorted, so the call below goes no deeper.
        sorted.SetMode(mMode);
        return sorted.Evaluate(t);
    }
    t = Mathf::Clamp01(t);
    Color c = EvaluateKeys(
        mColorKeys, t, mMode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    float alpha = EvaluateKeys(
        mAlphaKeys, t, mMode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    return {c.r, c.g, c.b, alpha};
}

void Gradient::Reflect(RecordBuilder<Gradient>& r) {
    r.Field("colorKeys", &Gradient::mColorKeys);
    r.Field("alphaKeys", &Gradient::mAlphaKeys);
    r.Field("mode", &Gradient::mMode);
}

}  // namespace engine
