/*
 * Derives scale and view from the window's size, and announces each change once both are set.
 */
#include "engine/draw/Screen.h"

#include <glm/common.hpp>

#include "engine/Application.h"

namespace lumen {
namespace {

constexpr Vec2 leastView{16, 9};
constexpr Vec2 mostView{20, 12};

}  // namespace

Screen::Screen() {
    Resize(App().Options().screenSize);
}

void Screen::Resize(Vec2 newSize) {
    newSize = glm::max(newSize, Vec2(1));
    if (std::exchange(size, newSize) == newSize) return;
    // The tighter side decides: 1600 x 1200 gives min(100, 133.3) = 100, so the view is 16 x 12.
    scale = std::fmin(size.x / leastView.x, size.y / leastView.y);
    viewSize = glm::min(size / scale, mostView);
    onResize();
}

}  // namespace lumen
