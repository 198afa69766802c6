/*
 * Shows the effect of the picked element on a hand and can later shrink it away, with
 * curMagicIndex linking the two calls.
 */
#include "combat/HandMagicShow.h"

#include "engine/core/BindAlive.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(HandMagicShow) {
    t.Field("magicList", &HandMagicShow::magicList);
    t.Field("curMagicIndex", &HandMagicShow::curMagicIndex);
}

void HandMagicShow::ShowMagic(int skillType) {
    for (size_t i = 0; i < magicList.size(); ++i) {
        // Numbers start at 1 and the list at 0, so skillType 3 picks index 2. A number that fits
        // no entry hides all the effects and leaves curMagicIndex as it was.
        if (skillType == static_cast<int>(i) + 1) {
            curMagicIndex = static_cast<int>(i);
            SetCurMagicActive(true, 0.5f);
        }
    }
    for (size_t i = 0; i < magicList.size(); ++i)
        if (engine::GameObject* go = magicList[i].get()) go->SetActive(skillType == static_cast<int>(i) + 1);
}

void HandMagicShow::SetCurMagicActive(bool isActive, float time) {
    if (curMagicIndex < 0 || curMagicIndex >= static_cast<int>(magicList.size())) return;
    engine::GameObject* go = magicList[static_cast<size_t>(curMagicIndex)].get();
    if (!go) return;
    if (isActive) {
        go->transform()->SetLocalScale(engine::Vector3::zero());
        engine::Tweens::Scale(go->transform(), 1.0f, time);
    } else {
        // Shrinks to half size and only then switches off. The callback reads curMagicIndex anew
        // when the tween ends, so it repeats the range check.
        engine::Tweens::Scale(go->transform(), 0.5f, time)
            .OnComplete(engine::BindAlive(this, [](HandMagicShow& h) {
                if (h.curMagicIndex < 0 || h.curMagicIndex >= static_cast<int>(h.magicList.size())) return;
                if (engine::GameObject* e = h.magicList[static_cast<size_t>(h.curMagicIndex)].get())
                    e->SetActive(false);
            }));
    }
}
