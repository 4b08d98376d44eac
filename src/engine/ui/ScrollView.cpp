/*
 * Scrolls content inside a view, and steps a carousel from cell to cell. In a scroll view, drags
 * change `scrolled` and the wheel changes `velocity`; OnAnimate then applies momentum and the pull
 * back from the ends, and OnArrange turns the result into positions for content and thumb.
 * `scrolled` is in pixels from the start and may lie beyond either end for a while. The carousel
 * moves no objects itself: it keeps a position counted in cells, reports each change by event, and
 * uses a tween to settle on a whole cell.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/ui/Layout.h"

namespace lumen {
namespace {

/// Rates per second.
constexpr float friction = 4;
constexpr float springBack = 14;
constexpr float velocityFollow = 20;

/// How much of a drag counts beyond an end.
constexpr float overscrollGive = 0.35f;
// OnWheel multiplies this by friction, since a speed that decays at that rate covers about speed /
// friction: one notch adds 560 pixels a second, which carries the content about 140 pixels.
constexpr float pixelsPerNotch = 140;

constexpr float settleSeconds = 0.35f;
/// A drag of this share of a cell is enough to move on by one.
constexpr float flick = 0.15f;

}  // namespace

void ScrollView::Describe(Description& d) {
    Control::Describe(d);
    d.Field("content", &ScrollView::content);
    d.Optional("thumb", &ScrollView::thumb);
    d.Field("horizontal", &ScrollView::horizontal);
    d.Field("onValueChanged", &ScrollView::onValueChanged);
    d.Field("onEndDrag", &ScrollView::onEndDrag);
}

float ScrollView::Range() const {
    return std::max(0.0f, (content->LocalRect().Size() - Owner().LocalRect().Size())[horizontal ? 0 : 1]);
}

float ScrollView::Position() const {
    // Content that fits has no range to divide by and counts as being at the start. The clamp
    // hides overscroll from callers.
    return Range() > 0 ? Clamp01(scrolled / Range()) : 0;
}

void ScrollView::SetPosition(float fraction) {
    scrolled = Clamp01(fraction) * Range();
    velocity = 0;
}

void ScrollView::Reveal(const Object& object) {
    // Places the content by the present `scrolled` first, as the shift below is measured from
    // where the object is now.
    OnArrange();
    const Rect view = Owner().LocalRect();
    const Rect world = WorldBoundsOf(object);
    const Rect box{Owner().ToLocalPixels(world.min), Owner().ToLocalPixels(world.max)};
    // Positive means scroll further on, for an object past the right or the bottom edge; one that
    // is 50 pixels below the view adds 50.
    const Vec2 shift = Vec2(std::max(0.0f, box.max.x - view.max.x) - std::max(0.0f, view.min.x - box.min.x),
                            std::max(0.0f, view.min.y - box.min.y) - std::max(0.0f, box.max.y - view.max.y));
    if (Range() > 0) SetPosition((scrolled + shift[horizontal ? 0 : 1]) / Range());
}

void ScrollView::Prepare(DrawState& state) const {
    Mask::Cut(state);
}

bool ScrollView::BeginDrag() {
    // Refuses when everything fits, so that the drag is offered to a control further up.
    return isDragged = Range() > 0;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    const Vec2 moved = Owner().ToLocalPixels(to) - Owner().ToLocalPixels(from);
    // Dragging left or up moves on through the content. Beyond an end, 100 pixels of drag count as
    // 35.
    scrolled += (horizontal ? -moved.x : moved.y) * (scrolled < 0 || scrolled > Range() ? overscrollGive : 1);
}

void ScrollView::OnDragEnd() {
    isDragged = false;
    onEndDrag();
}

bool ScrollView::OnWheel(float notches) {
    velocity -= notches * pixelsPerNotch * friction;
    return Range() > 0;
}

void ScrollView::OnDisable() {
    isDragged = false;
    velocity = 0;
}

void ScrollView::OnAnimate() {
    const float seconds = std::fmin(RealDeltaTime(), Clock::longestFrame);
    // Follows the speed of the drag smoothly, so that letting go carries on at a recent average
    // and not at the last frame's jump. A frame of no length must not get here, as it would divide
    // by zero.
    if (isDragged && seconds > 0) {
        velocity = Lerp(velocity, (scrolled - lastScrolled) / seconds, Clamp01(velocityFollow * seconds));
    } else {
        scrolled += velocity * seconds;
        const float inside = std::clamp(scrolled, 0.0f, Range());
        // Speed dies seven times as fast beyond an end, 28 against 4 a second, so a throw does not
        // run far out.
        velocity *= std::exp(-seconds * (inside == scrolled ? friction : 2 * springBack));
        // The overscroll shrinks by the same share in equal time: after 0.05 s about half is left.
        // Below 0.1 pixel it snaps to the end, so the changes stop.
        scrolled = std::abs(scrolled - inside) < 0.1f
                       ? inside
                       : Lerp(inside, scrolled, std::exp(-seconds * springBack));
        if (std::abs(velocity) < 1) velocity = 0;
    }
    // Compares with the last frame, so SetPosition and drags are reported here too, once a frame
    // at most.
    if (std::exchange(lastScrolled, scrolled) != scrolled) {
        onValueChanged(horizontal ? Vec2(Position(), 0) : Vec2(0, Position()));
    }
}

void ScrollView::OnArrange() {
    // Must come before the content is measured, since a layout that fits its size may change it.
    if (Layout* layout = content->TryGet<Layout>()) layout->Arrange();
    const Rect view = Owner().LocalRect();
    const Rect own = content->LocalRect();
    content->anchors.reset();
    if (horizontal) {
        content->position.x = view.min.x - own.min.x - scrolled;
    } else {
        // At 0 the tops of content and view meet; scrolling on raises the content.
        content->position.y = view.max.y - own.max.y + scrolled;
    }
    if (!thumb) return;
    const int axis = horizontal ? 0 : 1;
    const float travel = (thumb->Parent()->LocalRect().Size() - thumb->LocalRect().Size())[axis];
    // Counts from the middle of the track: a thumb of 100 in a track of 400 travels 300, from 150
    // at the start to -150 at the end when vertical.
    thumb->position[axis] = travel * (horizontal ? Position() - 0.5f : 0.5f - Position());
    thumb->Parent()->alpha = Range() > 0 ? 1 : 0;
}

void Carousel::Describe(Description& d) {
    Control::Describe(d);
    d.Field("cellWidth", &Carousel::cellWidth);
    d.Field("totalCount", &Carousel::totalCount);
    d.Field("onPositionChanged", &Carousel::onPositionChanged);
    d.Field("onSelectionChanged", &Carousel::onSelectionChanged);
}

void Carousel::ScrollTo(int index, float seconds, Ease ease) {
    selected = std::clamp(index, 0, std::max(0, totalCount - 1));
    // The old glide has to stop, or two tweens would both write `position`.
    glide.Stop();
    glide = Tween::Value(*this, position, static_cast<float>(selected), seconds,
                         [this](float cell) { MoveTo(cell); })
                .Curve(ease)
                .InRealTime();
    // Raised at once, before the glide arrives, and also when the selection is the same as before.
    onSelectionChanged(selected);
}

void Carousel::MoveTo(float cell) {
    position = cell;
    onPositionChanged(position);
}

bool Carousel::BeginDrag() {
    glide.Stop();
    return true;
}

void Carousel::OnDrag(Vec2 from, Vec2 to) {
    const bool isBeyondEnd = position < 0 || position > static_cast<float>(totalCount - 1);
    const float moved = Owner().ToLocalPixels(to).x - Owner().ToLocalPixels(from).x;
    // With cells 400 wide, a drag of 100 pixels to the left adds 0.25 cell.
    MoveTo(position - moved / cellWidth * (isBeyondEnd ? overscrollGive : 1));
}

void Carousel::OnDragEnd() {
    const float moved = position - static_cast<float>(selected);
    // Shifts the rounding point from half a cell to `flick`: 0.2 of a cell becomes 0.55 and moves
    // on by one, while 0.1 becomes 0.45 and goes back.
    const float nudge = std::copysign(0.5f - flick, moved);
    ScrollTo(static_cast<int>(std::lround(position + nudge)), settleSeconds, Ease::OutCubic);
}

bool Carousel::OnWheel(float notches) {
    // Notches during a glide are used up without effect, so one spin of the wheel does not race
    // through the cells.
    if (!glide.IsRunning() && notches != 0)
        ScrollTo(selected + (notches < 0 ? 1 : -1), settleSeconds, Ease::OutCubic);
    return true;
}

}  // namespace lumen
