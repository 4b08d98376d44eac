/*
 * Places children in lines by first measuring and then positioning them. The first pass groups the
 * active children into lines and sums up their sizes, the optional fit then resizes the owner, and
 * the second pass sets positions from the top line down.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace lumen {

void Layout::Describe(Description& d) {
    Component::Describe(d);
    d.Field("direction", &Layout::direction);
    d.Field("columns", &Layout::columns);
    d.Field("spacing", &Layout::spacing);
    d.Field("padding", &Layout::padding);
    d.Field("align", &Layout::align);
    d.Field("fitSize", &Layout::fitSize);
}

// A row is one line and a column is lines of one. Scale is left out, so a pressed button shoves nothing.
void Layout::Arrange() {
    struct Cell {
        Object* object;
        Rect bounds;
    };
    struct Line {
        std::vector<Cell> cells;
        Vec2 size{0};
    };
    // A grid with 0 or fewer columns gets one child per line.
    const size_t perLine = direction == Direction::Row      ? SIZE_MAX
                           : direction == Direction::Column ? 1
                                                            : std::max(1, columns);
    std::vector<Line> lines;
    for (Object* child : Owner().Children()) {
        if (!child->IsActive()) continue;
        // An inner layout that fits its own size must do so first, or its old size would be
        // measured here.
        if (Layout* inner = child->TryGet<Layout>(); inner && inner->fitSize) inner->Arrange();
        child->anchors.reset();
        // Starting at minus one spacing cancels the one added before the first cell: three cells
        // 100 wide with a spacing of 10 give -10 + 3 * 110 = 320.
        if (lines.empty() || lines.back().cells.size() == perLine) lines.push_back({{}, {-spacing.x, 0}});
        Line& line = lines.back();
        const Vec2 size = line.cells.emplace_back(Cell{child, BoundsOf(*child)}).bounds.Size();
        line.size = {line.size.x + spacing.x + size.x, std::max(line.size.y, size.y)};
    }

    Vec2 total(0, lines.empty() ? 0 : -spacing.y);
    for (const Line& line : lines)
        total = {std::max(total.x, line.size.x), total.y + spacing.y + line.size.y};
    if (fitSize) Owner().size += total + 2.0f * padding - Owner().LocalRect().Size();

    // Read only now, as fitting may just have changed it.
    const Rect rect = Owner().LocalRect();
    const Vec2 anchor = Rect{rect.min + padding, rect.max - padding}.At(align);
    // The top edge of the whole block: at the anchor when align.y is 1, and the full height above
    // it when 0.
    float top = anchor.y + total.y * (1 - align.y);
    for (const Line& line : lines) {
        // Each line is aligned by its own width, so a short last line of a grid is centred when
        // align.x is 0.5.
        float left = anchor.x - line.size.x * align.x;
        for (const Cell& cell : line.cells) {
            cell.object->position.x = left - cell.bounds.min.x;
            // Cells are centred on the height of their line. Subtracting the bounds' centre allows
            // for a child whose origin is not in its middle.
            cell.object->position.y = top - line.size.y / 2 - cell.bounds.Center().y;
            left += cell.bounds.Size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace lumen
