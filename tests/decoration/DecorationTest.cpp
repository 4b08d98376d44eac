#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/Furniture.h"
#include "decoration/FurnitureEffects.h"
#include "decoration/ItemDecoController.h"
#include "decoration/NotepadPanel.h"
#include "decoration/NotepadRows.h"
#include "engine/content/Resources.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "engine/ui/Input.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int houses = 3;
constexpr const char* sofa = "CH1_ROOM0_ITEM0";
constexpr const char* bookcase = "CH1_ROOM0_ITEM7";

/// The mean colours of 16 × 9 cells over a picture of the room's middle 1920 × 1080, so that a card and a
/// screen of any size compare.
std::vector<float> Cells(const Bitmap& picture) {
    constexpr int across = 16, down = 9;
    const float scale = std::min(picture.width / 1920.f, picture.height / 1080.f);
    const int width = static_cast<int>(1920 * scale), height = static_cast<int>(1080 * scale);
    const int left = (picture.width - width) / 2, top = (picture.height - height) / 2;
    std::vector<float> means(across * down * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = picture.At(left + x, top + y);
            float* mean = &means[static_cast<size_t>((y * down / height) * across + x * across / width) * 3];
            for (int channel = 0; channel < 3; ++channel) mean[channel] += pixel[channel];
        }
    }
    for (float& mean : means) mean /= static_cast<float>(width) * height / (across * down);
    return means;
}

/// The index of the look whose cells are nearest to these.
size_t Nearest(const std::vector<float>& cells, const std::vector<std::vector<float>>& looks) {
    const auto apart = [&](const std::vector<float>& look) {
        float sum = 0;
        for (size_t i = 0; i < cells.size(); ++i) sum += std::abs(cells[i] - look[i]);
        return sum;
    };
    size_t nearest = 0;
    for (size_t i = 1; i < looks.size(); ++i) nearest = apart(looks[i]) < apart(looks[nearest]) ? i : nearest;
    return nearest;
}

/// The upright box in the world around an object and all that is shown of it and below it.
Rect ShownBoundsOf(Object& object) {
    Rect box = WorldBoundsOf(object);
    object.ForEach(false, [&](Object& part) {
        const Rect bounds = WorldBoundsOf(part);
        if (bounds.IsEmpty() || part.ShownAlpha() <= 0) return;
        box = {{std::fmin(box.min.x, bounds.min.x), std::fmin(box.min.y, bounds.min.y)},
               {std::fmax(box.max.x, bounds.max.x), std::fmax(box.max.y, bounds.max.y)}};
    });
    return box;
}

bool IsBelow(const Object& object, const Object& above) {
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent == &above) return true;
    }
    return false;
}

class Decoration : public GameTest {
protected:
    /// `prepare` may change the save before the lobby opens.
    void EnterLobby(const Callback& prepare = {}) {
        Start({"--progress", "1_4"});
        if (prepare) prepare();
        Play("tap OnClickSplashPlayBtn\nready");
    }
    void Restart() { Play("restart\nready\ntap OnClickSplashPlayBtn\nready"); }

