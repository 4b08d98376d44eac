#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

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

/// Everything written to standard error, by the game or any library, while `action` runs.
template <class Action>
std::string StandardErrorOf(Action action) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/stderr";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* caught = std::fopen(file.c_str(), "w");
    dup2(fileno(caught), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(caught);
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST_F(MixerTest, ADeviceThatCannotOpenIsOneCalmLine) {
    // A real driver asked for a device that no machine has, as on one with no sound card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "lumenstay-no-such-device", 1);
    const std::string said = StandardErrorOf([] { Use<Mixer>().OpenDevice(); });
    unsetenv("AUDIODEV");
    EXPECT_THAT(said, testing::HasSubstr("playing silently"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
}  // namespace lumen
