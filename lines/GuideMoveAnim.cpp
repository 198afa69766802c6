/*
 * Puts the object on the start marker and tweens it to the end marker; both positions are read
 * once, in Start. Without both markers the object stays where it is.
 */
#include "lines/GuideMoveAnim.h"

#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(GuideMoveAnim) {
    t.Field("moveTime", &GuideMoveAnim::moveTime);
    t.Field("StartPos", &GuideMoveAnim::StartPos);
    t.Field("EndPos", &GuideMoveAnim::EndPos);
}

void GuideMoveAnim::Start() {
    engine::Transform* from = StartPos.get();
    engine::Transform* to = EndPos.get();
    if (!from || !to) return;
    transform()->SetPosition(from->position());
    engine::Tweens::Move(transform(), to->position(), moveTime).SetLoops(-1, engine::LoopType::Restart);
}
