/*
 * Plays the hotel selection from the second hotel, with the first finished and the next one
 * locked, and checks which level is then on offer. A second suite opens the same screen in several
 * window sizes and measures whether the sea covers the view at both ends of the map.
 */
#include "engine/draw/Screen.h"
#include "engine/draw/Visual.h"
#include "lobby/LobbyTest.h"

namespace lumen {
namespace {

class HotelSelection : public LobbyTest {
protected:
    void SetUp() override {
        Start({"--progress", "2_4"});
        ArriveAfterWinning({2, 2});
        Play("wait 4\ndismiss\ntap OnClickChangeWorld\nuntil SelectHotelState 2\nwait 1.5");
    }

    static std::string Current() { return Levels().CurrentLevel().Key().ToString(); }
};

TEST_F(HotelSelection, AFinishedHotelOffersItsLastLevelAndTheLobbyKeepsIt) {
    // The level last won was 2_2, yet the furthest one is on offer again, as a replay does not
    // hold the player back.
    EXPECT_EQ(Current(), "2_4");
    Play("drag 500 450 1000 450\nwait 1\nexpect 30/30\nunreachable SelectHotelState.OnClickBack");
    EXPECT_EQ(Current(), "1_30");
    Play(
        "tap Island1\nuntil Item1010 1\ntap UpgradePanelState.OnClickClose\ntap PlayPanelState.OnClickClose");
    Play("tap SelectHotelState.OnClickClose\nuntil LobbyState 1\ntap LobbyState.OnClickPlay");
    EXPECT_EQ(TextOf("LobbyState/LevelNumber"), "30");
}

TEST_F(HotelSelection, ALockedHotelCanBeDownloadedButNotPlayed) {
    Play("tap OnClickNext\nwait 1\nunreachable OnClickPlayBtn\nuntil Island3/DownloadStatus 0");
    EXPECT_EQ(Current(), "2_4");
    Play("tap Island3\ntap OnClickDownload\nuntil DownloadCompletedState\ntap OnClickComplete");
    Play("expect Finish previous Hotel to unlock this!\ngone Island3/DownloadStatus 0");

    // With the step at the start of the test, three steps on from the second hotel reach the end,
    // where there is no next.
    Play("tap OnClickNext\ntap OnClickNext\nwait 1\nunreachable OnClickNext\ntap ComingSoon\nwait 1");
    Play("tap Island4\nuntil DownloadAssetPanel 1");
}

TEST_F(HotelSelection, PlayLeadsToThePlayPanelOfTheSelectedHotel) {
    Play("tap Island1\nwait 1\ngone UpgradePanelState 0\ntap OnClickPlayBtn\nuntil PlayPanelState 1");
    EXPECT_EQ(Current(), "1_30");
}

class HotelMap : public LobbyTest {};

TEST_F(HotelMap, TheSeaFillsTheWholeViewAtEitherEndOfTheMap) {
    for (const char* size : {"2560x1080", "2340x1080", "1024x768", "1080x1920"}) {
        SCOPED_TRACE(size);
        Start({"--progress", "2_4", "--size", size});
        ArriveAfterWinning({2, 2});
        Play("wait 4\ndismiss\ntap OnClickChangeWorld\nuntil SelectHotelState 2\nwait 1.5");
        const auto expectCovered = [] {
            // Bounds are read anew on each call, since the map moves in between; an edge that just
            // meets the view's counts as covered.
            const Rect view = Use<Screen>().View(), sea = WorldBoundsOf(*FindObject("Sea"));
            EXPECT_TRUE(sea.min.x <= view.min.x && sea.min.y <= view.min.y && sea.max.x >= view.max.x &&
                        sea.max.y >= view.max.y);
        };
        Play("tap OnClickBack\nwait 1.5");
        expectCovered();
        // From the first stop it takes four steps to the far end, one more than the three from the
        // second hotel.
        Play(
            "tap OnClickNext\nwait 1\ntap OnClickNext\nwait 1\ntap OnClickNext\nwait 1\ntap "
            "OnClickNext\nwait 1.5");
        expectCovered();
    }
}

}  // namespace
}  // namespace lumen
