#pragma once
// Places its object's children in a grid of equal cells: rows filled first (or columns, startAxis) from
// a start corner, as many per row as fit the width, or a fixed number of columns or rows (constraint).
#include "engine/ui/LayoutGroup.h"

namespace engine {

ENGINE_ENUM(GridCorner, int, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3)
ENGINE_ENUM(GridAxis, int, Horizontal = 0, Vertical = 1)
ENGINE_ENUM(GridConstraint, int, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)
public:
    GridCorner startCorner() const { return mStartCorner; }
    void SetStartCorner(GridCorner c) { mStartCorner = c; }
    GridAxis startAxis() const { return mStartAxis; }
    void SetStartAxis(GridAxis a) { mStartAxis = a; }
    Vector2 cellSize() const { return mCellSize; }
    void SetCellSize(Vector2 s) { mCellSize = s; }
    Vector2 spacing() const { return mSpacing; }
    void SetSpacing(Vector2 s) { mSpacing = s; }
    GridConstraint constraint() const { return mConstraint; }
    void SetConstraint(GridConstraint c) { mConstraint = c; }
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int n) { mConstraintCount = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    GridCorner mStartCorner = GridCorner::UpperLeft;
    GridAxis mStartAxis = GridAxis::Horizontal;
    Vector2 mCellSize{100, 100};
    Vector2 mSpacing;
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 2;
};

}  // namespace engine
