/*
 * Late updates compare the layout revision and screen size with those of the last placing and lay
 * out again only when either differs. A layout first counts the children that take a cell, derives
 * columns and rows from that count and aligns the whole block, then walks the children again in
 * the same order to place them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Fraction of the spare space left of, and above, the block of cells.
glm::vec2 AlignmentFraction(TextAnchor anchor) {
    // Anchors are listed row by row, three to a row: MiddleRight is 5, so 5 % 3 gives 1.0 across
    // and 5 / 3 gives 0.5 down.
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

} // namespace

void GridLayoutGroup::LateUpdate() {
    const glm::vec2 screen = Canvas::ScreenSize();
    if (appliedAt == LayoutRevision::Current() && appliedScreen == screen)
        return;
    ApplyLayout();
    // Taken after the placing, which moves the revision on when it moved a cell.
    appliedAt = LayoutRevision::Current();
    appliedScreen = screen;
}

void GridLayoutGroup::ApplyLayout() {
    // What the grid reads: its rectangle, which hangs on the ones above, and its children.
    GetTransform().WatchForLayoutUpward();
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr)
        return;
    const Rect rect = own->Rect();
    int count = 0;
    for (const Transform* child : GetTransform().Children()) {
        child->WatchForLayout();
        const SceneObject& o = child->GetSceneObject();
        if (o.ActiveSelf() && o.GetComponent<RectTransform>() != nullptr)
            ++count;
    }
    if (count == 0)
        return;

    int columns = constraintCount;
    if (constraint == Constraint::Flexible) {
        const float width = rect.size.x - padding.left - padding.right;
        const float step = cellSize.x + spacing.x;
        // A row has one gap fewer than cells, so one spacing is added before dividing: width 320,
        // cells of 100 and spacing 10 give 330 / 110, or 3 columns. The 0.001 keeps rounding from
        // losing a column on an exact fit.
        const float fits = step > 0.0f ? std::floor((width + spacing.x + 0.001f) / step) : 1.0f;
        columns = static_cast<int>(std::clamp(fits, 1.0f, static_cast<float>(count)));
    }
    // A single short row is aligned by the cells it has, not by the columns allowed.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block(static_cast<float>(usedColumns) * cellSize.x +
                              static_cast<float>(usedColumns - 1) * spacing.x,
                          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    const glm::vec2 available(rect.size.x - padding.left - padding.right,
                              rect.size.y - padding.top - padding.bottom);
    const glm::vec2 fraction = AlignmentFraction(childAlignment);
    // A block wider than the space makes the difference negative, so a centred one overflows both
    // sides equally.
    const float startX = padding.left + (available.x - block.x) * fraction.x;
    const float startY = padding.top + (available.y - block.y) * fraction.y;

    int index = 0;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& o = child->GetSceneObject();
        RectTransform* cell = o.GetComponent<RectTransform>();
        // Must skip the same children as the count above, or the cells would not match the
        // measured block.
        if (!o.ActiveSelf() || cell == nullptr)
            continue;
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left,
                                            startX + static_cast<float>(column) * (cellSize.x + spacing.x),
                                            cellSize.x);
        cell->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top,
                                            startY + static_cast<float>(row) * (cellSize.y + spacing.y),
                                            cellSize.y);
    }
}

} // namespace Engine
