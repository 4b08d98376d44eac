/*
 * Turns the pointer's calls into the state and events of buttons, toggles and sliders. Toggles and
 * sliders change their value through SetOn and SetValue, which raise an event only on a real
 * change, so code that calls these reaches the same handlers as the player. Drawing reads the
 * state later: Prepare picks the look and OnArrange moves the handle.
 */
#include "engine/ui/Control.h"

#include "engine/content/Description.h"
#include "engine/draw/Image.h"

namespace lumen {

bool Control::Catches(Vec2 point, const DrawState& state) const {
    if (!state.rect.Contains(point)) return false;
    const Image* image = Owner().TryGet<Image>();
    return !image || image->tapAlphaThreshold <= 0;
}

void Selectable::Describe(Description& d) {
    Control::Describe(d);
    d.Field("onSelect", &Selectable::onSelect);
}

void Button::Describe(Description& d) {
    Control::Describe(d);
    d.Field("interactable", &Button::interactable);
    d.Field("showsState", &Button::showsState);
    d.Field("onClick", &Button::onClick);
    d.Field("onPointerDown", &Button::onPointerDown);
    d.Field("onPointerUp", &Button::onPointerUp);
}

void Button::Prepare(DrawState& state) const {
    if (showsState && !interactable) state.look = Look::Greyed;
    if (showsState && interactable && isPressed) state.look = Look::Pressed;
}

void Button::OnPointerDown(Vec2) {
    isPressed = true;
    onPointerDown();
}

void Button::OnPointerUp() {
    isPressed = false;
    onPointerUp();
}

void Button::OnPointerTap() {
    if (interactable) onClick();
}

void Toggle::Describe(Description& d) {
    Button::Describe(d);
    d.Field("isOn", &Toggle::isOn);
    d.Optional("group", &Toggle::group);
    d.Optional("checkmark", &Toggle::checkmark);
    d.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    // Set before the rest of the group is told, so their handlers already find this one on.
    // SetOn(false) skips the loop below, so turning the others off does not go round the group
    // again.
    SetOnSilently(value);
    if (value && group) {
        for (Toggle* other : group->FindAllBelow<Toggle>(true)) {
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    onValueChanged(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetActive(value);
}

std::vector<std::string> Toggle::HandlerLabels() const {
    std::vector<std::string> labels = onValueChanged.Labels();
    // Click handlers come last, as a tap changes the value before it raises onClick.
    for (std::string& label : Button::HandlerLabels()) labels.push_back(std::move(label));
    return labels;
}

void Toggle::OnPointerTap() {
    // In a group this is SetOn(true), which does nothing when the toggle is on already; onClick is
    // raised all the same.
    if (interactable) SetOn(group || !isOn);
    Button::OnPointerTap();
}

void Slider::Describe(Description& d) {
    Control::Describe(d);
    d.Field("value", &Slider::value);
    d.Field("followsPointer", &Slider::followsPointer);
    d.Field("inset", &Slider::inset);
    d.Field("handle", &Slider::handle);
    d.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) != newValue) onValueChanged(value);
}

Vec2 Slider::Travel() const {
    const Rect rect = Owner().LocalRect();
    return {rect.min.x + inset, rect.max.x - inset};
}

void Slider::OnDrag(Vec2, Vec2 to) {
    const Vec2 travel = Travel();
    // With ends at -90 and 90, a pointer at 45 gives 135 / 180 = 0.75. Beyond an end SetValue
    // clamps.
    if (followsPointer) SetValue((Owner().ToLocalPixels(to).x - travel[0]) / (travel[1] - travel[0]));
}

void Slider::OnArrange() {
    constexpr float glide = 24;
    // A frame of 1/60 s closes 0.4 of the gap. From 1/24 s on the share is clamped to 1, so the
    // handle cannot overshoot.
    shown = Lerp(shown, value, Clamp01(glide * RealDeltaTime()));
    handle->position.x = Lerp(Travel()[0], Travel()[1], shown);
}

}  // namespace lumen
