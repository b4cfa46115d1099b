#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayoutRevision.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

/// Places the active children of its element in a grid of equal cells, row by row from the upper left.
/// It lays them out once a frame while enabled, and leaves them where they are when disabled.
class GridLayoutGroup : public Component {
public:
    /// How many columns the grid has.
    enum class Constraint { Flexible, FixedColumnCount };
    /// Space kept free inside the element's edges.
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value) { Set(cellSize, value); }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value) { Set(spacing, value); }
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { Set(padding, value); }
    /// Where the block of cells sits when it does not fill the element.
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { Set(childAlignment, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Set(constraint, value); }
    /// The number of columns of a fixed-column grid (at least 1).
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Set(constraintCount, value < 1 ? 1 : value); }

    /// Places the children now: each is anchored to the upper left, sized to a cell and put in its cell.
    void ApplyLayout();

protected:
    /// Places the children once a frame, when something the grid reads changed since the last time.
    void LateUpdate() override;

private:
    template <class T> void Set(T& field, const T& value) {
        field = value;
        LayoutRevision::Advance();
    }

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    uint64_t appliedAt = 0;
    glm::vec2 appliedScreen{0.0f};
};

} // namespace Engine
