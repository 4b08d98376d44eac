/*
 * Gives quick visual and audible feedback: timed effect copies, a scale bounce, and a sound or
 * ripple that starts from a component's own event.
 */
#include "level/loop/Effects.h"

#include "engine/Engine.h"
#include "services/audio/AudioController.h"

namespace lumen {

void SpawnEffect(const Template<>& effect, Vec3 position, float seconds) {
    effect.InstantiateAt(position).DestroyAfter(seconds);
}

void Bounce(Object& object, Vec2 restScale, float peak) {
    constexpr float dip = 0.93f;
    // With a rest scale of 1 and a peak of 1.2, the targets are 1.2, then 0.93, then 1. Each is
    // computed from `restScale`, not from the current scale, so repeated bounces do not add up.
    Tween::Scale(object, restScale * peak, 0.15f).Curve(Ease::OutQuad);
    Tween::Scale(object, restScale * dip, 0.2f).Curve(Ease::InOutQuad).Delay(0.15f);
    Tween::Scale(object, restScale, 0.15f).Curve(Ease::InQuad).Delay(0.3f);
}

void EffectSound::Describe(Description& d) {
    Component::Describe(d);
    d.Field("clip", &EffectSound::clip);
}

void EffectSound::OnEnable() {
    PlaySfx(clip);
}

void TapRipple::Describe(Description& d) {
    Control::Describe(d);
    d.Field("effect", &TapRipple::effect);
}

void TapRipple::OnPointerDown(Vec2 point) {
    SpawnEffect(effect, Vec3(point, 0), 0.5f);
}

}  // namespace lumen
