#pragma once
// The burst-and-fly of the coin and second-currency fly templates: the icons under the template root
// burst apart from a start point, drift, then fly to a target while turning straight and growing; each
// arriving icon hides and buzzes, and when the last has arrived the callback runs and the animation
// object destroys itself.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/ICurrencyShow.h"

class CurrencyShow;

// What the icons of one run share: how many have arrived, how many fly, the completion callback and the
// animation that owns them.
struct CurrencyFlyCounter {
    int finished = 0;
    int total = 0;
    std::function<void()> callback;
    engine::Ref<CurrencyShow> owner;
};

// One flying icon of a run.
struct CurrencyFlyItem {
    engine::Ref<engine::Transform> icon;
    std::shared_ptr<CurrencyFlyCounter> counter;
};

class CurrencyShow : public engine::Behaviour, public ICurrencyShow {
    ENGINE_TYPE(CurrencyShow, engine::Behaviour)
public:
    // Logged when a template holds no active icon; the object is removed so nothing is left behind.
    static constexpr std::string_view NoIconText = "CurrencyShow: the fly template has no active icon image";

    void ShowAnim(engine::Vector3 startPos, engine::Vector3 targetPos, float endScale,
                  std::function<void()> callback, int count, float spreadRange) override;

    // A burst offset: a random angle (0..360 times pi, taken as radians) and a random length from 0.1 to
    // `radius`; z is 0.
    static engine::Vector3 GetRandomPointInRange(float radius);

private:
    void OnItemArrived(const CurrencyFlyItem& item);
};
