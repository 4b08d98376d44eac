/*
 * Tests the stations where guests queue, in a made-up level without kitchen orders. Open lays its
 * own scene, level and products over the game's files and starts the level, so it must come before
 * any station is looked up. RunUntil then works only the desk while a test waits, which leaves
 * each station to the test itself. EachQueue puts five stations through the same tests, one wired
 * to the desk at a time, and the tests after it cover what is special to one station or to all
 * lines together. Guests come by way of the desk or are made by NewGuest and handed straight to a
 * station.
 */
#include "engine/content/Resources.h"
#include "engine/draw/Stage.h"
#include "engine/ui/Input.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/orders/FoodFactory.h"
#include "level/queues/PostMachines.h"
#include "level/queues/PreMachines.h"
#include "level/queues/SouvenirStall.h"
#include "level/queues/Taxi.h"
#include "level/queues/WelcomeGate.h"
#include "level/stations/RestRoom.h"
#include "levels/LevelPlan.h"
#include "lobby/tutorials/TutorialWidgets.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// The first hotel, with the other hotels' queue stations in place of its kitchen.
constexpr const char* scene = R"(
scene: Hotel_1
override:
  Desk: {CustomerFactory: {LINKS}}
  JuiceBar: {active: false}
  WaffleIron: {active: false}
  BerryTable: {active: false}
  IceCart: {active: false}
  Parrot: {active: false}
  Stations:
    children:
      - {template: level/stations/_WelcomeGate, name: Gate, position: [-730, -332],
         with: {id: 4140, serves: 4800, deskId: 1050, sheet: hotel4/stations, line: [0, -100]}}
      - {template: level/stations/_FlowerGarden, name: Garden, position: [-375, -130],
         with: {id: 3130, serves: 3600, deskId: 1050, sheet: hotel3/stations, art: flower_garden}}
      - {template: level/stations/_FlowerGarden, name: OtherGarden, position: [-100, -130],
         with: {id: 3130, serves: 3600, deskId: 1050, sheet: hotel3/stations, art: flower_garden}}
      - {template: level/stations/_SouvenirStall, name: Stall, position: [300, -130],
         with: {id: 5150, serves: 5700, deskId: 1050, sheet: hotel5/stations, art: souvenir_stall, chestId: 5160,
                pieces: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}, {name: F}]}}
      - {template: level/stations/_Maker, name: Workbench, position: [820, -105],
         with: {id: 5170, makes: 5700, sheet: hotel5/stations, art: workbench, stand: [-170, 5]}}
      - {template: level/stations/_FloatStore, name: Floats, position: [560, -230],
         with: {id: 4130, serves: 4700, deskId: 1050, sheet: hotel4/stations, art: float_store, stand: [-170, 5]}}
      - {template: level/stations/_TaxiRank, name: Rank, position: [800, -400],
         with: {id: 2130, serves: 2600, deskId: 1050, sheet: hotel2/stations, art: taxi_rank, stand: [-170, 5],
                taxi: hotel2/Taxi, from: [900, -70], stop: [0, -70], to: [-2400, -70]}}
)";

// Bare list entries, as they are appended to the end of the first hotel's product file. Each id is
// one that a station in the scene above serves.
constexpr const char* moreProducts = R"(
  - {foodId: 2600, ingredientIds: [2600], picture: hotel2/products/taxi}
  - {foodId: 3600, ingredientIds: [3600], picture: hotel3/products/bouquet}
  - {foodId: 4700, ingredientIds: [4700], picture: hotel4/products/float}
  - {foodId: 4800, ingredientIds: [4800], picture: hotel4/products/garland}
  - {foodId: 5700, ingredientIds: [5700], picture: hotel5/products/snow_globe}
)";

// Floats is missing because the desk has a single `postMachine` link, and Rank holds it here.
constexpr const char* everyLine =
    "preCheckInMachines: Gate, preMachines: [Garden], afterOrderMachine: Stall, postMachine: Rank";

