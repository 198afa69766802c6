/*
 * Serves both rows and columns with one pair of methods, told apart by the axis and the isVertical
 * flag. CalcAlongAxis folds the children's sizes into group totals, and SetChildrenAlongAxis later
 * reads those totals to share out the real size, so the first must have run for an axis before the
 * second. Both take child sizes from GetChildSizes with the same flags, which keeps the totals and
 * the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalOrVerticalLayoutGroup) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::mSpacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::mChildForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::mChildForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::mChildControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::mChildControlHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child that sizes itself cannot shrink or grow, so its minimum and preferred sizes are
    // equal.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    // Raises the weight to at least 1: a weight of 0 becomes 1, while 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = paddingAlong(axis);
    const bool controlSize = axis == 0 ? mChildControlWidth : mChildControlHeight;
    const bool forceExpand = axis == 0 ? mChildForceExpandWidth : mChildForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the children: axis 0 of a column or axis 1 of a row. Sizes
    // then combine by maximum instead of by sum.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + mSpacing;
            totalPreferred += preferred + mSpacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, one too many. Three children of 50 with spacing 10
    // and padding 20 total 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= mSpacing;
        totalPreferred -= mSpacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = rt->rect().size()[axis];
    const bool controlSize = axis == 0 ? mChildControlWidth : mChildControlHeight;
    const bool forceExpand = axis == 0 ? mChildForceExpandWidth : mChildForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();

    if (alongOtherAxis) {
        const float innerSize = size - paddingAlong(axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With size 200, padding 20, minimum 50 and preferred 100, a rigid child gets 100 and
            // a flexible one the inner 180. A minimum above the inner size wins, so the child
            // overflows; the inner max keeps the clamp's bounds in order.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? mPadding.left : mPadding.top;
    float flexibleMultiplier = 0;
    // The preferred total already includes padding, so it is compared with the full size.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Alignment matters only when no child can absorb the surplus; otherwise the surplus is
        // split by flexible weight, 100 spare over a total weight of 2 giving 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingAlong(axis));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Places the group between its minimum (0) and preferred (1) totals: size 200 between 100 and
    // 300 gives 0.5, so a child of 40 to 120 gets 80. Below the minimum it stays 0 and the
    // children overflow.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The child keeps its own size and is shifted inside its slot: 60 in a slot of 100 at
            // alignment 0.5 moves by 20.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so the slots still add up to the
        // totals.
        pos += childSize + mSpacing;
    }
}

}  // namespace engine
