#pragma once
// The sizes a layout sees for a rectangle: for each of min, preferred and flexible, the value of the
// highest-priority active layout element on its object that has one (-1 values have none). The
// preferred size is never below the min size; a rectangle without elements is 0 (flexible 0).
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    // The three at once (one look at the object's components).
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