    /// Makes the first room of the remote configuration hold these members.
    void ConfigureRoom(const std::string& members) const {
        const std::string table = R"([{"ID": 1, "Rooms": [{"RoomID": "CH1_ROOM0", )" + members + "}]}]";
        SetRemoteConfig(R"({"DecorateConfig": ")" + ReplaceAll(table, "\"", "\\\"") + "\"}");
    }

    /// A room of the sofa and the window, with gifts of 7 and 30 coins, the first after `giftAfter` pieces.
    /// Prices are in stars for currency "0" and in gems for "1".
    void ConfigureTwoPieceRoom(int giftAfter, const char* currency, int sofaPrice, int windowPrice) const {
        ConfigureRoom(
            fmt::format(R"("NumberGift1": {0}, "Gift1": [{{"Key": "9000000", "Value": "7"}}], )"
                        R"("Gift2": [{{"Key": "9000000", "Value": "30"}}], "Furniture": [)"
                        R"({{"ID": "CH1_ROOM0_ITEM0", "UnlockCost": {{"Key": "{1}", "Value": "{2}"}}}}, )"
                        R"({{"ID": "CH1_ROOM0_ITEM1", "UnlockCost": {{"Key": "{1}", "Value": "{3}"}}}}])",
                        giftAfter, currency, sofaPrice, windowPrice));
    }

    static DataController& Data() { return DataController::Instance(); }
    static DecoController& Deco() { return DecoController::Instance(); }
    struct HouseRoom {
        int house;
        const DecoRoomData& room;
    };
    /// The twelve rooms of the built-in houses in order, each with the number of its house.
    static std::vector<HouseRoom> EveryRoom() {
        std::vector<HouseRoom> rooms;
        for (int house = 1; house <= houses; ++house) {
            for (const DecoRoomData& room : GetHouseDataDefault(house)->Rooms) rooms.push_back({house, room});
        }
        return rooms;
    }
    /// The band that the decoration screen lays behind the lobby's counters, while it is in view.
    static const Object* CountersBand() {
        const Object* band = FindObject("CountersBand");
        band = band ? band->Find("Band") : nullptr;
        return band && WorldBoundsOf(*band).min.y < Use<Screen>().View().max.y ? band : nullptr;
    }
    static bool HasCounters() { return FindObject("LobbyState")->Find("TopLeft")->ShownAlpha() > 0; }
    static std::string StatusOf(const std::string& id) {
        return Data().GetInGameDecoRoom(id).GetFurnitureStatus(id);
    }
    static void Furnish(const std::string& roomId) {
        InGameDecoRoom& room = Data().GetInGameDecoRoom(roomId);
        for (KeyValuePair& entry : room.Furniture) entry.Value = "0";
        room.IsRecieveGift1 = room.IsRecieveGift2 = true;
    }

    void Download() { Play("tap OnClickDownload\nuntil Complete\ntap OnClickComplete"); }
    void TakeGift() { Play("until RewardPanel 5\nwait 3\ntap OnClickReceiveReward"); }
    void ConfirmFirstSkin() {
        Play(
            "until Skins\ntap OnBtnConfirmClick\nuntil RoomProgress\ntap HideProgressBar\ngone RoomProgress");
    }
    void BuyTopTask() {
        Play("tap OnClickNotepad");
        Play("tap " + Deco().NotepadPanel->GetItemTaskControllerTutorial()->Owner().name + "/Card");
    }
};

TEST_F(Decoration, TheLevelsPayForEveryRoomAndLittleIsLeftOver) {
    Start();
    Play("install all");
    std::vector<int> prices;
    for (const auto& [house, room] : EveryRoom()) {
        for (const FurnitureItem& item : room.Furniture) {
            prices.push_back(item.Price());
            EXPECT_THAT(FurnitureTask::Of(item.ID).icon->name, HasSubstr(item.ID));
            for (const int skin : {0, 1, 2})
                EXPECT_TRUE(SkinPicture(item.ID, skin) && SkinIcon(item.ID, skin));
        }
    }
    const LevelDataController& levels = LevelDataController::Instance();
    EXPECT_EQ(prices[0], levels.GetLevelData(1, 1)->star);
    EXPECT_EQ(prices[1], levels.GetLevelData(1, 2)->star);

    for (LevelState& level : Data().Data().levels) level.level = 1;
    int left = Data().GetTotalStar();
    for (const int price : prices) left -= price;
    EXPECT_GE(left, 0);
    EXPECT_LT(left, 10);
}

