#pragma once
// Runs the layout pass: sizes computed bottom-up, rectangles set top-down, first widths, then heights.
// Every enabled layout group and size fitter is laid out once per frame before drawing (RebuildAll);
// call ForceRebuildLayoutImmediate to read laid-out positions earlier in the frame.
namespace engine {

class Behaviour;
class RectTransform;

class LayoutRebuilder {
public:
    // The per-frame pass over the registered controllers.
    static void RebuildAll();
    // Layout groups and size fitters register themselves while enabled.
    static void Register(Behaviour* controller);
    static void Unregister(Behaviour* controller);

    // Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Asks for a layout of `rect`'s tree; the per-frame pass already does it, so this only exists for
    // callers written for lazy layout.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
