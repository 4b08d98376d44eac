/*
 * Adapts scales and canvas matching to the shape of the game's view. Each component stores what it
 * needs at the start, then fits at once and again on every resize. A fit always works from the
 * stored starting scales, never from the current ones, so it can run any number of times.
 */
#include "lobby/widgets/ScreenFit.h"

#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace lumen {
namespace {

/// Of what the game shows: a window of an extreme shape has bars, which are not the screen.
float ScreenRatio(ScreenRotation rotation) {
    // A view of 1920 by 1080 gives 1.78 as landscape and 0.56 as portrait.
    const Vec2 size = Use<Screen>().View().Size();
    return rotation == ScreenRotation::Landscape ? size.x / size.y : size.y / size.x;
}

// The tolerance is absolute: a target of 1.3 takes in 4:3, at 1.33, but not 3:2, at 1.5.
bool IsAbout(float ratio, float target) {
    return std::abs(target - ratio) < 0.1f;
}

/// Calls `fit` now and after every resize of the window, for as long as `owner` lives.
template <class Fit>
void FitNowAndOnResize(const Component& owner, Fit fit) {
    fit();
    Use<Screen>().onResize.Add(owner, fit);
}

}  // namespace

void AutoResizeObject::Describe(Description& d) {
    Component::Describe(d);
    d.Field("ScreenRotation", &AutoResizeObject::screenRotation);
    d.Field("targetRaito", &AutoResizeObject::targetRaito);
    d.Field("targetSize", &AutoResizeObject::targetSize);
}

void AutoResizeObject::OnStart() {
    // Must come before the first fit, which overwrites the scale.
    startScale = Owner().scale;
    FitNowAndOnResize(*this, [this] { Fit(); });
}

void AutoResizeObject::Fit() {
    Raito = ScreenRatio(screenRotation);
    // With the default fields, a 4:3 view shrinks the object to 0.8 of its start, and a resize to
    // 16:9 brings the full scale back.
    Owner().scale = IsAbout(Raito, targetRaito) ? startScale * targetSize : startScale;
}

void AutoSizeObjects::Describe(Description& d) {
    Component::Describe(d);
    d.Field("ListObjects", &AutoSizeObjects::ListObjects);
    d.Field("SizeAlongRaito", &AutoSizeObjects::SizeAlongRaito);
    d.Field("ScreenRotation", &AutoSizeObjects::screenRotation);
    d.Field("ListOverLayObjects", &AutoSizeObjects::ListOverLayObjects);
    d.Field("OverLaySizeAlongRaito", &AutoSizeObjects::OverLaySizeAlongRaito);
}

void AutoSizeObjects::OnStart() {
    const auto remember = [](const std::vector<Ref<Object>>& objects) {
        std::vector<Sized> list;
        for (const Ref<Object>& object : objects) {
            // Empty entries of the list are dropped here, so they need no scale.
            if (object) list.push_back({object, object->scale});
        }
        return list;
    };
    sized = remember(ListObjects);
    overlaid = remember(ListOverLayObjects);
    FitNowAndOnResize(*this, [this] { Fit(); });
}

void AutoSizeObjects::Fit() {
    Raito = ScreenRatio(screenRotation);
    Scale(sized, SizeAlongRaito);
    Scale(overlaid, OverLaySizeAlongRaito);
}

// The first entry near the ratio wins, so the order of the table matters where two lie close
// together. With no match the factor is 1, which restores the starting scale.
void AutoSizeObjects::Scale(const std::vector<Sized>& objects, const std::vector<KeyValuePair>& sizes) const {
    const auto entry = std::ranges::find_if(
        sizes, [&](const KeyValuePair& size) { return IsAbout(Raito, size.GetKeyToFloat()); });
    const float factor = entry == sizes.end() ? 1 : entry->GetValueToFloat();
    for (const Sized& each : objects) {
        // An object may have gone since the start.
        if (each.object) each.object->scale = each.startScale * factor;
    }
}

void CanvasDynamicAdjust::OnStart() {
    FitNowAndOnResize(*this, [this] { Fit(); });
}

void CanvasDynamicAdjust::Fit() {
    constexpr float fitsWidthAt = 1.3333334f;
    // A distance past `fitsWidthAt`, not a ratio: 1.3333 + 0.7778 = 2.1111, which is 19:9. A 16:9
    // view thus gets (1.7778 - 1.3333) / 0.7778, about 0.57.
    constexpr float fitsHeightAfter = 0.7777778f;
    Owner().Get<Canvas>().SetMatch((ScreenRatio(ScreenRotation::Landscape) - fitsWidthAt) / fitsHeightAfter);
}

}  // namespace lumen
