/*
 * Keeps a target scale, applies it at start and tweens towards a larger one on each merge.
 */
#include "lines/MergeSomethingTool.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_REGISTER_TYPE(MergeSomethingTool) { t.Operation("OnMergeTrigger", &MergeSomethingTool::OnMergeTrigger); }

void MergeSomethingTool::Start() { transform()->SetLocalScale(Vector3::one() * currentScale); }

void MergeSomethingTool::OnMergeTrigger() {
    // The old tween must go first, or two would drive the same scale. Quick triggers still add up,
    // because currentScale holds the target: 1, 1.25, 1.5.
    scaleTween.Kill(false);
    currentScale += 0.25f;
    scaleTween = Tweens::Scale(transform(), currentScale, 1.0f).SetEase(Ease::InOutElastic);
}