TEST_F(Decoration, AllTwelveRoomsAreFurnishedByTapsAcrossARestart) {
    EnterLobby();
    Play("set Star 500");
    int spent = 0;
    for (int house = 1; house <= houses; ++house) {
        for (const DecoRoomData& room : GetHouseDataDefault(house)->Rooms) {
            SCOPED_TRACE(room.RoomID);
            const int gems = Data().Gem();
            for (int placed = 1; placed <= room.TotalFurniture(); ++placed) {
                BuyTopTask();
                if (FindObject("DownloadAssetPanel")) Download();
                ConfirmFirstSkin();
                if (placed == room.NumberGift1 || placed == room.TotalFurniture()) TakeGift();
            }
            for (const FurnitureItem& item : room.Furniture) spent += item.Price();
            EXPECT_EQ(Data().GetCurrentStar(), 500 - spent);
            EXPECT_GT(Data().Gem(), gems);
            Play("expect Room complete!\nuntil Glitter\ngone Glitter");
            if (room.RoomID == "CH3_ROOM3") break;

            const bool isLast = room.ID() == 3;
            const std::string next = fmt::format("CH{}_ROOM{}", house + isLast, isLast ? 0 : room.ID() + 1);
            if (isLast)
                Play("expect " + Localize(fmt::format("NAME_CH{}", house + 1)) + "\ntap ShowNewApartment");
            Play("expect " + Localize("NAME_" + next));
            EXPECT_EQ(Prefs().GetString("NewRoomRate"), next);
            // Every other room is entered through the picker, and the rest by their first task.
            if (room.ID() % 2 == 0) {
                Play("tap NewRoomPanel.OnBackClick");
                continue;
            }
            Play(fmt::format("tap OnGotoRoomList\ntap Room{}/Card", RoomAddress::Parse(next).room));
            if (FindObject("DownloadAssetPanel")) Download();
            Play("until Fog\ngone Fog\nuntil " + next + "/Background 1");
        }
        if (house == 1) {
            Data().SaveData();
            Restart();
            Play("until CH2_ROOM0/Background 1");
        }
    }
    Play("tap OnClickNotepad\nexpect Every room is finished\ntap TabProfile\nexpect 3/3");
    Play(
        "tap TabAlbum\nuntil CH1_ROOM0/New 1\ntap Album/CH1_ROOM0\ngone CH1_ROOM0/New 1\ntap "
        "Album/CH1_ROOM0");
    EXPECT_EQ(Prefs().GetString("RoomUnlock"), "@txt_room_CH1_ROOM0_name");
}

TEST_F(Decoration, AGiftThatAQuitCameBetweenComesAfterTheRestart) {
    EnterLobby([] {
        InGameDecoRoom& room = Data().GetInGameDecoRoom("CH1_ROOM0");
        for (KeyValuePair& entry : room.Furniture) entry.Value = "0";
        room.Furniture.back().Value = FurnitureStatus::locked;
        room.IsRecieveGift1 = true;
    });
    BuyTopTask();
    // The bar that would have led to the last gift is still up at the quit.
    Play("until Skins\ntap OnBtnConfirmClick\nuntil RoomProgress");
    Restart();
    // It waits for the player to turn to the decoration, so that it cannot come over the lobby's own popups.
    Play("wait 3\nunreachable OnClickReceiveReward\ntap OnClickNotepad");
    TakeGift();
    Play("expect Room complete!\nuntil Glitter\ngone Glitter\nexpect " + Localize("NAME_CH1_ROOM1"));
    EXPECT_TRUE(Data().GetInGameDecoRoom("CH1_ROOM0").IsRecieveGift2);
}

TEST_F(Decoration, EverySlotOfEveryRoomHasAButtonThatNothingCovers) {
    EnterLobby();
    Play("install all");
    for (const auto& [house, room] : EveryRoom()) {
        Furnish(room.RoomID);
        Deco().InitRoom(house, room.ID());
        Play("wait 0.1\ntap OnClickDecoration\nwait 0.6");
        int buttons = 0;
        for (const Driver::Tappable& tappable : Driver::Tappables()) {
            const bool isCentred = Distance(tappable.point, tappable.object->WorldPosition()) < 0.01f;
            buttons += isCentred && tappable.object->name.starts_with("Change");
        }
        EXPECT_EQ(buttons, room.TotalFurniture()) << room.RoomID;
        Play("tap HideChangeFurniture\nwait 0.6");
    }
}

