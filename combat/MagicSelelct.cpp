/*
 * Animates the magic picker of one hand. LeisureStateAnim keeps it circling while nothing is
 * picked. SelectAnim ends that, pulls the icon from the clicked card into the picker, flies the
 * picker to the hand and shrinks it there. Both work on the same transforms, so each kills the
 * tweens still running on them before starting its own.
 */
#include "combat/MagicSelelct.h"

#include "combat/MagicIconSprites.h"
#include "combat/MagicItem.h"
#include "combat/PlayerLogic.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/Utilities.h"

ENGINE_REGISTER_TYPE(MagicSelelct) {
    t.Field("isLeft", &MagicSelelct::isLeft);
    t.Field("Img_Select", &MagicSelelct::Img_Select);
    t.Field("Img_MagicIcon", &MagicSelelct::Img_MagicIcon);
    t.Operation("LeisureStateAnim", &MagicSelelct::LeisureStateAnim);
}

void MagicSelelct::ReadSprites() {
    if (mSpritesRead) return;
    mSpritesRead = true;
    MagicIconSprites::Read(Img_MagicIcon.get(), iconSprites);
}

void MagicSelelct::SetMagicIcon(SkillType skillType) {
    ReadSprites();
    engine::Image* icon = Img_MagicIcon.get();
    if (!icon || iconSprites.empty()) return;
    const int i = static_cast<int>(skillType);
    // Out-of-range types fall back to the last sprite: with six sprites, type 9 shows index 5.
    const size_t at = i >= 0 && i < static_cast<int>(iconSprites.size()) ? static_cast<size_t>(i) : iconSprites.size() - 1;
    icon->SetSprite(iconSprites[at].get());
}

void MagicSelelct::LeisureStateAnim() {
    SetMagicIcon(SkillType::Max);
    if (engine::GameObject* s = Img_Select.get()) s->SetActive(false);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // The rotations below loop without end, so a repeated call would stack them if the old ones
    // weren't killed.
    engine::Tween::Kill(transform());
    // Brings back a picker that SelectAnim has shrunk to zero.
    engine::Tweens::Scale(transform(), 1.0f, 1.0f);
    if (rect) {
        // A pivot outside the rectangle turns the spin into an orbit: at x 1.5 the centre lies one
        // width left of the pivot, at -0.5 one width right.
        rect->SetPivot(isLeft ? engine::Vector2{1.5f, 0.5f} : engine::Vector2{-0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    transform()->SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::LocalRotate(transform(), {0, 0, 180}, 1.0f, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
    if (engine::Image* icon = Img_MagicIcon.get()) {
        engine::Tween::Kill(icon->transform());
        icon->transform()->SetLocalEulerAngles({0, 0, 0});
        // Turns the icon back at the parent's rate of 180 degrees a second, so that under the
        // circling picker it stays upright.
        engine::Tweens::LocalRotate(icon->transform(), {0, 0, -180}, 1.0f, engine::RotateMode::LocalAxisAdd)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    }
}

// Goes from world to screen to the canvas's local coordinates. position is meant for use only when
// the result is true.
bool MagicSelelct::GetWord2UIPos(engine::Transform* target, engine::Vector2& position) {
    engine::Camera* cam = engine::Camera::main();
    engine::Canvas* canvas = Utilities::UIRootCanvas ? Utilities::UIRootCanvas() : nullptr;
    if (!target || !cam || !canvas) return false;
    const engine::Vector3 sp = cam->WorldToScreenPoint(target->position());
    auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform());
    return rect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {sp.x, sp.y}, canvas->worldCamera(),
                                                                                   position);
}

// callback runs about 0.5 s after the call, following two moves of 0.25 s, as the final shrink
// begins. It isn't called when the icon or the card is missing, or when the hand can't be mapped
// to the canvas.
void MagicSelelct::SelectAnim(MagicItem* magicItem, std::function<void()> callback) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Tween::Kill(transform());
    if (rect) engine::Tweens::Pivot(rect, {0.5f, 0.5f}, 0.25f);
    engine::Image* icon = Img_MagicIcon.get();
    if (!icon || !magicItem) return;
    engine::Tween::Kill(icon->transform());
    // Starts the icon on the clicked card; the move to local zero then carries it back into the
    // picker.
    icon->transform()->SetPosition(magicItem->transform()->position());
    SetMagicIcon(magicItem->skillType);
    // Holds callback by value, since it runs after SelectAnim has returned.
    auto flyToHand = [callback](MagicSelelct& s) {
        if (engine::GameObject* sel = s.Img_Select.get()) sel->SetActive(true);
        PlayerLogic* player = PlayerLogic::Instance();
        HandMagicShow* hand = player ? (s.isLeft ? player->LeftHand : player->RightHand).get() : nullptr;
        s.handPoint = hand ? hand->transform() : nullptr;
        engine::Vector2 at;
        if (!GetWord2UIPos(s.handPoint.get(), at)) return;
        engine::Tweens::LocalMove(s.transform(), {at.x, at.y, 0}, 0.25f)
            .OnComplete(engine::BindAlive(&s, [callback](MagicSelelct& m) {
                engine::Tweens::Scale(m.transform(), 0.0f, 0.25f);
                if (callback) callback();
            }));
    };
    engine::Tweens::LocalMove(icon->transform(), engine::Vector3::zero(), 0.25f)
        .OnComplete(engine::BindAlive(this, flyToHand));
}
