/*
 * Plays the closing of popups and the flight of prize props, destroying each object at the end.
 */
#include "rewards/Popups.h"

#include "engine/Engine.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr float propScatter = 1.5f;
constexpr float propRise = 3;
constexpr float propMoveTime = 0.5f;
constexpr float propFadeTime = 0.4f;
constexpr float propFadeDelay = 0.6f;
/// What each further prop adds to those three.
constexpr float propStagger = 0.06f;

}  // namespace

void ClosePopup(Object& popup, float seconds) {
    popup.Get<Animator>().Play("Disappear");
    // Goes by this time and not by the animation's end, so seconds must cover the clip.
    popup.DestroyAfter(seconds);
}

void FlyOut(Object& prop, int index, const Sound& clip, float headStart) {
    const float dx = Rng().Range(-propScatter, propScatter);
    const float dy = Rng().Range(-propScatter, propScatter);
    const Vec3 scattered = prop.WorldPosition() + Vec3(dx, dy, 0);
    const float lag = propStagger * static_cast<float>(index);
    const float moveTime = propMoveTime + lag;
    Tween::MoveInWorld(prop, scattered, moveTime).Curve(Ease::OutQuint).InRealTime();
    // Waits out the scatter, so headStart must not exceed moveTime. With index 2 and no head start
    // the rise runs from 0.62 s to 1.24 s, and the fade from 0.72 s to 1.24 s. They end together
    // because propFadeTime plus propFadeDelay equals twice propMoveTime.
    Tween::MoveInWorld(prop, scattered + Vec3(0, propRise, 0), moveTime)
        .Curve(Ease::InOutQuad)
        .Delay(moveTime - headStart)
        .InRealTime()
        .OnComplete([&prop, clip] {
            PlaySfx(clip);
            // The prop is held by reference, so it must last until here.
            prop.Destroy();
        });
    Tween::Fade(prop, 0, propFadeTime + lag).Delay(propFadeDelay + lag - headStart).InRealTime();
}

}  // namespace lumen
