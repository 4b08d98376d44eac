#pragma once

#include "engine/content/Template.h"
#include "engine/media/Sound.h"
#include "engine/ui/Control.h"

namespace lumen {

/// Shows a copy of `effect` in the world for seconds of game time.
void SpawnEffect(const Template<>& effect, Vec3 position, float seconds);

/// Swells to `peak` times `restScale`, dips, and settles on it.
void Bounce(Object& object, Vec2 restScale, float peak);

/// Makes an effect heard each time it is shown.
class EffectSound : public Component {
public:
    static void Describe(Description& d);

private:
    void OnEnable() override;

    Sound clip;
};

/// Shows where a finger landed on its object, so that even a tap that does nothing is seen to arrive.
class TapRipple : public Control {
public:
    static void Describe(Description& d);

    void OnPointerDown(Vec2 point) override;

private:
    Template<> effect;
};

}  // namespace lumen