class QueueTest : public GameTest {
protected:
    /// Opens a level whose guests order nothing and visit every station that `links` gives the desk.
    void Open(const std::string& links, int guests = 1, float secondsApart = 1) {
        // Chapter, id and suffix must agree with the file names below and with the progress given
        // to Start, or the game would open another level.
        LevelData level{.chapter = 1,
                        .id = 30,
                        .limitTime = 600,
                        .objective = 1,
                        .suffix = "_queues",
                        .conditions = {},
                        .customers = {},
                        .orderInterval = 3,
                        .orders = {}};
        // All guests are copies of one row, so tests vary only their number and the time between
        // them.
        level.customers.assign(guests, {secondsApart, 1010, 1, 0, 1, 1, 1});
        // Set before Start, so that the files are in place when the game boots. The lambda runs
        // later and therefore keeps its own copies of `level` and `links`.
        beforeBoot = [=] {
            Resources& files = Use<Resources>();
            files.Overlay("scenes/Hotel_1_queues.yaml", ReplaceAll(scene, "LINKS", links));
            files.Overlay("data/LevelsData/level_1_30.json", LevelJson(level));
            // The overlay stands in for the whole file, so the hotel's own products are read and
            // kept in front of the new ones.
            files.Overlay("data/products/hotel1.yaml",
                          files.Read("data/products/hotel1.yaml").value() + moreProducts);
        };
        Start({"--progress", "1_30"});
        Play("install all\nlevel");
    }

    // The name must be that of an object in the scene, as the result of the search is used
    // unchecked.
    static QueueMachine& Station(const std::string& name) { return FindObject(name)->Get<QueueMachine>(); }
    static GameController& Game() { return GameController::Instance(); }
    // The price before any upgrade, which is what the tests expect a served guest to pay.
    static int PriceOf(int itemId) {
        return HotelDataController::Instance().GetIngredientById(itemId)->golds.at(0);
    }

    /// Works the desk, and nothing else, until the condition holds.
    void RunUntil(const std::function<bool()>& condition) {
        const bool holds = driver->WaitUntil(
            [&] {
                // Tested before any work is done, so the desk is left alone from the moment the
                // condition holds.
                if (condition()) return true;
                CustomerFactory& desk = CustomerFactory::Instance();
                desk.OnSelectCheckOutLine();
                for (const Ref<RestRoom>& room : desk.restRooms) {
                    // Looked at anew for each room, because sending one guest off can empty the
                    // line.
                    if (desk.checkIn.waiting.empty() || room->state != RoomState::Idle) continue;
                    // The line is selected first and the room second: the room tap sends the guest
                    // chosen by the first.
                    desk.OnSelectCheckInLine();
                    room->OnSelectRoom();
                }
                return false;
            },
            90);
        Require(holds, "it never happened");
    }

    /// Until the head of the station's line shows what it wants.
    Ref<CustomerController> HeadOf(const std::string& name) {
        const Customers& line = Station(name).queueCustomers;
        // The check for an empty line must come first, since `front()` on an empty line is
        // undefined. `line` is a reference, so guests who join during the wait are seen.
        RunUntil([&] { return !line.empty() && line.front()->IsWaiting() && line.front()->activeProp; });
        return line.front();
    }

    /// A guest that nobody has given to any station yet.
    static CustomerController& NewGuest(CustomerState state) {
        // The caller picks the state that suits the station it hands the guest to, such as
        // PostOrder for Rank.
        auto& guest = Template<CustomerController>("level/Guest").InstantiateAt({0, -2, 0});
        guest.state = state;
        return guest;
    }

    // The order matters: the workbench gives the assistant a souvenir, and the tap on the stall
    // then puts it on show. A stall tapped with empty hands gains nothing.
    void RestockStall() {
        Play("tap Workbench\nwait 1\ntap Stall");
        RunUntil([] { return FindFirst<SouvenirStall>()->ItemLeft() > 0; });
    }
};

struct Case {
    const char* station;
    // Takes the place of LINKS in the scene, so that a case wires up its own station alone.
    const char* links;
    /// What a guest goes on to, once it is served.
    CustomerState next;
};

// Without it GoogleTest would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.station;
}

class EachQueue : public QueueTest, public testing::WithParamInterface<Case> {
protected:
    // The level is already running with its one guest when a test body begins.
    EachQueue() { Open(GetParam().links); }

