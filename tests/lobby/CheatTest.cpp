/*
 * Works the cheat panel through the driver's script and checks what it does to the save, the
 * current level and the files in the data folder. The panel comes up for a device whose id is
 * listed under test_ids in the remote config, so each test that needs it puts this device's id
 * there first, by SetRemoteConfig or by writing the file.
 */
#include "engine/system/Files.h"
#include "lobby/LobbyTest.h"
#include "platform/Device.h"

namespace lumen {
namespace {

class Cheats : public LobbyTest {
protected:
    void EnterAsTester() {
        Start();
        SetRemoteConfig(fmt::format(R"({{"test_ids": {{"ids": ["{}"]}}}})", Use<Device>().id));
        // Enter starts the game a second time, now with the config that names this device.
        Enter();
        Play("tap CheatPanel/Tab");
    }
};

TEST_F(Cheats, NoDeviceHasThemAsShipped) {
    Enter();
    EXPECT_TRUE(FirebaseServiceController::Instance().GetPlayTestIds().empty());
    Play("gone CheatButton 0");
}

TEST_F(Cheats, TheyChangeTheSaveByWhatIsTyped) {
    EnterAsTester();
    // The tap before 25 is typed must add nothing, or the total would not be exactly 25; the
    // letter typed later adds nothing either.
    Play("set Gem 0\nset Star 0\ntap OnClickAddGem\ntap GemField\ntype 25\ntap OnClickAddGem\nhas Gem 25");
    Play("tap GemField\ntype x\ntap OnClickAddGem\nhas Gem 25\ntap OnClickAddStar\nhas Star 100");
    Player().SetItemLevel(1010, 3);
    Play("tap OnClickClearUpgrade");
    EXPECT_EQ(Player().GetItemLevel(1010), 1);

    Play("tap HotelField\ntype 2\ntap OnClickGoToLevel\nreached 1_4");
    Play("tap LevelField\ntype 5\ntap OnClickGoToLevel\nready\nreached 2_5");
    EXPECT_EQ(Levels().CurrentLevel().Key(), (LevelKey{2, 5}));
}

TEST_F(Cheats, TheShortcutWinsALevelAtOnce) {
    EnterAsTester();
    Play("level\nwait 6\ntap CheatPanel/Tab\ntap OnClickCheat\nuntil WinState 6");
}

TEST_F(Cheats, TheResetGoesByFileNamesAndNotByTheFolder) {
    const std::string data = PathOf("games.data");
    const auto launch = [&] {
        // The old driver goes first; otherwise make_unique would build the second while the first
        // still exists.
        driver.reset();
        driver = std::make_unique<Driver>(std::vector<std::string>{"--data", data, "--progress", "1_4"});
        Play("ready");
    };
    launch();
    ReplaceFile(data + "/services/remote_config.json",
                fmt::format(R"({{"test_ids": {{"ids": ["{}"]}}}})", Use<Device>().id));
    ReplaceFile(data + "/old.dat.bak", "old");
    ReplaceFile(data + "/profile_name.text", "Robin");
    launch();
    Arrive();
    Prefs().SetInt("rate_us", 1);
    Play("tap CheatPanel/Tab\ntap OnClickResetData\nready\nreached 1_1");
    EXPECT_FALSE(Prefs().HasKey("rate_us"));
    EXPECT_FALSE(FileExists(data + "/old.dat.bak"));
    EXPECT_TRUE(FileExists(data + "/profile_name.text"));
}

}  // namespace
}  // namespace lumen
