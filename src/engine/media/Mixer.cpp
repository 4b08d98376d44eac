/*
 * Plays sounds through SDL_mixer along two routes: a sound longer than ten seconds is streamed
 * through the one music slot, and a shorter one is decoded whole, kept by name and put on a free
 * channel. Play picks the route and returns a voice number, which SetVolume and Stop later look
 * for in the waiting sound, the music slot and the channel table. While there is no Device, short
 * sounds are dropped and the latest long one is parked in `waiting`, for OpenDevice to take out
 * and start. The library is called through pointers that FindAll fills in.
 */
#include "engine/media/Mixer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/system/LateLibrary.h"

namespace lumen {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;
constexpr float longestUnstreamed = 10;

// SDL_mixer counts volume in whole steps up to 128, and the cast rounds down: 0.5 gives 64, and
// less than 1/128 is silent. Clamping matters below zero too, as the library takes -1 for a query
// and changes nothing.
int ToMixVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Copies nothing: the stream reads straight from `bytes`, which must stay alive and unchanged
// until its reader is done.
SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// An Ogg file's last page carries its count of samples; the pipeline bakes them all at one rate.
float LengthOfOgg(const std::string& bytes) {
    constexpr size_t countOffset = 6;
    // The length is given because the pattern ends in a zero byte, which a plain literal would
    // lose. Searching from the back finds the last page, whose count covers the whole sound:
    // 441000 samples make 10 seconds.
    const size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    int64_t samples = 0;
    // A file that is cut short or is no Ogg has length 0, so Play treats it as a short sound.
    if (lastPage == bytes.npos || lastPage + countOffset + sizeof samples > bytes.size()) return 0;
    std::memcpy(&samples, &bytes[lastPage + countOffset], sizeof samples);
    return static_cast<float>(static_cast<double>(samples) / sampleRate);
}

void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card the system's sound library writes a dozen lines of its own to standard error, as SDL
/// probes its devices; the game says what it means in one. SDL opens that library by the same name, so it
/// is the same copy, and its handler stays set for the run.
void QuietenSoundSystem() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundSystemError);
}

/// The sound mixer's library, with the dozens it brings, is opened with the sound device, after the first
/// frame.
struct MixerLibrary {
// This one list makes both the pointers and their lookup in FindAll, so the two cannot drift
// apart.
#define LUMEN_MIXER_CALLS(CALL) \
    CALL(Mix_AllocateChannels)  \
    CALL(Mix_CloseAudio)        \
    CALL(Mix_FreeChunk)         \
    CALL(Mix_FreeMusic)         \
    CALL(Mix_GroupAvailable)    \
    CALL(Mix_HaltChannel)       \
    CALL(Mix_HaltMusic)         \
    CALL(Mix_LoadMUS_RW)        \
    CALL(Mix_LoadWAV_RW)        \
    CALL(Mix_OpenAudio)         \
    CALL(Mix_Pause)             \
    CALL(Mix_PauseMusic)        \
    CALL(Mix_PlayChannelTimed)  \
    CALL(Mix_PlayMusic)         \
    CALL(Mix_PlayingMusic)      \
    CALL(Mix_Quit)              \
    CALL(Mix_Resume)            \
    CALL(Mix_ResumeMusic)       \
    CALL(Mix_Volume)            \
    CALL(Mix_VolumeMusic)
// A name cannot be put in brackets where it declares a member.
#define LUMEN_MIXER_POINTER(call) decltype(&::call) call = nullptr;  // NOLINT(bugprone-macro-parentheses)
    LUMEN_MIXER_CALLS(LUMEN_MIXER_POINTER)
#undef LUMEN_MIXER_POINTER

    static bool FindAll(MixerLibrary& library) {
        const LateLibrary mixer("libSDL2_mixer-2.0.so.0", "The game plays silently");
        if (!mixer) return false;
        bool complete = true;
// Find stands left of the &&, so every name is still looked up after one is missing.
#define LUMEN_MIXER_FIND(call) complete = mixer.Find(library.call, #call) && complete;
        LUMEN_MIXER_CALLS(LUMEN_MIXER_FIND)
#undef LUMEN_MIXER_FIND
        return complete;
    }
};
#undef LUMEN_MIXER_CALLS

}  // namespace

// Made once Mix_OpenAudio has succeeded; destroying it closes the audio device again.
struct Mixer::Device {
    explicit Device(const MixerLibrary& mix) : mix(mix), music(nullptr, mix.Mix_FreeMusic) {}

    ~Device() {
        // Order matters: playback halts before the data it reads is freed, and music and chunks
        // are freed here because the members' own destructors would run only after the library has
        // shut down.
        mix.Mix_HaltChannel(-1);
        music.reset();
        chunks.clear();
        mix.Mix_CloseAudio();
        mix.Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// -1 when the voice has given way to another.
    int ChannelOf(Voice voice) const {
        // The position in the table is the channel's number. Unused channels hold 0, so callers
        // must rule out voice 0 first, or it would match one of them.
        const auto found = std::ranges::find(channels, voice);
        return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
    }

    // Has no state, so the map can create an empty entry without being handed the library.
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { LateCalls<MixerLibrary>()->Mix_FreeChunk(chunk); }
    };

