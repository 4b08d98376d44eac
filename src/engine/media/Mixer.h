#pragma once

#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "engine/media/Sound.h"

namespace lumen {

/// The sound device. Until it is opened, and when there is none, everything here works silently, except that
/// the long sound asked for meanwhile waits for the device and starts when it opens.
class Mixer {
public:
    /// Names a playing sound; 0 is none.
    using Voice = uint64_t;

    Mixer();
    ~Mixer();

    /// Can take a tenth of a second, so the window opens it after its first frame.
    void OpenDevice();
    void SetPaused(bool paused);

    /// A long sound is streamed, and replaces the long sound that was playing.
    Voice Play(const Sound& sound, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    float LengthOf(const Sound& sound);
    /// Whether a long sound is being heard.
    bool PlaysMusic() const;

    /// Raised for every sound that starts, heard or not.
    Event<const Sound&> onPlay;

private:
    struct Device;
    /// A long sound asked for before the device opened.
    struct Waiting {
        Sound sound;
        float volume = 1;
        bool loop = false;
        Voice voice = 0;
    };

    Voice PlayMusic(const Sound& sound, float volume, bool loop, Voice voice);

    std::unique_ptr<Device> device;
    std::optional<Waiting> waiting;
    bool paused = false;
    Voice lastVoice = 0;
    std::map<std::string, float> lengths;
};

}  // namespace lumen
