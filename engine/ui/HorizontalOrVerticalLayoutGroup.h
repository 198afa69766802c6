#pragma once
// Shared logic of the row and column layouts: children one after another along the main axis with
// spacing, stretched across the other axis; sizes from each child's min, preferred and flexible sizes
// when the group controls them (else the child's own size), spare room shared by flexible children.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing() const { return mSpacing; }
    void SetSpacing(float v) { mSpacing = v; }
    bool childForceExpandWidth() const { return mChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { mChildForceExpandWidth = v; }
    bool childForceExpandHeight() const { return mChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { mChildForceExpandHeight = v; }
    bool childControlWidth() const { return mChildControlWidth; }
    void SetChildControlWidth(bool v) { mChildControlWidth = v; }
    bool childControlHeight() const { return mChildControlHeight; }
    void SetChildControlHeight(bool v) { mChildControlHeight = v; }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float mSpacing = 0;
    bool mChildForceExpandWidth = true;
    bool mChildForceExpandHeight = true;
    bool mChildControlWidth = true;
    bool mChildControlHeight = true;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
