#pragma once
// What the coin bar's fly animation offers the asset loader: the animation component on the root of the
// coin and second-currency fly templates implements it (alongside engine::Behaviour).
#include <functional>

#include "engine/core/Math.h"

class ICurrencyShow {
public:
    virtual ~ICurrencyShow() = default;
    // Flies `count` icons from `startPos` to `targetPos` (world points), bursting them up to
    // `spreadRange` apart and scaling them to `endScale` on arrival; `callback` runs when all arrived.
    virtual void ShowAnim(engine::Vector3 startPos, engine::Vector3 targetPos, float endScale,
                          std::function<void()> callback, int count, float spreadRange) = 0;
};
