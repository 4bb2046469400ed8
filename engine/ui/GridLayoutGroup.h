#pragma once
// Lays out children in cells of `cellSize`, row by row (or column by column), starting from a
// corner; the block of used cells is aligned inside the padded rectangle by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

private:
    // Columns and rows for `n` children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;
};

}  // namespace engine
