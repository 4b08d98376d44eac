/*
 * Plays the game's music and sound effects, each behind a switch kept in the preferences and on
 * until it is turned off. One source carries the music, and its clip is remembered even while
 * music is off. Short effects share a second source, while looping ones get a temporary source
 * each. The small components below feed it: buttons send their click and scenes their music.
 */
#include "services/audio/AudioController.h"

#include "engine/Engine.h"
#include "engine/media/AudioSource.h"

namespace lumen {
namespace {

constexpr const char* musicKey = "music_audio";
constexpr const char* sfxKey = "sfx_audio";
constexpr float fadeSeconds = 1;
constexpr float pressShrink = 0.1f;

}  // namespace

void AudioController::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("musicSource", &AudioController::musicSource);
    d.Field("sfxSource", &AudioController::sfxSource);
}

void AudioController::OnRegistration() {
    // Has to be read before any fade changes the volume, because fading in aims at this value.
    originVol = musicSource->Volume();
    if (!Music()) musicSource->Stop();
}

bool AudioController::Music() const {
    return Prefs().GetInt(musicKey, 1) == 1;
}

void AudioController::SetMusic(bool isOn) {
    Prefs().SetInt(musicKey, isOn);
    if (isOn && !musicSource->IsPlaying()) musicSource->Play();
    // A fade-out that was left running would stop music that has been switched back on.
    fade.Stop();
    // Starts from the present volume, so switching back in the middle of a fade makes no jump.
    // Real time lets it run while game time is stopped.
    fade = Tween::Value(*this, musicSource->Volume(), isOn ? originVol : 0, fadeSeconds,
                        [this](float volume) { musicSource->SetVolume(volume); })
               .Curve(isOn ? Ease::InQuad : Ease::OutQuad)
               .InRealTime();
    if (!isOn) fade.OnComplete([this] { musicSource->Stop(); });
}

bool AudioController::SFX() const {
    return Prefs().GetInt(sfxKey, 1) == 1;
}

void AudioController::SetSFX(bool isOn) {
    Prefs().SetInt(sfxKey, isOn);
}

void AudioController::PlayMusic(const Sound& clip, bool isLoop) {
    musicSource->Stop();
    // Set even when music is off, so that SetMusic can start the right clip later.
    musicSource->clip = clip;
    musicSource->loop = isLoop;
    if (Music()) musicSource->Play();
}

void AudioController::PlaySfx(const Sound& clip, bool isLoop, float duration) {
    if (!clip || !SFX()) return;
    if (!isLoop) return sfxSource->PlayOneShot(clip);

    // Only whole repeats are played: a 2 s clip asked for 7 s loops for 6. A duration shorter than
    // the clip gives 0, and an empty clip gives no number at all, which the negated test below
    // also turns away.
    const float lifetime = clip.Length() * std::floor(duration / clip.Length());
    if (!(lifetime > 0)) return;
    AudioSource& copy = Owner().AddChild("LoopingEffect").Add<AudioSource>();
    copy.clip = clip;
    copy.loop = true;
    copy.Play();
    copy.Owner().DestroyAfter(lifetime);
    std::erase_if(sfxList, [](const Ref<AudioSource>& effect) { return !effect; });
    sfxList.emplace_back(copy);
}

// Reaches only the looping copies that are alive now. Ended ones stay in the list as empty
// references until the next looping effect clears them.
void AudioController::SetSfxVolume(float amount) {
    for (const Ref<AudioSource>& effect : sfxList) {
        if (effect) effect->SetVolume(amount);
    }
}

void PlaySfx(const Sound& clip) {
    if (AudioController* audio = AudioController::TryInstance()) audio->PlaySfx(clip);
}

void ButtonClickAudio::Describe(Description& d) {
    Control::Describe(d);
    d.Optional("btnClickAudio", &ButtonClickAudio::btnClickAudio);
    d.Field("isNotScale", &ButtonClickAudio::isNotScale);
}

void ButtonClickAudio::OnPointerDown(Vec2) {
    const Button* button = Owner().TryGet<Button>();
    // Decided on the press and kept for the tap, so a button that is disabled in between still
    // clicks. An object without a Button counts as pressable.
    pressCounts = !button || button->interactable;
    if (isNotScale || !pressCounts) return;
    baseScale = Owner().scale;
    Owner().scale -= pressShrink;
}

void ButtonClickAudio::OnPointerUp() {
    // Empties baseScale as it restores, so a release whose press did not shrink the object changes
    // nothing.
    if (baseScale) Owner().scale = *std::exchange(baseScale, {});
}

void ButtonClickAudio::OnPointerTap() {
    if (pressCounts) PlaySfx(btnClickAudio);
}

void SceneMusic::Describe(Description& d) {
    Component::Describe(d);
    d.Field("musicClip", &SceneMusic::musicClip);
}

void SceneMusic::OnStart() {
    AudioController& audio = AudioController::Instance();
    // A scene with the same clip lets the music run on instead of starting it again.
    if (audio.musicSource->clip != musicClip) audio.PlayMusic(musicClip, true);
}

}  // namespace lumen