    // Follows one guest from being served to being gone. `coinsBefore` must be read before the
    // serving, and the checks keep the order in which things happen: payment, leaving the line,
    // the next state, leaving the level.
    void ExpectServed(const Ref<CustomerController>& guest, int coinsBefore) {
        RunUntil([&] { return !Station(name).HasWaitingCustomer(); });
        driver->Wait(0.2);
        // An exact match, so a guest who pays twice fails as well as one who does not pay.
        EXPECT_EQ(Game().coinGain - coinsBefore, PriceOf(Station(name).itemId));
        RunUntil([&] { return Station(name).queueCustomers.empty(); });
        // Checked as soon as the line is empty, before the guest can go on to a later state.
        EXPECT_EQ(guest->state, GetParam().next);
        // The reference turns false once the guest's object is gone.
        RunUntil([&] { return !guest; });
        EXPECT_EQ(Game().guestOut + Game().noServeCount, 0);
    }

    const std::string name = GetParam().station;
};

TEST_P(EachQueue, ATapServesTheHeadOfTheLine) {
    if (name == "Stall") {
        // The stall opens with nothing on show, so it is stocked before its guest is tapped for.
        RunUntil([&] { return Station(name).isPlaying; });
        RestockStall();
    }
    const Ref<CustomerController> guest = HeadOf(name);
    EXPECT_EQ(guest->activeProp->FoodId(), Station(name).itemId);
    const int coins = Game().coinGain;
    Play("tap " + name);
    ExpectServed(guest, coins);
}

// The second call finds the guest already served and must change nothing; the exact price in
// ExpectServed would reveal a second payment. The stall is not restocked here, so this way of
// serving has to work without goods.
TEST_P(EachQueue, MagicServesTheHeadAtOnceAndOnlyOnce) {
    const Ref<CustomerController> guest = HeadOf(name);
    const int coins = Game().coinGain;
    for (int use = 0; use < 2; ++use) {
        Station(name).CompleteWork();
        driver->Frame();
    }
    EXPECT_FALSE(guest->IsWaiting());
    ExpectServed(guest, coins);
}

// RunUntil never taps the station, so the guest waits until its patience is over.
TEST_P(EachQueue, AGuestWhoGivesUpIsCountedAndMovesOn) {
    const Ref<CustomerController> guest = HeadOf(name);
    const int coins = Game().coinGain;
    RunUntil([&] { return Station(name).queueCustomers.empty(); });
    EXPECT_EQ(Game().coinGain, coins);
    EXPECT_FALSE(Station(name).HasWaitingCustomer());
    RunUntil([&] { return !guest; });
    // A guest lost at the gate counts as gone from the hotel, while one lost at a later station
    // counts as not served there. The two lines together make sure that it is never counted as
    // both.
    EXPECT_EQ(Game().guestOut, name == "Gate" ? 1 : 0);
    EXPECT_EQ(Game().noServeCount, name == "Gate" ? 0 : 1);
}

TEST_P(EachQueue, TheFirstGuestInLineBringsTheStationsHintOnce) {
    const std::map<std::string, int> markers = {
        {"Gate", 9999925}, {"Garden", 9999923}, {"Stall", 9999926}, {"Floats", 9999924}, {"Rank", 9999922}};
    // Counts only hints that point at a station's own select handler, so other lessons on the
    // screen do not disturb the number.
    const auto hints = [] {
        return std::ranges::count_if(FindAll<TutorialFocus>(), [](const TutorialFocus* focus) {
            return focus->control.find(".OnSelect") != std::string::npos;
        });
    };
    if (name == "Stall") RunUntil([&] { return Station(name).isPlaying; });
    HeadOf(name);
    RunUntil([&] { return hints() == 1; });
    EXPECT_TRUE(DataController::Instance().Data().HasMarker(markers.at(name)));
    // The hint points while play goes on, and is gone a few seconds later.
    EXPECT_EQ(TimeScale(), 1);
    driver->Wait(6);
    EXPECT_EQ(hints(), 0);
}

// Floats and Rank use the same link of the desk, so each needs a case of its own.
INSTANTIATE_TEST_SUITE_P(Stations, EachQueue,
                         testing::Values(Case{"Gate", "preCheckInMachines: Gate", CustomerState::PreCheckIn},
                                         Case{"Garden", "preMachines: [Garden]", CustomerState::Ordering},
                                         Case{"Stall", "afterOrderMachine: Stall",
                                              CustomerState::PreCheckOut},
                                         Case{"Floats", "postMachine: Floats", CustomerState::Done},
                                         Case{"Rank", "postMachine: Rank", CustomerState::Done}));