TEST_F(Decoration, TheCountersStandOnABandAcrossTheTopThatNoButtonOfAnyRoomReaches) {
    for (const char* size : {"1600x900", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(size);
        Start({"--progress", "1_4", "--size", size});
        Play("tap OnClickSplashPlayBtn\nready\ninstall all");
        const Object& counters = *FindObject("LobbyState")->Find("TopLeft");
        // The band spans the top of the screen behind every counter, and nothing else that may be tapped
        // there, nor its badge, reaches under it.
        const auto expectClear = [&](int slotButtons) {
            const Object* band = CountersBand();
            ASSERT_TRUE(band);
            const Rect bounds = WorldBoundsOf(*band), view = Use<Screen>().View();
            EXPECT_TRUE(bounds.min.x <= view.min.x && bounds.max.x >= view.max.x &&
                        bounds.max.y >= view.max.y);
            for (const char* name : {"Hearts", "Coins", "Gems", "Stars"}) {
                const Rect counter = WorldBoundsOf(*counters.Find(name));
                EXPECT_EQ(bounds.Intersection(counter), counter) << name;
            }
            int buttons = 0;
            for (const Driver::Tappable& tappable : Driver::Tappables()) {
                if (IsBelow(*tappable.object, counters)) continue;
                EXPECT_TRUE(bounds.Intersection(ShownBoundsOf(*tappable.object)).IsEmpty())
                    << tappable.object->name;
                buttons += tappable.object->name.starts_with("Change");
            }
            if (slotButtons) EXPECT_EQ(buttons, slotButtons);
        };
        for (const auto& [house, room] : EveryRoom()) {
            SCOPED_TRACE(room.RoomID);
            // With every piece placed, each slot shows its button, and a video badge where a look is for a
            // video.
            Furnish(room.RoomID);
            Deco().InitRoom(house, room.ID());
            Play("wait 0.1\ntap OnClickDecoration\nwait 1");
            expectClear(room.TotalFurniture());
            Play("tap HideChangeFurniture\nwait 0.6");
        }
        // So do a slot's sheet and its buttons, over which the band stays.
        Play("tap OnClickDecoration\nwait 1\ntap OnChangeItemChangeFurnitureUI\nuntil Skins\nwait 1");
        expectClear(0);
    }
}

TEST_F(Decoration, EachRoomsCardsShowThatRoomAsItStartsAndInTheFirstLookOfEveryPiece) {
    EnterLobby();
    Play("install all");
    for (const auto& [house, room] : EveryRoom()) {
        SCOPED_TRACE(room.RoomID);
        // The room drawn alone as it starts, then with every piece in its first, second and third look.
        std::vector<std::vector<float>> looks;
        for (const char* look : {FurnitureStatus::locked, "0", "1", "2"}) {
            InGameDecoRoom& saved = Data().GetInGameDecoRoom(room.RoomID);
            for (const FurnitureItem& item : room.Furniture) saved.SetFurnitureStatus(item.ID, look);
            saved.IsRecieveGift1 = saved.IsRecieveGift2 = true;
            Deco().InitRoom(house, room.ID());
            Play("wait 0.1");
            for (SortGroup* group : FindAll<SortGroup>())
                group->Owner().alpha = group->layer == Layer::Background;
            looks.push_back(Cells(CaptureScreen()));
        }
        const auto card = [&](const char* suffix) {
            return Cells(*Bitmap::Decode(
                Sprite::ReadFile(fmt::format("RoomPictures/CH{}/{}{}", house, room.RoomID, suffix))));
        };
        EXPECT_EQ(Nearest(card("_AVA_OFF"), looks), 0u);
        EXPECT_EQ(Nearest(card("_AVA"), looks), 1u);
    }
}

TEST_F(Decoration, ATapOnAClearPartOfAPieceReachesThePieceDrawnBelowIt) {
    EnterLobby([] { Furnish("CH1_ROOM0"); });
    Play("wait 1");
    std::vector<const Object*> pieces;
    for (const ItemDecoController* slot : FindAll<ItemDecoController>())
        pieces.push_back(slot->Owner().Find("Picture"));
    // Where the rectangles of two pieces overlap, only taps that pass through the one in front reach both.
    Use<Stage>().Collect();
    int overlapsReachingBoth = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const Rect both = WorldBoundsOf(*pieces[i]).Intersection(WorldBoundsOf(*pieces[j]));
            if (both.IsEmpty()) continue;
            constexpr int steps = 24;
            bool reachesFirst = false, reachesSecond = false;
            for (int x = 0; x < steps; ++x) {
                for (int y = 0; y < steps; ++y) {
                    const Object* hit = Input::TargetAt(both.At({(x + 0.5f) / steps, (y + 0.5f) / steps}));
                    reachesFirst = reachesFirst || hit == pieces[i];
                    reachesSecond = reachesSecond || hit == pieces[j];
                }
            }
            overlapsReachingBoth += reachesFirst && reachesSecond;
        }
    }
    EXPECT_GT(overlapsReachingBoth, 0);
}

