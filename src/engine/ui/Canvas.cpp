/*
 * Scales and sizes a root UI rectangle to the view, on loading, on creation, when the match
 * changes and whenever the screen is resized.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Description.h"
#include "engine/draw/Screen.h"

namespace lumen {
namespace {

constexpr Vec2 layoutSize{1920, 1080};

}  // namespace

void Canvas::Describe(Description& d) {
    SortGroup::Describe(d);
    d.Field("match", &Canvas::match);
}

void Canvas::Prepare(DrawState& state) const {
    SortGroup::Prepare(state);
    state.isInCanvas = true;
}

void Canvas::SetMatch(float widthOrHeight) {
    match = widthOrHeight;
    Fit();
}

void Canvas::OnLoad(Loading&) {
    Owner().UsePixels();
    Fit();
}

void Canvas::OnCreate() {
    Owner().UsePixels();
    Use<Screen>().onResize.Add(*this, [this] { Fit(); });
    Fit();
}

void Canvas::Fit() {
    // A canvas below another one keeps the scale and size it has.
    if (Owner().Parent() && Owner().Parent()->FindAbove<Canvas>()) return;
    const Vec2 view = Use<Screen>().View().Size() * pixelsPerUnit;
    const Vec2 ratio = view / layoutSize;
    // The blend is made on logarithms: a 3840 x 1080 view has the ratios 2 and 1, so a match of
    // 0.5 gives 2 to the power 0.5, about 1.41.
    const float scale = match ? std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *match)) : 1;
    Owner().scale = Vec2(scale);
    Owner().size = view / scale;
}

}  // namespace lumen