TEST_F(QueueTest, TwoGardensGiveOneHint) {
    Open("preMachines: [Garden, OtherGarden]");
    HeadOf("Garden");
    // Leaves time for a second hint to appear, if the other garden were to bring one.
    driver->Wait(1.5);
    EXPECT_EQ(std::ranges::count_if(FindAll<TutorialFocus>(),
                                    [](const TutorialFocus* focus) {
                                        return focus->control == "FlowerGarden.OnSelectPreMachine";
                                    }),
              1);
}

// The guest visits the gardens in the order of the list. The comparison of references shows that
// the very same guest arrives at the second one, and only after both does it get its room.
TEST_F(QueueTest, AGuestIsReleasedByOneGardenBeforeItIsGivenToTheNext) {
    Open("preMachines: [Garden, OtherGarden]");
    const Ref<CustomerController> guest = HeadOf("Garden");
    EXPECT_FALSE(Station("OtherGarden").HasWaitingCustomer());
    Station("Garden").CompleteWork();

    EXPECT_EQ(HeadOf("OtherGarden"), guest);
    Station("OtherGarden").CompleteWork();
    RunUntil([] { return FindObject("Room1")->Get<RestRoom>().currentCustomer.Get() != nullptr; });
}

// Only the first guest is served by hand. The second comes 5 seconds later and should walk through
// the open gate, so nobody is left waiting when it closes.
TEST_F(QueueTest, TheGateLetsInWhoeverComesUntilItCloses) {
    Open("preCheckInMachines: Gate", 2, 5);
    HeadOf("Gate");
    auto& gate = dynamic_cast<WelcomeGate&>(Station("Gate"));
    gate.CompleteWork();
    const double openedAt = GameTime();
    RunUntil([&] { return !gate.IsOpen(); });
    // For this station the row's `count` is the number of seconds that the gate stays open.
    EXPECT_NEAR(GameTime() - openedAt, MachineBase::RowOf(gate.id).count.at(0), 0.1);
    EXPECT_FALSE(gate.HasWaitingCustomer());
    EXPECT_EQ(Game().guestOut, 0);
}

TEST_F(QueueTest, TheStallSellsOnlyWhatItShows) {
    Open("afterOrderMachine: Stall");
    const auto piecesShown = [] {
        // The pieces on show are the active children, so this counts what the player sees and not
        // the stall's own tally.
        return std::ranges::count(FindObject("Pieces")->Children(), true, &Object::IsActive);
    };
    const Ref<CustomerController> guest = HeadOf("Stall");
    // Nothing has been made yet, so the tap must not even set the assistant to work.
    Play("tap Stall\nwait 1");
    EXPECT_TRUE(CustomerFactory::Instance().clerkCharacter->IsIdle());
    EXPECT_EQ(piecesShown(), 0);

    // The chest takes no tap: a finger on it, while the assistant holds a souvenir, reaches nothing of it and
    // brings nothing. The stall's own tap restocks it.
    Play("tap Workbench");
    RunUntil([] { return CustomerFactory::Instance().clerkCharacter->HaveItem(5700); });
    // In this made-up hotel the float store stands over the chest; it takes no guests here.
    FindObject("Floats")->SetActive(false);
    const Object& chest = *FindObject("Stall")->Find("Chest");
    const Vec2 onChest = WorldBoundsOf(*chest.Find("Box")).Center();
    Use<Stage>().Collect();
    // Climbs from whatever the finger would hit through all its parents, so a hit on any part of
    // the chest is noticed. Hitting nothing at all passes too.
    for (const Object* reached = Input::TargetAt(onChest); reached; reached = reached->Parent())
        EXPECT_NE(reached, &chest);
    driver->Tap(onChest);
    Play("wait 3");
    EXPECT_EQ(piecesShown(), 0);
    EXPECT_TRUE(CustomerFactory::Instance().clerkCharacter->HaveItem(5700));
    Play("tap Stall");
    RunUntil([] { return FindFirst<SouvenirStall>()->ItemLeft() > 0; });
    // One souvenir fills the stall to the count of its row, and each sale then takes away one
    // piece.
    const int full = MachineBase::RowOf(5150).count.at(0);
    EXPECT_EQ(piecesShown(), full);
    EXPECT_FALSE(CustomerFactory::Instance().clerkCharacter->HaveItem(5700));
    Play("tap Stall");
    RunUntil([&] { return !guest->IsWaiting(); });
    EXPECT_EQ(piecesShown(), full - 1);
}