TEST_F(Decoration, ATaskRowShowsThePictureAndWordsOfWhatThePieceAsksFor) {
    // A task's text is the address of its picture, "#", and its words; here every task of the first house
    // asks for the same, with a picture that no piece of furniture has.
    beforeBoot = [] {
        const std::string path = "text/English/house1.yaml";
        std::string texts;
        for (const std::string& line : Split(*Use<Resources>().Read(path), '\n')) {
            texts += line.starts_with("TASK_")
                         ? line.substr(0, line.find(':')) +
                               ": \"Assets/Textures/ui/currency/gem.png#Mend the cat's sofa\""
                         : line;
            texts += '\n';
        }
        Use<Resources>().Overlay(path, texts);
    };
    EnterLobby();
    Play("tap OnClickNotepad\nwait 1");
    const ItemTaskController& row = *Deco().NotepadPanel->GetItemTaskControllerTutorial();
    EXPECT_EQ(row.icon->sprite, Sprite::Load("ui/currency/gem"));
    EXPECT_EQ(row.txtDes->GetText(), "Mend the cat's sofa");
    // And the row shows them: that picture and those words are drawn on it.
    const Rect card = WorldBoundsOf(row.Owner());
    bool picture = false, words = false;
    row.Owner().ForEach(false, [&](Object& part) {
        const Rect bounds = WorldBoundsOf(part);
        if (bounds.IsEmpty() || part.ShownAlpha() <= 0 || !card.Contains(bounds.Center())) return;
        if (const Image* image = part.TryGet<Image>())
            picture |= image->sprite == Sprite::Load("ui/currency/gem");
        if (const Text* text = part.TryGet<Text>()) words |= text->GetText() == "Mend the cat's sofa";
    });
    EXPECT_TRUE(picture);
    EXPECT_TRUE(words);
}

TEST_F(Decoration, APickedSkinIsKeptEvenWhenTheSheetIsCancelled) {
    EnterLobby([] { Furnish("CH1_ROOM0"); });
    Play("tap CH1_ROOM0_ITEM0/Picture\ntap Skin2\ntap OnBtnConfirmClick\nwait 0.5");
    Play("tap OnClickDecoration\ntap CH1_ROOM0_ITEM2/Change\ntap Skin1\ntap OnCancelPanelSelectItemClick");
    Play("until CH1_ROOM0_ITEM2/Wipe 1\ntap HideChangeFurniture");
    Restart();
    EXPECT_EQ(StatusOf(sofa), "2");
    EXPECT_EQ(StatusOf("CH1_ROOM0_ITEM2"), "1");
    EXPECT_EQ(FindObject(sofa)->Find("Picture")->Get<Image>().sprite, SkinPicture(sofa, 2));
}

class AdvertisementSkin : public Decoration {
protected:
    AdvertisementSkin() {
        EnterLobby([] { Furnish("CH1_ROOM0"); });
        Play("wait 3\ntap OnClickDecoration\ntap CH1_ROOM0_ITEM7/ChangeWithAds\ntap SkinAds");
        Play("unreachable OnBtnConfirmClick\ntap OnBtnConfirmAdsClick");
    }

    void ExpectUnlocked() {
        Play("until CH1_ROOM0_ITEM7/Change 3");
        Restart();
        EXPECT_EQ(StatusOf(bookcase), FurnitureStatus::advertisementSkin);
        EXPECT_TRUE(Data().CheckFurnitureUnlockByAds(bookcase));
    }
};

TEST_F(AdvertisementSkin, IsUnlockedByAVideoWatchedToItsEnd) {
    Play("tap OnBtnAdsClick\ntap AdSheet/Skip\nwait 3");
    EXPECT_EQ(StatusOf(bookcase), "0");
    Play("tap OnBtnAdsClick\nuntil AdSheet/Continue\ntap AdSheet/Continue");
    ExpectUnlocked();
    EXPECT_THAT(analytics, Contains("ads_show source=unlockfurniture"));
    EXPECT_THAT(analytics, Contains("ads_viewed source=unlockfurniture"));
}

