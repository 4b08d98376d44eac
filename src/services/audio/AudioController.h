#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Manager.h"
#include "engine/time/Tween.h"
#include "engine/ui/Control.h"

namespace lumen {

class AudioSource;

/// Plays all music and effects, and keeps the player's two switches.
class AudioController : public Manager<AudioController> {
public:
    static void Describe(Description& d);

    bool Music() const;
    /// Fades the music in, or out and then stops it.
    void SetMusic(bool isOn);
    bool SFX() const;
    /// Effects that are playing go on.
    void SetSFX(bool isOn);

    void PlayMusic(const Sound& clip, bool isLoop);
    /// A looping effect lasts for as many whole laps as fit into `duration`.
    void PlaySfx(const Sound& clip, bool isLoop = false, float duration = 0);
    /// Of the looping effects that are playing.
    void SetSfxVolume(float amount);

    Ref<AudioSource> musicSource;

private:
    void OnRegistration() override;

    Ref<AudioSource> sfxSource;
    float originVol = 1;
    std::vector<Ref<AudioSource>> sfxList;
    Tween fade;
};

/// Plays an effect once; an empty one is no sound.
void PlaySfx(const Sound& clip);

/// Shrinks a button while it is pressed, and clicks when it is tapped.
class ButtonClickAudio : public Control {
public:
    static void Describe(Description& d);

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp() override;
    void OnPointerTap() override;

private:
    void OnDisable() override { OnPointerUp(); }

    Sound btnClickAudio;
    bool isNotScale = false;
    /// While it is pressed.
    std::optional<Vec2> baseScale;
    bool pressCounts = false;
};

/// Starts a scene's music, unless that is playing already.
class SceneMusic : public Component {
public:
    static void Describe(Description& d);

private:
    void OnStart() override;

    Sound musicClip;
};

}  // namespace lumen
