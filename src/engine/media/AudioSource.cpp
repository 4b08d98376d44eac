/*
 * Plays one clip at a time as a mixer voice, and reckons from real time when it ends.
 */
#include "engine/media/AudioSource.h"

#include "engine/content/Description.h"
#include "engine/media/Mixer.h"

namespace lumen {

void AudioSource::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("clip", &AudioSource::clip);
    d.Field("loop", &AudioSource::loop);
    d.Field("volume", &AudioSource::volume);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice = Use<Mixer>().Play(clip, volume, loop);
    playsUntil = loop ? INFINITY : RealTime() + clip.Length();
}

void AudioSource::Stop() {
    // Clearing the voice as it is stopped keeps a later Stop from reaching it again.
    Use<Mixer>().Stop(std::exchange(voice, 0));
    playsUntil = 0;
}

bool AudioSource::IsPlaying() const {
    return RealTime() < playsUntil;
}

// The voice is not kept, so Stop, SetVolume and IsPlaying take no account of it.
void AudioSource::PlayOneShot(const Sound& sound) const {
    Use<Mixer>().Play(sound, volume, false);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Use<Mixer>().SetVolume(voice, volume);
}

}  // namespace lumen
