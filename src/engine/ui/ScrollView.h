#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Control.h"

namespace lumen {

/// Shows a part of a longer child through its own rectangle. It follows drags and the wheel, glides on
/// when let go and springs back from its ends.
class ScrollView : public Control {
public:
    static void Describe(Description& d);

    /// From 0 at the top or left to 1 at the far end.
    float Position() const;
    void SetPosition(float fraction);
    /// The pixels that it can travel, and those that it travels in a second.
    float Range() const;
    float Velocity() const { return velocity; }
    /// Scrolls as little as brings an object of the content wholly into view.
    void Reveal(const Object& object);

    void Prepare(DrawState& state) const override;
    void OnPointerDown(Vec2) override { velocity = 0; }
    bool BeginDrag() override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    /// The position along x and y.
    Event<Vec2> onValueChanged;
    Event<> onEndDrag;

private:
    void OnDisable() override;
    void OnAnimate() override;
    void OnArrange() override;

    Ref<Object> content;
    /// A scroll bar's thumb, which travels across its own parent.
    Ref<Object> thumb;
    bool horizontal = false;

    /// Pixels from the start.
    float scrolled = 0;
    float lastScrolled = 0;
    float velocity = 0;
    bool isDragged = false;
};

/// A position among cells that follows drags and the wheel and always settles on one. It draws nothing:
/// whoever listens places the cells.
class Carousel : public Control {
public:
    static void Describe(Description& d);

    void SetTotalCount(int count) { totalCount = count; }
    float Position() const { return position; }
    void ScrollTo(int index, float seconds, Ease ease);

    bool BeginDrag() override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    /// In cells, fractional while it moves.
    Event<float> onPositionChanged;
    /// The cell that it will settle on.
    Event<int> onSelectionChanged;

private:
    void OnStart() override { onPositionChanged(position); }
    void MoveTo(float cell);

    /// The pixels of drag that move it by one cell.
    float cellWidth = 700;
    int totalCount = 0;
    float position = 0;
    int selected = 0;
    Tween glide;
};

}  // namespace lumen