TEST_F(AdvertisementSkin, CostsTwentyGemsAndOpensTheShopWithFewer) {
    Play("set Gem 19\ntap OnBtnRubyClick\ntap ShopPanelState.OnClickBack\nhas Gem 19");
    EXPECT_EQ(StatusOf(bookcase), "0");
    Play("set Gem 20\ntap OnBtnRubyClick\nhas Gem 0");
    ExpectUnlocked();
}

TEST_F(Decoration, APhotoShowsTheRoomWithoutControlsAndCanBeOpened) {
    EnterLobby([] { Furnish("CH1_ROOM0"); });
    Play("tap OnClickDecoration\ntap OnCaptureScreenShot\ntap OnBtnShareClick\nexpect Pellwick-Screenshot");
    Play("tap ShareSheet.OnClickOpen\ntap OnBtnCloseClick\nuntil CH1_ROOM0_ITEM0/Change 1");
    // The counters and their band, which the photo leaves out, come back with the buttons.
    Play("wait 1");
    EXPECT_TRUE(HasCounters() && CountersBand());
    EXPECT_EQ(Use<Links>().Opened().size(), 1u);
    EXPECT_EQ(Logged("Share result: Shared"), 1);

    std::vector<std::string> photos = ListFiles(folder.Path());
    std::erase_if(photos, [](const std::string& name) { return !name.starts_with("Pellwick-Screenshot"); });
    ASSERT_EQ(photos.size(), 1u);
    // The same frame again, with nothing but the room left to draw.
    for (SortGroup* group : FindAll<SortGroup>()) group->Owner().alpha = group->layer == Layer::Background;
    EXPECT_TRUE(Bitmap::Decode(*ReadFile(PathOf(photos[0])))->pixels == CaptureScreen().pixels);
}

TEST_F(Decoration, ThePaymentNeverReachesTheFileWithoutTheItem) {
    EnterLobby();
    const int stars = Data().GetCurrentStar();
    BuyTopTask();
    ASSERT_TRUE(driver->WaitUntil([&] { return Data().GetCurrentStar() < stars; }));
    Data().SaveData();
    Restart();
    EXPECT_EQ(Data().GetCurrentStar(), stars - 1);
    EXPECT_EQ(StatusOf(sofa), "0");
}

TEST_F(Decoration, TheRedDotGoesWhenNoTaskIsAffordable) {
    EnterLobby([] {
        Furnish("CH1_ROOM0");
        Data().GetInGameDecoRoom(bookcase).SetFurnitureStatus(bookcase, FurnitureStatus::locked);
    });
    Play("set Star 2\nuntil NotepadButton/Badge 1");
    EXPECT_EQ(FindObject("NotepadButton")->Get<Figure>().CurrentState(), "on");
    Play("set Star 1\ngone NotepadButton/Badge 1");
}

