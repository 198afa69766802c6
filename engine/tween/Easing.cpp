/*
 * Computes eased progress from linear progress with one closed formula per curve, chosen by a
 * switch. Progress at or beyond either end is answered first, so the formulas only have to hold
 * strictly between 0 and 1. Out curves are In curves turned half way round, and InOut curves join
 * a half-size copy of each at the middle. The bounce and elastic curves share helpers, and nothing
 * is kept between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = kPi * 2.0f;
constexpr float kHalfPi = kPi * 0.5f;

// Four pieces of one parabola: 7.5625 is 2.75 squared, so each piece is (2.75 * t)^2 around its
// own centre plus a lift. They meet at the value 1, where the bounces hit.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        // Centres the piece on its lowest point. At t = 1.5 / 2.75 the result is 0.75; at both
        // edges the offset is 0.5 / 2.75, which adds 0.25 and reaches 1.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce mirrored in both time and value.
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Phase shift of the elastic wave for an amplitude (at least 1) and a period.
float ElasticShift(float& amplitude, float period) {
    // Below 1 the arcsine would have no result. The amplitude is changed in the caller's variable,
    // so the caller must use it after this call. A quarter period is what the formula below gives
    // for amplitude 1.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude * sin(shift * 2 pi / period) is 1, which makes the wave meet the
    // curve's end values.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Every curve starts at exactly 0 and ends at exactly 1, so a finished tween lands on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Doubling t gives each half a range of its own, 0..1 and then 1..2. For t = 0.75 the
            // second half works with 0.5 and returns 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            // With t moved to -1..0 the odd power is negative, so adding 1 climbs from 0 to 1.
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            // An even power loses the sign of t, hence the negation that the cubic and quintic
            // curves do without.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // Near t = 0 this is about 0.001, not 0; the exact start comes from the early return
            // above.
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            // The root needs t within -1..1, which the early returns guarantee.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            float p = period > 0.0f ? period : 0.3f;
            // A copy, because ElasticShift may raise it to 1.
            float a = overshoot;
            float s = ElasticShift(a, p);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            float p = period > 0.0f ? period : 0.3f;
            float a = overshoot;
            float s = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            float p = period > 0.0f ? period : 0.45f;
            float a = overshoot;
            float s = ElasticShift(a, p);
            // Maps progress to -1..1; both branches give 0.5 at the middle, so the halves join
            // without a step.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBack:
            // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default;
            // an overshoot of 0 leaves a plain cubic.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the dip too; the larger factor
            // keeps it near 0.1 for the default overshoot.
            float s = overshoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Both halves meet at 0.5.
            return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return t;
}

}  // namespace engine
