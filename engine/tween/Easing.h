#pragma once
// Easing curves of tweens: the Ease names designers pick in data and the functions that map a tween's
// linear progress (0..1) to its eased progress (0 at the start, 1 at the end, beyond for overshoots).
#include <functional>

#include "engine/core/Enum.h"

namespace engine {

// Unset stands for the tweens' configurable default ease; Custom for a curve given as a function.
ENGINE_ENUM(Ease, int, Unset = 0, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
            OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack,
            OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Custom)

// A custom curve: linear progress 0..1 to eased progress; it should map 0 to 0 and 1 to 1.
using EaseFunction = std::function<float(float)>;

class Easing {
public:
    // Overshoot of the Back eases (about 10 %), also the amplitude the Elastic eases start from.
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased progress at linear progress `t`. `overshootOrAmplitude` is the overshoot of the Back eases and
    // the amplitude of the Elastic ones (below 1 counts as 1); `period` is the period of the Elastic eases
    // (0: the usual 0.3, 0.45 for InOutElastic). Unset and Custom evaluate as Linear here.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0.0f);
};

}  // namespace engine
