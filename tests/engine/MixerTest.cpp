#include <cstdlib>

#include "engine/media/Mixer.h"
#include "support/EngineTest.h"

namespace lumen {
namespace {

/// The window opens the sound device only after its first frame, by when the title has asked for its music.
class MixerTest : public EngineTest {
protected:
    // A device that plays to nowhere, so that a machine with no sound card opens one too.
    MixerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(MixerTest, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    Mixer& mixer = Use<Mixer>();
    const Sound title = Sound::Find("music/title");
    ASSERT_TRUE(title);
    EXPECT_EQ(mixer.Play(Sound::Find("ui/click"), 1, false), 0u) << "a short sound is dropped";
    const Mixer::Voice music = mixer.Play(title, 0.7f, true);
    ASSERT_NE(music, 0u);
    mixer.SetVolume(music, 0.3f);

    mixer.OpenDevice();
    EXPECT_TRUE(mixer.PlaysMusic());
    mixer.Stop(music);
    EXPECT_FALSE(mixer.PlaysMusic()) << "the voice given before the device opened still names the music";
}

TEST_F(MixerTest, MusicStoppedBeforeTheDeviceOpensStaysSilent) {
    Mixer& mixer = Use<Mixer>();
    mixer.Stop(mixer.Play(Sound::Find("music/title"), 1, true));
    mixer.OpenDevice();
    EXPECT_FALSE(mixer.PlaysMusic());
}

}  // namespace
}  // namespace lumen
