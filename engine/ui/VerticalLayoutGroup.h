#pragma once
// Places its object's children in a column, top to bottom (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
