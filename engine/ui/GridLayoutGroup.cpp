/*
 * Lays children out in equal cells in two stages: the layout input methods report how much room
 * the grid wants, then the set methods size and place the cells. The vertical input depends on the
 * rectangle's current width when the constraint is flexible, so the width has to be settled before
 * it runs. Both set methods go through SetCellsAlongAxis, where the horizontal pass fixes sizes
 * and the vertical pass fixes positions on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(GridLayoutGroup) {
    t.Field("startCorner", &GridLayoutGroup::mStartCorner);
    t.Field("startAxis", &GridLayoutGroup::mStartAxis);
    t.Field("cellSize", &GridLayoutGroup::mCellSize);
    t.Field("spacing", &GridLayoutGroup::mSpacing);
    t.Field("constraint", &GridLayoutGroup::mConstraint);
    // Goes through the setter rather than the field, so a loaded count below 1 becomes 1 and the
    // divisions by it stay valid.
    t.Property<int>(
        "constraintCount", [](const GridLayoutGroup& g) { return g.constraintCount(); },
        [](GridLayoutGroup& g, int n) { g.SetConstraintCount(n); });
}

namespace {
// Rounds up, so a part-filled row counts as a row: 7 children at 3 per row give (7 + 2) / 3 = 3.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }

// Cells of `cell` with `spacing` that fit in `length`.
int CellsThatFit(float length, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the length: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2,
    // and a length too short for one cell still yields 1.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (mConstraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = mConstraintCount;
    } else if (mConstraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, mConstraintCount);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto width = [this](int columns) {
        return mPadding.horizontal() + (mCellSize.x + mSpacing.x) * columns - mSpacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 1;
    if (mConstraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, mConstraintCount);
    } else if (mConstraint == GridConstraint::FixedRowCount) {
        minRows = mConstraintCount;
    } else {
        RectTransform* rt = rectTransform();
        // A stale width here would give the row count of the old width. With 320 left inside the
        // padding, cells of 100 and gaps of 10, 7 children need 3 rows.
        const float width = rt ? rt->rect().width : 0.0f;
        const int columns = CellsThatFit(width - mPadding.horizontal(), mCellSize.x, mSpacing.x);
        minRows = CeilDiv(count, columns);
    }
    const float height = mPadding.vertical() + (mCellSize.y + mSpacing.y) * minRows - mSpacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Cells are anchored to the top-left corner and sized once; the vertical pass places them.
        for (RectTransform* child : children) {
            // With both anchors on one point the size delta is the cell's full size, whatever the
            // parent measures.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(mCellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    // Leaving on zero children also keeps the upper bounds of the clamps below from dropping under
    // 1.
    if (!rt || count == 0) return;
    const Rect r = rt->rect();
    int cellsX = 1, cellsY = 1;
    if (mConstraint == GridConstraint::FixedColumnCount) {
        cellsX = mConstraintCount;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (mConstraint == GridConstraint::FixedRowCount) {
        cellsY = mConstraintCount;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(r.width - mPadding.horizontal(), mCellSize.x, mSpacing.x);
        cellsY = CellsThatFit(r.height - mPadding.vertical(), mCellSize.y, mSpacing.y);
    }
    // Relies on the numbering of GridCorner: odd values are right corners, 2 and up are lower
    // ones, so LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(mStartCorner) % 2;
    const int cornerY = static_cast<int>(mStartCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (mStartAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only columns in use, so 3 children under a fixed count of 5 are aligned as a
        // block 3 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required{actualX * mCellSize.x + (actualX - 1) * mSpacing.x,
                           actualY * mCellSize.y + (actualY - 1) * mSpacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (mStartAxis == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the used columns: with 3 of them, 0 becomes 2 and 2 becomes 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (mCellSize.x + mSpacing.x) * x, mCellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (mCellSize.y + mSpacing.y) * y, mCellSize.y);
    }
}

}  // namespace engine