    const MixerLibrary& mix;
    // By sound name, kept until the device closes. A failed load leaves a null entry, which the
    // next Play tries again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
    // The voice last started on each channel; it stays after the sound ends, until Play puts
    // another there.
    std::array<Voice, channelCount> channels{};
    // The encoded file that `music` streams from, so it may change only while no music is loaded.
    std::string musicBytes;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
    Voice musicVoice = 0;
};

Sound Sound::Find(const std::string& name) {
    Sound sound;
    sound.name = name;
    return Use<Resources>().Exists(sound.Path()) ? sound : Sound();
}

float Sound::Length() const {
    return Use<Mixer>().LengthOf(*this);
}

// Constructor and destructor are defaulted here because the unique_ptr needs a complete Device,
// which the header only declares.
Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
    if (device) return;
    // Taken out before anything can fail, so a sound that waited for a device that does not open
    // is dropped.
    const std::optional<Waiting> music = std::exchange(waiting, std::nullopt);
    // Has to come before SDL starts its audio, which is when the devices are probed.
    QuietenSoundSystem();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Log::Info("There is no sound device; playing silently");
    const MixerLibrary* mix = LateCalls<MixerLibrary>();
    if (!mix || mix->Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Log::Info("The sound device cannot be opened; playing silently");
    }
    mix->Mix_AllocateChannels(channelCount);
    device = std::make_unique<Device>(*mix);
    // `device` must be set by now, or PlayMusic would only park the sound again. It keeps its old
    // voice number, so the caller who got that number can still stop it.
    if (music) PlayMusic(music->sound, music->volume, music->loop, music->voice);
    // Until now SetPaused could only store the flag; this applies it to the music just started.
    SetPaused(paused);
}

void Mixer::SetPaused(bool paused) {
    this->paused = paused;
    if (!device) return;
    paused ? device->mix.Mix_Pause(-1) : device->mix.Mix_Resume(-1);
    paused ? device->mix.Mix_PauseMusic() : device->mix.Mix_ResumeMusic();
}

float Mixer::LengthOf(const Sound& sound) {
    const auto [entry, isNew] = lengths.try_emplace(sound.Name());
    // A file that cannot be read counts as 0 seconds, and that answer is remembered as well.
    if (isNew) entry->second = LengthOfOgg(Use<Resources>().Read(sound.Path()).value_or(""));
    return entry->second;
}

Mixer::Voice Mixer::Play(const Sound& sound, float volume, bool loop) {
    if (!sound) return 0;
    onPlay(sound);
    // Comes before the check for a device, so that a long sound can wait for one. A sound of
    // exactly ten seconds is still a short one.
    if (LengthOf(sound) > longestUnstreamed) return PlayMusic(sound, volume, loop, ++lastVoice);
    if (!device) return 0;

    auto& chunk = device->chunks[sound.Name()];
    if (!chunk)
        chunk.reset(
            device->mix.Mix_LoadWAV_RW(StreamOf(Use<Resources>().Read(sound.Path()).value_or("")), 1));
    // Gives -1 when all 32 channels are busy; the new sound is then dropped rather than cutting
    // off another.
    const int channel = device->mix.Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return 0;
    // A channel keeps the volume of its previous sound, so it is set before the new one starts.
    device->mix.Mix_Volume(channel, ToMixVolume(volume));
    device->mix.Mix_PlayChannelTimed(channel, chunk.get(), loop ? -1 : 0, -1);
    // Numbers only count up, so a voice whose channel was taken over cannot reach the newer sound.
    return device->channels.at(channel) = ++lastVoice;
}

Mixer::Voice Mixer::PlayMusic(const Sound& sound, float volume, bool loop, Voice voice) {
    if (!device) {
        waiting = Waiting{sound, volume, loop, voice};
        return voice;
    }
    // The old music still reads from `musicBytes`, so it is freed before they are replaced.
    device->music.reset();
    device->musicBytes = Use<Resources>().Read(sound.Path()).value_or("");
    device->music.reset(device->mix.Mix_LoadMUS_RW(StreamOf(device->musicBytes), 1));
    device->mix.Mix_VolumeMusic(ToMixVolume(volume));
    // Here 1 means a single playing, whereas the channel call in Play counts the repeats and takes
    // 0 for that.
    if (device->music) device->mix.Mix_PlayMusic(device->music.get(), loop ? -1 : 1);
    return device->musicVoice = voice;
}

bool Mixer::PlaysMusic() const {
    return device && device->music && device->mix.Mix_PlayingMusic() != 0;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (waiting && voice == waiting->voice) waiting->volume = volume;
    if (!device || voice == 0) return;
    if (voice == device->musicVoice) device->mix.Mix_VolumeMusic(ToMixVolume(volume));
    if (const int channel = device->ChannelOf(voice); channel >= 0)
        device->mix.Mix_Volume(channel, ToMixVolume(volume));
}

void Mixer::Stop(Voice voice) {
    // A long sound stopped before the device opens will not start with it.
    if (waiting && voice == waiting->voice) waiting.reset();
    if (!device || voice == 0) return;
    if (voice == device->musicVoice) device->mix.Mix_HaltMusic();
    if (const int channel = device->ChannelOf(voice); channel >= 0) device->mix.Mix_HaltChannel(channel);
}

}  // namespace lumen
