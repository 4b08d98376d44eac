#pragma once

#include <future>
#include <map>

#include "engine/core/Event.h"
#include "engine/media/Sound.h"

namespace lumen {

/// The sound device. Until it is opened, and when there is none, everything here works silently.
class Mixer {
public:
    /// Names a playing sound; 0 is none.
    using Voice = uint64_t;

    Mixer();
    ~Mixer();

    /// Opening the device can take a tenth of a second, so it goes on while the window opens.
    void StartOpening();
    /// Waits until the device is open, or known to be missing.
    void FinishOpening();
    void SetPaused(bool paused);

    /// A long sound is streamed, and replaces the long sound that was playing.
    Voice Play(const Sound& sound, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void Stop(Voice voice);

    float LengthOf(const Sound& sound);

    /// Raised for every sound that starts, heard or not.
    Event<const Sound&> onPlay;

private:
    struct Device;
    std::unique_ptr<Device> device;
    std::future<bool> opening;
    std::map<std::string, float> lengths;
};

}  // namespace lumen
