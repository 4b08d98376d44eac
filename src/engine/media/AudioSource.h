#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/Component.h"

namespace lumen {

/// Plays one clip at a time, and any number of one-shots beside it. Disabling it stops the clip.
class AudioSource : public Component {
public:
    static void Describe(Description& d);

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const Sound& sound) const;

    float Volume() const { return volume; }
    void SetVolume(float value);

    Sound clip;
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    float volume = 1;
    uint64_t voice = 0;
    /// In real time.
    double playsUntil = 0;
};

}  // namespace lumen
