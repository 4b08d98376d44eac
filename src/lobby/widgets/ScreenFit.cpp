#include "lobby/widgets/ScreenFit.h"

#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace lumen {
namespace {

/// Of what the game shows: a window of an extreme shape has bars, which are not the screen.
float ScreenRatio(ScreenRotation rotation) {
    const Vec2 size = Use<Screen>().View().Size();
    return rotation == ScreenRotation::Landscape ? size.x / size.y : size.y / size.x;
}

bool IsAbout(float ratio, float target) {
    return std::abs(target - ratio) < 0.1f;
}

}  // namespace

void AutoResizeObject::Describe(Description& d) {
    Component::Describe(d);
    d.Field("ScreenRotation", &AutoResizeObject::screenRotation);
    d.Field("targetRaito", &AutoResizeObject::targetRaito);
    d.Field("targetSize", &AutoResizeObject::targetSize);
}

void AutoResizeObject::OnStart() {
    Raito = ScreenRatio(screenRotation);
    if (IsAbout(Raito, targetRaito)) Owner().scale *= targetSize;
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
    Raito = ScreenRatio(screenRotation);
    Scale(ListObjects, SizeAlongRaito);
    Scale(ListOverLayObjects, OverLaySizeAlongRaito);
}

void AutoSizeObjects::Scale(const std::vector<Ref<Object>>& objects,
                            const std::vector<KeyValuePair>& sizes) const {
    const auto entry = std::ranges::find_if(
        sizes, [&](const KeyValuePair& size) { return IsAbout(Raito, size.GetKeyToFloat()); });
    if (entry == sizes.end()) return;
    for (const Ref<Object>& object : objects) {
        if (object) object->scale *= entry->GetValueToFloat();
    }
}

void CanvasDynamicAdjust::OnStart() {
    constexpr float fitsWidthAt = 1.3333334f;
    constexpr float fitsHeightAfter = 0.7777778f;
    Owner().Get<Canvas>().SetMatch((ScreenRatio(ScreenRotation::Landscape) - fitsWidthAt) / fitsHeightAfter);
}

}  // namespace lumen
