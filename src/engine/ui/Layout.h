#pragma once

#include "engine/draw/Visual.h"

namespace lumen {

/// Lines up its active children, each as large as its rectangle or picture, every frame.
class Layout : public Component {
public:
    enum class Direction { Row, Column, Grid };
    friend constexpr auto EnumNames(Direction) { return "Row Column Grid"; }

    static void Describe(Description& d);

    /// For code that must know the places before the frame ends.
    void Arrange();

private:
    void OnArrange() override { Arrange(); }

    Direction direction = Direction::Row;
    /// Of a grid.
    int columns = 2;
    Vec2 spacing{0};
    Vec2 padding{0};
    /// Where the children sit in the rectangle, from (0, 0) at the bottom left to (1, 1).
    Vec2 align{0.5f};
    /// Sizes the rectangle to the children, as the content of a scroll view needs.
    bool fitSize = false;
};

}  // namespace lumen
