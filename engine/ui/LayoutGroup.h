#pragma once
// Base of the components that place their object's children: the children taking part (active, with a
// rectangle, not ignoring layout), padding, alignment of the children inside the rectangle, and the
// sizes the group itself reports to a layout above it (or to a ContentSizeFitter on its object).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextEnumNames.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
    ENGINE_TYPE(LayoutGroup, Behaviour)
public:
    const RectOffset& padding() const { return mPadding; }
    void SetPadding(const RectOffset& p) { mPadding = p; }
    TextAnchor childAlignment() const { return mChildAlignment; }
    void SetChildAlignment(TextAnchor a) { mChildAlignment = a; }

    RectTransform* rectTransform() const;
    // The children placed by the last layout pass, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return mRectChildren; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return mTotalMin.x; }
    float preferredWidth() const override { return mTotalPreferred.x; }
    float flexibleWidth() const override { return mTotalFlexible.x; }
    float minHeight() const override { return mTotalMin.y; }
    float preferredHeight() const override { return mTotalPreferred.y; }
    float flexibleHeight() const override { return mTotalFlexible.y; }

    void OnEnable() override;
    void OnDisable() override;
    ~LayoutGroup() override;

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return mTotalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return mTotalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return mTotalFlexible[axis]; }
    float paddingAlong(int axis) const { return axis == 0 ? mPadding.horizontal() : mPadding.vertical(); }
    // Where children needing `requiredSpaceWithoutPadding` start along `axis`, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the child alignment's fraction along `axis` (from the left, and from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Places `child` `pos` from the left (axis 0) or top (axis 1) edge, `size` across.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    RectOffset mPadding;
    TextAnchor mChildAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> mRectChildren;
    Vector2 mTotalMin, mTotalPreferred, mTotalFlexible;
};

}  // namespace engine
