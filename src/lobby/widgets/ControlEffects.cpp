/*
 * Gives lobby controls their feedback: a press effect with a short lock, a pulse on selection, an
 * on/off slider and an alpha limit for taps. The components do not depend on one another. Pointer
 * events and clicks arrive through handlers registered in `Describe`, selection and slider changes
 * through events subscribed to in code.
 */
#include "lobby/widgets/ControlEffects.h"

#include "engine/Engine.h"

namespace lumen {
namespace {

constexpr float pressedScale = 0.9f;
constexpr float lockSeconds = 1;
constexpr float onFrom = 0.5f;

}  // namespace

void ButtonEffect::Describe(Description& d) {
    Component::Describe(d);
    d.Field("effects", &ButtonEffect::effects);
    d.Handler("ButtonDown", &ButtonEffect::ButtonDown);
    d.Handler("ButtonUp", &ButtonEffect::ButtonUp);
}

void ButtonEffect::OnEnable() {
    image = Owner().TryGet<Image>();
    button = Owner().TryGet<Button>();
    // The looks come from `effects`, so the button must not show its state as well.
    if (button) button->showsState = false;
}

void ButtonEffect::OnDisable() {
    // Disabling in the middle of the lock must not leave the button off.
    if (button) button->interactable = true;
}

// No button above counts as one that is on, so the effect also works without a button.
bool ButtonEffect::PressCounts() const {
    const Button* nearest = Owner().FindAbove<Button>();
    return !nearest || nearest->interactable;
}

void ButtonEffect::ButtonDown() {
    if (!PressCounts()) return;
    Owner().scale = Vec2(pressedScale);
    if (image && effects.size() > 1) image->look = effects[1];
}

void ButtonEffect::ButtonUp() {
    if (!PressCounts()) return;
    Owner().scale = Vec2(1);
    if (image && !effects.empty()) image->look = effects[0];
    if (button) StartRoutine(Lock());
}

Routine ButtonEffect::Lock() {
    // The button stays on until this frame ends, so the release that starts the lock can still
    // count as a click.
    co_await EndOfFrame();
    button->interactable = false;
    co_await RealSeconds(lockSeconds);
    button->interactable = true;
}

void TweenScale::Describe(Description& d) {
    Component::Describe(d);
    d.Field("targets", &TweenScale::targets);
}

void TweenScale::OnStart() {
    for (const Ref<Object>& target : targets) originScales.push_back(target->scale);
    Owner().Get<Selectable>().onSelect.Add(*this, [this] { Pulse(); });
}

// Queues all three steps at once, and the delays chain them: up to 1.15 by 0.15 s, down to 0.93 by
// 0.3 s, home by 0.4 s. Working from the stored scales keeps repeated pulses from adding up.
void TweenScale::Pulse() const {
    for (size_t index = 0; index < targets.size(); ++index) {
        Object& target = *targets[index];
        const Vec2 origin = originScales[index];
        Tween::Scale(target, origin * 1.15f, 0.15f).Curve(Ease::OutQuad);
        Tween::Scale(target, origin * 0.93f, 0.15f).Curve(Ease::InOutQuad).Delay(0.15f);
        Tween::Scale(target, origin, 0.1f).Curve(Ease::InQuad).Delay(0.3f);
    }
}

void SliderController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("handle", &SliderController::handle);
    d.Field("handleMats", &SliderController::handleMats);
    d.Field("statusTexts", &SliderController::statusTexts);
    d.Handler("OnClick", &SliderController::OnClick);
}

void SliderController::OnEnable() {
    Slider& slider = Owner().Get<Slider>();
    slider.onValueChanged.Add(*this, [this](float value) { OnValueChanged(value); });
    // Subscribing alone would leave the look as it was until the next change.
    OnValueChanged(slider.Value());
}

void SliderController::OnDisable() {
    Owner().Get<Slider>().onValueChanged.Remove(*this);
}

void SliderController::OnValueChanged(float value) {
    const bool isOn = value >= onFrom;
    handle->look = handleMats.at(isOn ? 0 : 1);
    statusTexts.at(0)->SetActive(isOn);
    statusTexts.at(1)->SetActive(!isOn);
}

void SliderController::OnClick() {
    Slider& slider = Owner().Get<Slider>();
    // Goes to the far end whatever the handle's place: 0.7 becomes 0, and 0.3 becomes 1.
    slider.SetValue(slider.Value() >= onFrom ? 0 : 1);
}

void CustomZoneClick::Describe(Description& d) {
    Component::Describe(d);
    d.Field("alphaHitTestMinimumThreshold", &CustomZoneClick::alphaHitTestMinimumThreshold);
}

void CustomZoneClick::OnStart() {
    Owner().Get<Image>().tapAlphaThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace lumen
