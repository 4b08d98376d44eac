/*
 * Keeps a horizontal list centred on one of its items and animates the dots of a waiting text. The
 * list works with two measures: offsets in pixels, for comparing items, and the scroll view's
 * position from 0 to 1, for moving it. Scrolling by index, by a number of items or at the end of a
 * drag leads to the same glide, while each arrangement updates the fading and reports a newly
 * centred item.
 */
#include "decoration/PickerWidgets.h"

#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace lumen {

void ScrollRectEnsureVisible::Describe(Description& d) {
    using Self = ScrollRectEnsureVisible;
    Component::Describe(d);
    d.Field("mContent", &Self::mContent);
    d.Field("speed", &Self::speed);
    d.Field("opacitymax", &Self::opacitymax);
    d.Field("scalemax", &Self::scalemax);
    d.Field("onCentred", &Self::onCentred);
    d.Handler("ScrollToItem", &Self::ScrollToItem);
    d.Handler("ScrollBy", &Self::ScrollBy);
    d.Handler("OnEndDrag", &Self::OnEndDrag);
}

ScrollView& ScrollRectEnsureVisible::View() const {
    return Owner().Get<ScrollView>();
}

// For example, an item whose middle is 900 pixels from the content's left edge, in a view 600
// wide, gives 900 - 300 = 600.
float ScrollRectEnsureVisible::OffsetOf(const Object& item) const {
    const float middle = mContent->ToLocalPixels(WorldBoundsOf(item).Center()).x;
    return middle - mContent->LocalRect().min.x - Owner().LocalRect().Size().x / 2;
}

// An offset of 600 in a range of 1200 gives 0.5. Items near the ends cannot reach the middle, so
// an offset of -100 becomes 0. With no range there is nothing to scroll, and the test avoids a
// division by zero.
float ScrollRectEnsureVisible::PositionOf(int index) const {
    return View().Range() > 0 ? Clamp01(OffsetOf(mContent->Child(index)) / View().Range()) : 0;
}

float ScrollRectEnsureVisible::GetDistanceToCenter(const Object& item) const {
    return std::abs(OffsetOf(item) - View().Position() * View().Range());
}

// The content must have at least one child, as the minimum of an empty range is undefined. On a
// tie the earlier child wins.
int ScrollRectEnsureVisible::Nearest() const {
    const auto distance = [this](const Object* item) { return GetDistanceToCenter(*item); };
    return std::ranges::min(mContent->Children(), {}, distance)->SiblingIndex();
}

void ScrollRectEnsureVisible::ScrollToItem(int index) {
    // Ends an earlier glide or a pending snap, which would otherwise pull the view towards another
    // target.
    StopAllRoutines();
    StartRoutine(Glide(PositionOf(index)));
}

void ScrollRectEnsureVisible::ScrollToItemImmediately(int index) {
    StopAllRoutines();
    // Items may just have been shown or hidden, and PositionOf measures their bounds, so the
    // layout has to be brought up to date first.
    mContent->Get<Layout>().Arrange();
    View().SetPosition(PositionOf(index));
    // Raised even if this index was centred before, because the item there may now stand for
    // something else.
    onCentred(centred = index);
}

void ScrollRectEnsureVisible::ScrollBy(int items) {
    ScrollToItem(std::clamp(Nearest() + items, 0, mContent->ChildCount() - 1));
}

Routine ScrollRectEnsureVisible::Glide(float target) {
    constexpr float nearEnough = 0.01f;
    for (float step = 0; std::abs(target - View().Position()) > nearEnough;) {
        co_await NextFixedStep();
        // The step grows each time: with a fixed step of 0.02 and a speed of 1 the view moves
        // 0.02, 0.04, then 0.06. The clamp stops it from overshooting when less than a step is
        // left.
        step += static_cast<float>(Clock::fixedStep) * speed;
        View().SetPosition(View().Position() + std::clamp(target - View().Position(), -step, step));
    }
    View().SetPosition(target);
}

Routine ScrollRectEnsureVisible::OnEndDrag() {
    constexpr float leftLimit = 20, slowEnough = 100;
    Log::Info("OnEndDrag");
    const Vec2 screen = Use<Screen>().Size();
    const float rightLimit = screen.y < 2 * screen.x ? 1650 : 1430;
    co_await Until([this, rightLimit] {
        const float scrolled = View().Position() * View().Range();
        return scrolled < leftLimit || scrolled >= rightLimit || std::abs(View().Velocity()) < slowEnough;
    });
    ScrollToNearest();
}

void ScrollRectEnsureVisible::OnArrange() {
    SetOpacityScale();
    // The exchange stores the new index and returns the old one, so the event is raised once per
    // change and not at every arrangement.
    if (const int nearest = Nearest(); std::exchange(centred, nearest) != nearest) onCentred(nearest);
}

void ScrollRectEnsureVisible::SetOpacityScale() const {
    for (const Object* item : mContent->Children()) {
        const float distance = GetDistanceToCenter(*item);
        // With an opacitymax of 500, an item 250 pixels away stays opaque and one 1000 away gets
        // 0.5. Each item needs a first child to carry the effect.
        item->Child(0).alpha = opacitymax / std::max(distance, opacitymax);
        item->Child(0).scale = Vec2(scalemax / std::max(distance, scalemax));
    }
}

void TextAnimation::Describe(Description& d) {
    Component::Describe(d);
    d.Field("Time", &TextAnimation::Time);
    d.Field("OnShowAtStart", &TextAnimation::OnShowAtStart);
    d.Field("ShowText", &TextAnimation::ShowText);
    d.Field("isUseLanguage", &TextAnimation::isUseLanguage);
}

void TextAnimation::OnStart() {
    if (OnShowAtStart) OnShow();
}

void TextAnimation::OnShow() {
    // ShowText is overwritten with the translation, so the key is always taken from Label.
    if (isUseLanguage) ShowText = Localize(Label);
    StopAllRoutines();
    StartRoutine(Cycle());
}

void TextAnimation::SetText(const std::string& txt) {
    ShowText = txt;
    OnShow();
}

void TextAnimation::OnHide() {
    Owner().Get<Text>().SetText("");
    StopAllRoutines();
}

Routine TextAnimation::Cycle() {
    // Each step has three characters, so the text keeps its length. The blank step ends one round
    // and begins the next, so it lasts twice as long.
    static constexpr const char* steps[] = {"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};
    while (true) {
        for (const char* dots : steps) {
            Owner().Get<Text>().SetText(ShowText + dots);
            co_await Seconds(Time);
        }
    }
}

}  // namespace lumen
