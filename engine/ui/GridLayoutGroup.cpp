/*
 * Places children in a grid of equal cells and reports the size that grid prefers. CellCounts
 * decides columns and rows from the constraint or the current rectangle, and both SetLayout and
 * PreferredSize build on it. SetLayout then maps each child index to a cell and writes its
 * position and size on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    // A constraintCount of zero or less counts as one, which keeps the divisions below valid.
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(n, columns);
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(n, rows);
        return;
    }
    Rect r = rectTransform()->rect();
    float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    // The last cell has no gap after it, so one spacing is added to the width: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps float rounding from
    // losing a cell that just fits.
    columns = stepX > 0 ? int(std::floor((r.width - float(padding.horizontal()) + spacing.x + 0.001f) / stepX)) : 1;
    rows = stepY > 0 ? int(std::floor((r.height - float(padding.vertical()) + spacing.y + 0.001f) / stepY)) : 1;
    // A rectangle smaller than one cell still gets one column and one row.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
}

void GridLayoutGroup::SetLayout() {
    auto children = RectChildren();
    int n = int(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    int perLine = startAxis == Axis::Horizontal ? columns : rows;
    int usedX, usedY;
    if (startAxis == Axis::Horizontal) {
        // Alignment uses the cells really filled: 2 children in a grid 4 columns wide form a block
        // 2 wide.
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    float needX = float(usedX) * cellSize.x + float(usedX - 1) * spacing.x;
    float needY = float(usedY) * cellSize.y + float(usedY - 1) * spacing.y;
    float startX = StartOffset(0, needX), startY = StartOffset(1, needY);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used block: with 3 used columns, column 0 becomes 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        SetChildAlongAxis(children[size_t(i)], 0, startX + (cellSize.x + spacing.x) * float(x), cellSize.x);
        SetChildAlongAxis(children[size_t(i)], 1, startY + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = int(RectChildren().size());
    int columns = 1, rows = 1;
    CellCounts(std::max(n, 1), columns, rows);
    if (constraint == Constraint::Flexible) {
        // Flexible grids fill their width and grow downwards.
        if (axis == 0) return rectTransform()->rect().width;
        // The row count from the current height is replaced by the rows that n children need: 10
        // children in 3 columns take 4 rows, so cells of 100 with spacing 10 prefer 430 plus
        // padding.
        rows = CeilDiv(n, columns);
    }
    int count = axis == 0 ? columns : rows;
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    return count > 0 ? float(count) * cell + float(count - 1) * gap + pad : pad;
}

}  // namespace engine
