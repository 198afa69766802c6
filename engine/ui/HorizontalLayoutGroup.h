#pragma once
// Places its object's children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
