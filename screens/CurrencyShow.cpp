/*
 * Runs one burst of flying icons. ShowAnim picks the icons and gives each its own tween sequence,
 * whose completion carries a CurrencyFlyItem pointing at one counter shared by the whole run.
 * OnItemArrived counts the finished sequences there, and the last one runs the callback and
 * destroys the object, so an object serves a single run.
 */
#include "screens/CurrencyShow.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "common/GameEnums.h"
#include "framework/SettingUtilty.h"

ENGINE_REGISTER_TYPE(CurrencyShow) {}

namespace {

// The generator is seeded once and keeps its state between calls. An empty or reversed range gives
// `from`, so a burst radius of 0.1 or less makes the length exactly 0.1.
float RandomRange(float from, float to) {
    static std::mt19937 generator{std::random_device{}()};
    if (!(to > from)) return from;
    return std::uniform_real_distribution<float>(from, to)(generator);
}

}  // namespace

engine::Vector3 CurrencyShow::GetRandomPointInRange(float radius) {
    const float angle = RandomRange(0.0f, 360.0f) * std::numbers::pi_v<float>;
    const float length = RandomRange(0.1f, radius);
    return {length * std::cos(angle), length * std::sin(angle), 0.0f};
}

void CurrencyShow::ShowAnim(engine::Vector3 startPos, engine::Vector3 targetPos, float endScale,
                            std::function<void()> callback, int count, float spreadRange) {
    auto counter = std::make_shared<CurrencyFlyCounter>();
    counter->callback = std::move(callback);
    counter->owner = engine::Ref<CurrencyShow>(this);

    engine::GameObject* root = gameObject();
    const size_t children = root->childCount();
    // A negative count must become 0 before the cast to size_t, where it would turn huge and leave
    // the children on. The first children are the ones switched off: with 5 children and a count
    // of 3, children 0 and 1 go.
    if (count < 0) count = 0;
    if (static_cast<size_t>(count) < children)
        for (size_t i = 0; i < children - static_cast<size_t>(count); ++i) root->GetChild(i)->SetActive(false);

    // The root moves before the loop reads the icon positions, so the burst starts around
    // startPos.
    transform()->SetPosition(startPos);

    std::vector<engine::Image*> icons = root->GetComponentsInChildren<engine::Image>(false);
    std::erase_if(icons, [](engine::Image* image) { return !image->enabled(); });
    counter->total = static_cast<int>(icons.size());
    if (icons.empty()) {
        // Nothing can arrive, so nothing would ever remove the copy: remove it now.
        engine::Log::Warning(NoIconText);
        engine::Object::Destroy(root);
        return;
    }

    const float n = static_cast<float>(icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Transform* icon = icons[i]->transform();
        const engine::Vector3 pos = icon->position();
        icon->SetLocalEulerAngles({0, 0, RandomRange(0.0f, 360.0f)});
        const engine::Vector3 offset = GetRandomPointInRange(spreadRange);
        // Later icons drift longer, which staggers the arrivals: four icons drift 0.1, 0.35, 0.6
        // and 0.85 seconds.
        const float d = 0.1f + static_cast<float>(i) / n;

        CurrencyFlyItem item{engine::Ref<engine::Transform>(icon), counter};
        // The three moves end at d + 0.75 seconds. The turn spans the last flight, while the scale
        // starts halfway through it and ends at d + 1, so completion comes 0.25 seconds after
        // landing.
        engine::Sequence sequence = engine::Sequence::Create();
        sequence.Append(engine::Tweens::Move(icon, pos + offset, 0.25f).SetEase(engine::Ease::InCubic))
            .Append(engine::Tweens::Move(icon, pos + offset * 1.1f, d).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Move(icon, targetPos, 0.5f).SetEase(engine::Ease::InOutCubic))
            .Insert(d + 0.25f, engine::Tweens::LocalRotate(icon, engine::Vector3::zero(), 0.5f))
            .Insert(d + 0.5f, engine::Tweens::Scale(icon, endScale, 0.5f))
            .SetTarget(icon)
            .OnComplete(engine::BindAlive(this, [item](CurrencyShow& show) { show.OnItemArrived(item); }));
    }
}

void CurrencyShow::OnItemArrived(const CurrencyFlyItem& item) {
    CurrencyFlyCounter& counter = *item.counter;
    ++counter.finished;
    if (engine::Transform* icon = item.icon.get()) icon->gameObject()->SetActive(false);
    SettingUtilty::Shake(ShakeStrengthType::light);
    if (counter.finished != counter.total) return;
    // The callback runs before the destroy is requested, and the owner is looked up only
    // afterwards.
    if (counter.callback) counter.callback();
    if (CurrencyShow* owner = counter.owner.get()) engine::Object::Destroy(owner->gameObject());
}
