#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace lumen {

/// How the world lies on the window. The middle 16 x 9 units are always in view; a wider or taller window
/// sees more, up to 20 x 12, and beyond that gets bars.
class Screen {
public:
    Screen();

    /// The window's size, in its own pixels.
    Vec2 Size() const { return size; }
    void Resize(Vec2 newSize);

    /// The part of the world that is in view.
    Rect View() const { return Rect::Around(viewSize, Vec2(0.5f)); }
    float PixelsPerUnit() const { return scale; }
    /// From the world to window pixels, which count from the top left.
    Affine FromWorld() const { return {{scale, 0}, {0, -scale}, size / 2.0f}; }

    Event<> onResize;

private:
    Vec2 size{0};
    Vec2 viewSize{0};
    float scale = 1;
};

}  // namespace lumen