TEST_F(Decoration, TheStarArrivesHoweverLongTheFramesAre) {
    EnterLobby();
    int arrivals = 0;
    DropItemFly& star = Deco().pfStarFly.InstantiateAt({-7, 4, 0});
    star.StartRoutine(star.IMove({7, -4}, 1, [&] { ++arrivals; }));
    for (int frame = 0; frame < 6; ++frame) App().Frame(0.3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Decoration, ItemsPricedInGemsArePaidInGemsAndTwoGiftsCanFallDueAtOnce) {
    ConfigureTwoPieceRoom(2, "1", 12, 5);
    EnterLobby();
    EXPECT_FALSE(FindObject(bookcase)) << "a slot with no configured item is hidden";
    const int stars = Data().GetCurrentStar(), coins = Data().Coin();
    Play("set Gem 11");
    BuyTopTask();
    EXPECT_EQ(FindObject("TASK_CH1_ROOM0_ITEM0")->Find("Buy/Icon")->Get<Image>().sprite->name,
              "ui/currency/gem");
    Play("expect Not enough gems!\nset Gem 17\nwait 0.5\ntap TASK_CH1_ROOM0_ITEM0/Card");
    ConfirmFirstSkin();
    Play("has Gem 5\ntap OnClickDecoration\ntap CH1_ROOM0_ITEM1/Lock\ntap OnBtnPanelUnlockClick");
    ConfirmFirstSkin();
    Play("has Gem 0");
    EXPECT_EQ(Data().GetCurrentStar(), stars);

    TakeGift();
    TakeGift();
    Play("expect Room complete!");
    EXPECT_EQ(Data().Coin(), coins + 37);
    EXPECT_FALSE(Deco().isChangingFurniture);
}

TEST_F(Decoration, EveryRoomHasANameAndADescription) {
    // The keys are made from the room ids, so that no screen's check finds them; the other languages are
    // checked against English.
    EnterLobby();
    for (const auto& [house, room] : EveryRoom()) {
        for (const char* prefix : {"NAME_", "DES_"})
            EXPECT_TRUE(Use<Localization>().HasKey(prefix + room.RoomID)) << prefix << room.RoomID;
    }
}

TEST_F(Decoration, TheLobbysMenusStayAwayWhileTheRoomIsDecorated) {
    ConfigureTwoPieceRoom(1, "0", 1, 1);
    EnterLobby();
    const auto shown = [] {
        std::vector<std::string> groups;
        for (const char* name :
             {"Left", "Right", "ButtonRight", "BottomLeft", "BottomRight", "TopRight", "Center"}) {
            if (FindObject("LobbyState")->Find(name)->ShownAlpha() > 0) groups.emplace_back(name);
        }
        return groups;
    };
    // The counters and the band behind them show from the start of the visit to its end, the same before the
    // first gift as after it.
    const auto hasCounters = [] { return HasCounters() && CountersBand(); };
    Play("set Star 5\ntap OnClickDecoration\nwait 1");
    EXPECT_TRUE(hasCounters());
    // The first piece's gift is taken in the decoration screen, and the reward panel brings the side menus
    // back as it goes; so do the other panels that may close meanwhile.
    Play("tap CH1_ROOM0_ITEM0/Lock\ntap OnBtnPanelUnlockClick");
    ConfirmFirstSkin();
    TakeGift();
    Play("wait 1");
    EXPECT_TRUE(Deco().isChangingFurniture);
    EXPECT_THAT(shown(), testing::IsEmpty());
    EXPECT_TRUE(hasCounters());
    LobbyState::ShowSideMenus();
    LobbyState::ShowAllMainMenuUI(false);
    Play("wait 1");
    EXPECT_THAT(shown(), testing::IsEmpty());
    EXPECT_TRUE(hasCounters());
    Play("tap HideChangeFurniture\nwait 1");
    EXPECT_EQ(shown().size(), 7);
    EXPECT_TRUE(HasCounters());
    EXPECT_FALSE(CountersBand());
    // Nor do they come over the room as it is completed from the decoration screen.
    Play("tap OnClickDecoration\ntap CH1_ROOM0_ITEM1/Lock\ntap OnBtnPanelUnlockClick");
    ConfirmFirstSkin();
    TakeGift();
    Play("wait 0.5");
    EXPECT_FALSE(Deco().isChangingFurniture);
    EXPECT_THAT(shown(), testing::IsEmpty());
    EXPECT_FALSE(CountersBand());
}

TEST_F(Decoration, ARoomWithNoEntriesHasAnEmptyBar) {
    ConfigureRoom(R"("Furniture": [])");
    EnterLobby();
    Play("tap OnClickDecoration");
    EXPECT_EQ(FindObject("ChangeMode")->Find("Fill")->size.x, 0);
}

TEST_F(Decoration, ABrokenConfigurationOrAMissingBundleFallsBackToWhatIsBuiltIn) {
    for (const char* broken : {R"("Furniture": [)", R"("Furniture": [{"UnlockCost": {"Value": "many"}}])"}) {
        ConfigureRoom(broken);
        EnterLobby([] { Data().DecoCurrentHouse() = 3; });
        EXPECT_EQ(Data().DecoCurrentHouse(), 1);
        EXPECT_TRUE(Deco().dcr->GetItemDecoControllerByID(bookcase));
    }
    // So does one that holds a value the game cannot play with.
    ConfigureRoom(R"("Furniture": [{"ID": "CH1_ROOM0_ITEM0", "UnlockCost": {"Value": "-100000"}}])");
    EnterLobby();
    EXPECT_EQ(Deco().GetDecoRoomData("CH1_ROOM0")->GetFurnitureItem("CH1_ROOM0_ITEM0")->Price(), 1);
}

}  // namespace
}  // namespace lumen
