/*
 * Simulates short-lived sprites and draws each as one tinted quad. Play sets the emitter going and
 * throws the burst; OnAnimate then turns passing time into new particles, moves the living and
 * drops the expired. Draw changes no particle: it works out size and opacity from age alone.
 * Particles hold indices into the sprite and colour lists, so loading fails when either is empty.
 */
#include "engine/draw/Particles.h"

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"

namespace lumen {
namespace {

constexpr size_t mostParticles = 1000;
/// Shares of a life.
constexpr float growIn = 0.12f;
constexpr float fadeOut = 0.35f;

/// Chance of their own, so that changing an effect never changes how a seed plays.
struct ParticleChance : Random {
    ParticleChance() : Random(1) {}
};

}  // namespace

void Particles::Describe(Description& d) {
    Visual::Describe(d);
    d.Field("sprites", &Particles::sprites);
    d.Field("colors", &Particles::colors);
    d.Field("look", &Particles::look);
    d.Field("playOnEnable", &Particles::playOnEnable);
    d.Field("burst", &Particles::burst);
    d.Field("rate", &Particles::rate);
    d.Field("duration", &Particles::duration);
    d.Field("lifetime", &Particles::lifetime);
    d.Field("speed", &Particles::speed);
    d.Field("direction", &Particles::direction);
    d.Field("scale", &Particles::scale);
    d.Field("endScale", &Particles::endScale);
    d.Field("spin", &Particles::spin);
    d.Field("area", &Particles::area);
    d.Field("gravity", &Particles::gravity);
    d.Field("drag", &Particles::drag);
    d.Handler("Play", &Particles::Play);
}

void Particles::OnLoad(Loading& loading) {
    if (sprites.empty() || colors.empty()) loading.Fail("Particles needs a sprite and a colour");
}

void Particles::OnEnable() {
    // Looked up only here, so an object moved under a canvas keeps its old clock until it is
    // enabled again.
    inRealTime = Owner().FindAbove<Canvas>() != nullptr;
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    particles.clear();
}

// Restarts the emission clock but leaves particles already in the air. With a rate of 0 only the
// burst comes out.
void Particles::Play() {
    isEmitting = rate > 0;
    elapsed = owed = 0;
    for (int count = 0; count < burst; ++count) Emit();
}

void Particles::Emit() {
    // At the limit new particles are dropped; the living are never cut short.
    if (particles.size() >= mostParticles) return;
    Random& chance = Use<ParticleChance>();
    const auto within = [&](Vec2 range) { return chance.Range(range.x, range.y); };
    const float heading = within(direction) * radiansPerDegree;
    // The area is centred on the object's origin: 100 x 20 gives x from -50 to 50 and y from -10
    // to 10.
    particles.push_back({.position = area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
                         .velocity = Vec2(std::cos(heading), std::sin(heading)) * within(speed),
                         .age = 0,
                         .lifetime = within(lifetime),
                         .scale = within(scale),
                         .rotation = spin == Vec2(0) ? 0 : within({0, 360}),
                         .spin = within(spin),
                         .sprite = chance.Range(0, static_cast<int>(sprites.size())),
                         .color = chance.Range(0, static_cast<int>(colors.size()))});
}

void Particles::OnAnimate() {
    // Real time is capped at the longest frame, so a stall does not release a flood of particles
    // at once.
    const float seconds = inRealTime ? std::fmin(RealDeltaTime(), Clock::longestFrame) : DeltaTime();
    if (isEmitting) {
        // The fraction left over carries to the next frame: a rate of 30 at 60 frames a second
        // adds 0.5 each time, so one is born every second frame.
        for (owed += rate * seconds; owed >= 1; --owed) Emit();
        elapsed += seconds;
        isEmitting = duration <= 0 || elapsed < duration;
    }
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // The clamp keeps strong drag from reversing the motion: drag 20 over 0.1 s would give a
        // factor of -1, and gives 0 instead.
        particle.velocity *= Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Draw(Painter& painter, const DrawState&) {
    painter.SetLook(look);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // A particle grows from nothing: at 6% of its life it has 0.06 / 0.12 = half of its size.
        const float size = particle.scale * Lerp(1.0f, endScale, life) * Clamp01(life / growIn);
        const Sprite& sprite = sprites[particle.sprite];
        painter.SetLocalTransform(Affine::From(particle.position, particle.rotation, Vec2(size)));
        // Opacity stays full until 65% of the life has passed, then falls: at 82.5% it is 0.175 /
        // 0.35 = 0.5.
        painter.Quad(sprite, Rect::Around(sprite->size, sprite->pivot),
                     colors[particle.color] * Color{1, 1, 1, Clamp01((1 - life) / fadeOut)});
    }
}

}  // namespace lumen
