#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/Visual.h"

namespace lumen {

/// Throws out small pictures: a burst when it starts, then a steady rate. Distances are pixels of its own
/// object, and a pair of numbers is a range to draw from. On a canvas it runs in real time.
class Particles : public Visual {
public:
    static void Describe(Description& d);

    void Play();
    /// Emits no more; those in the air live on.
    void Stop() { isEmitting = false; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, scale, rotation, spin;
        int sprite, color;
    };

    void OnLoad(Loading& loading) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Emit();

    std::vector<Sprite> sprites;
    std::vector<Color> colors{Color()};
    Look look = Look::Normal;
    bool playOnEnable = true;
    int burst = 0;
    /// Per second, for `duration` seconds; for ever when that is 0.
    float rate = 0;
    float duration = 0;
    Vec2 lifetime{0.8f};
    Vec2 speed{100};
    /// Degrees; 90 is up.
    Vec2 direction{0, 360};
    Vec2 scale{1};
    /// What the scale is multiplied by at the end of a life.
    float endScale = 1;
    Vec2 spin{0};
    /// The rectangle in which they are born.
    Vec2 area{0};
    float gravity = 0;
    /// The share of its speed that a particle loses each second.
    float drag = 0;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool inRealTime = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace lumen