TEST_F(QueueTest, GuestsAfterCheckOutWaitOnBothSidesAndMoveUp) {
    // The level's own guests, who only wait at the desk, keep it going when the first of these has left.
    Open("postMachine: Rank", 2);
    auto& rank = dynamic_cast<PostMachine&>(Station("Rank"));
    for (int count = 0; count < 4; ++count) rank.TakeCustomer(NewGuest(CustomerState::PostOrder));
    const Vec3 anchor = FindObject("Rank")->Find("Line")->WorldPosition();
    const auto expectPlaces = [&](size_t length) {
        driver->Wait(6);
        EXPECT_EQ(rank.queueCustomers.size(), length);
        int onTheLeft = 0;
        for (size_t index = 0; index < rank.queueCustomers.size(); ++index) {
            const Vec3 offset = rank.queueCustomers[index]->Position() - anchor;
            // The distance grows by a quarter with each place, whichever side the guest stands on:
            // 1, 1.25, 1.5 and 1.75 for four guests.
            EXPECT_NEAR(std::abs(offset.x), 1 + 0.25f * static_cast<float>(index), 0.1f) << index;
            EXPECT_NEAR(offset.y, 0, 0.1f) << index;
            onTheLeft += offset.x < 0;
        }
        return onTheLeft;
    };
    // Four guests must split evenly between the sides.
    EXPECT_EQ(expectPlaces(4), 2);

    const Ref<CustomerController> head = rank.queueCustomers.front();
    rank.CompleteWork();
    EXPECT_TRUE(driver->WaitUntil([&] { return !Contains(rank.queueCustomers, head); }, 1));
    // With the head gone, each guest has to move up one place, the second from 1.25 to 1. Three
    // cannot split evenly, so the count on the left is not compared.
    expectPlaces(3);
}

TEST_F(QueueTest, ALevelEndsCleanlyWithGuestsInEveryLineAndATaxiOnTheRoad) {
    Open(everyLine);
    HeadOf("Gate");
    auto& garden = dynamic_cast<PreMachine&>(Station("Garden"));
    // Here TakeCustomer hands back a routine that has to be started, unlike the calls for the
    // stall and the rank.
    garden.StartRoutine(garden.TakeCustomer(NewGuest(CustomerState::PreOrder)));
    FindFirst<SouvenirStall>()->TakeCustomer(NewGuest(CustomerState::AfterOrder));
    auto& rank = dynamic_cast<PostMachine&>(Station("Rank"));
    for (int count = 0; count < 3; ++count) rank.TakeCustomer(NewGuest(CustomerState::PostOrder));
    driver->Wait(5);
    for (const char* name : {"Gate", "Garden", "Stall", "Rank"})
        EXPECT_FALSE(Station(name).queueCustomers.empty());

    // The end also falls into a welcome and into the assistant's work.
    Play("tap Garden\nwait 2");
    Station("Gate").CompleteWork();
    rank.CompleteWork();
    // Takes off the full 600 seconds of the limit, so the level ends now, with every line still
    // occupied.
    Game().bonusTime = -Game().currentLevel->limitTime;
    Play("until Taxi 1\nuntil WinState\ngone CustomerController\ngone Taxi");
    // Guests cut off by the end of the level must not be counted as lost.
    EXPECT_EQ(Game().guestOut + Game().noServeCount, 0);
    // Running on in another scene gives anything left over from the level a chance to show itself.
    Play("scene Menu\nwait 3");
}

TEST_F(QueueTest, TheAutoplayerServesEveryLine) {
    // Five guests at 25 seconds each have all come after about 125 seconds, well within the limit
    // of 600.
    Open(everyLine, 5, 25);
    EXPECT_EQ(Play("autoplay"), "win\n");
    EXPECT_EQ(Game().guestOut + Game().noServeCount + Game().throwCount, 0);
}

}  // namespace
}  // namespace lumen
