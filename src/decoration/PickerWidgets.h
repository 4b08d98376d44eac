#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class ScrollView;

/// Makes the horizontal scroll view of its object settle with an item in the middle, and shrinks and fades
/// the others. An item is a child of the content; the effect goes on that child's own first child, so that
/// the layout is not disturbed.
class ScrollRectEnsureVisible : public Component {
public:
    static void Describe(Description& d);

    /// Glides there, faster and faster.
    void ScrollToItem(int index);
    void ScrollToItemImmediately(int index);
    void ScrollBy(int items);
    void ScrollToNearest() { ScrollToItem(Nearest()); }
    /// Lets the list coast, and snaps it once it is slow or at an end.
    Routine OnEndDrag();

    /// In pixels.
    float GetDistanceToCenter(const Object& item) const;

    /// Another item has become the nearest to the middle.
    Event<int> onCentred;

private:
    void OnArrange() override;
    void SetOpacityScale() const;
    Routine Glide(float target);
    ScrollView& View() const;
    /// How far the view must be scrolled, in pixels, for the item to be in its middle.
    float OffsetOf(const Object& item) const;
    float PositionOf(int index) const;
    int Nearest() const;

    Ref<Object> mContent;
    float speed = 1;
    /// The distances from the middle up to which an item is opaque, and has its full size.
    float opacitymax = 500;
    float scalemax = 100;
    int centred = -1;
};

/// Makes dots come and go after the text of its object.
class TextAnimation : public Component {
public:
    static void Describe(Description& d);

    void OnShow();
    void SetText(const std::string& txt);
    void OnHide();

private:
    void OnCreate() override { Label = ShowText; }
    void OnStart() override;
    Routine Cycle();

    /// Seconds for each step.
    float Time = 0.5f;
    bool OnShowAtStart = false;
    std::string ShowText = "Loading";
    /// The text given is a key, and `Label` keeps it.
    bool isUseLanguage = false;
    std::string Label;
};

}  // namespace lumen
