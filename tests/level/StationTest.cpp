/*
 * Sends the clerk to the stations and checks what each does with the two hands, how queued visits
 * are numbered, when shelves refill and what speeds work up. Tests put items in the hands with
 * Give, tap a station, wait until the clerk is idle and compare the hands in order. Station
 * timings are read from the objects and tables themselves, so the tests do not rest on fixed
 * durations.
 */
#include "GameplayTest.h"
#include "engine/navigation/NavMesh.h"
#include "level/stations/WaterMachine.h"

namespace lumen {
namespace {

using testing::ElementsAre;

class StationTest : public GameplayTest {
protected:
    static std::string VisitsAt(const std::string& station) {
        const Object& numbers = *FindObject(station)->Find("Numbers");
        // Hidden numbers read as an empty string, which stands for no visit waiting.
        return numbers.IsActiveInHierarchy() ? numbers.Get<Text>().GetText() : "";
    }
};

TEST_F(StationTest, EachMakesItsProductFromWhatTheHandsHoldOrRefuses) {
    struct Case {
        const char* station;
        std::vector<int> before, after;
    };
    level->customers = {Guest(9999)};
    Open();
    // Where after equals before, the station must refuse. Goods are changed in the hand that holds
    // them, so {juice, mop} becomes {lolly, mop}. With both juice and waffle at hand, the ice cart
    // uses the waffle.
    for (const auto& [station, before, after] : std::vector<Case>{
             {"WaffleIron", {}, {waffle, 0}},
             {"WaffleIron", {mop, juice}, {mop, juice}},
             {"BerryTable", {waffle, waffle}, {berryWaffle, waffle}},
             {"BerryTable", {juice}, {juice, 0}},
             {"IceCart", {juice, mop}, {lolly, mop}},
             {"IceCart", {juice, waffle}, {juice, cone}},
             {"IceCart", {}, {0, 0}},
             {"Housekeeping", {juice}, {juice, mop}},
             {"Housekeeping", {mop, mop}, {mop, mop}},
             {"JuiceBar", {mop}, {mop, juice}},
             {"JuiceBar", {mop, mop}, {mop, mop}},
         }) {
        SCOPED_TRACE(station + testing::PrintToString(before));
        for (const int product : before) Give(product);
        // Taken before the visit because before leaves out empty hands, while this list has a 0
        // for them and can be compared with after.
        const std::vector<int> held = Hands();
        const Vec3 start = Assistant().Position();
        sounds.clear();
        Visit(station);
        EXPECT_EQ(Hands(), after);
        EXPECT_EQ(Contains(sounds, "level/refusal"), held == after);
        if (held == after) EXPECT_LT(Distance(Assistant().Position(), start), 0.25f) << "walked for nothing";
        // Hands() returns a copy, so items can be removed while the loop runs. The next case then
        // starts with empty hands.
        for (const int product : Hands()) Assistant().RemoveItem(product);
    }
}

TEST_F(StationTest, VisitsAreNumberedInTheirOrderAndOnlyWholePairsAreTaken) {
    level->customers = {Guest(9999)};
    Open();
    Play("tap WaffleIron\ntap Housekeeping\ntap WaffleIron\ntap Parrot\ntap JuiceBar");
    // The iron was tapped first and third and shows both places. The fifth tap, on the juice bar,
    // gets no number.
    EXPECT_EQ(VisitsAt("WaffleIron"), "1+3");
    EXPECT_EQ(VisitsAt("Parrot"), "4");
    EXPECT_EQ(VisitsAt("JuiceBar"), "");

    // Once the iron is at work the first visit is over, and the others move up by one:
    // Housekeeping from 2 to 1, the iron from 3 to 2.
    Await([] { return FindFirst<KebabMachine>()->state == MachineStates::Working; });
    EXPECT_EQ(VisitsAt("Housekeeping"), "1");
    EXPECT_EQ(VisitsAt("WaffleIron"), "2");
    Await([] { return Assistant().IsIdle(); });
    EXPECT_EQ(VisitsAt("WaffleIron") + VisitsAt("Parrot"), "");
    Play("wait 0.1");
    EXPECT_TRUE(Contains(sounds, "level/parrot"));
}

TEST_F(StationTest, TheShelfRefillsOnlyAfterAWholeCycleWithoutAPickUp) {
    Open();
    WaterMachine& bar = *FindFirst<WaterMachine>();
    // Right after opening, the shelf is still empty, so this visit brings nothing.
    Visit("JuiceBar");
    EXPECT_THAT(Hands(), ElementsAre(0, 0));

    Await([&] { return !bar.activeFoods.empty(); });
    const size_t full = AtLevel(MachineBase::RowOf(bar.id).count, bar.Level());
    Visit("JuiceBar");
    // The second pick-up comes half a cycle after the first and starts the count again.
    driver->Wait(bar.workDuration / 2);
    Visit("JuiceBar");
    // More than a whole cycle has passed since the first pick-up but only 0.8 since the second, so
    // two items are still missing. The 0.3 below makes it 1.1, and the shelf fills up in one go.
    driver->Wait(bar.workDuration * 0.8);
    EXPECT_EQ(bar.activeFoods.size(), full - 2);
    driver->Wait(bar.workDuration * 0.3);
    EXPECT_EQ(bar.activeFoods.size(), full);
}

TEST_F(StationTest, BoostsAndALosingStreakMultiply) {
    Open();
    // Measured without boosts or help, as the base for the speed after the second Open.
    const float plainSpeed = Assistant().navAgent->speed;
    LevelDataController::Instance().boosts = {BoostType::WorkSpeed, BoostType::MoveSpeed};
    DataController::Instance().Data().lostCount = 2;
    const HelperData help = PassHelperController::Instance().CurrentHelp();
    // Opens the level again, because boosts and help are applied on opening.
    Open();

    const KebabMachine& iron = *FindFirst<KebabMachine>();
    // The boost halves the time and the help takes a percentage off the rest: a base of 10 with 20
    // percent help would give 10 * 0.5 * 0.8 = 4.
    EXPECT_FLOAT_EQ(iron.workDuration,
                    MachineBase::WorkTimeOf(iron.id) * 0.5f * (100 - help.workTimeMult) / 100);
    EXPECT_FLOAT_EQ(Assistant().navAgent->speed, plainSpeed * 2 * (100 + help.speedMult) / 100);
    Await([] { return !Desk().checkIn.waiting.empty(); });
    // For patience the help is added in seconds, not multiplied.
    EXPECT_EQ(Desk().checkIn.waiting[0]->waitTimes.green,
              MachineBase::WorkTimeOf(deskId) + help.greenTimePlus);
}

TEST_F(StationTest, AStationIsShutBeforeItsLevelAndCelebratesOnlyInIt) {
    const int opensAt = MachineBase::RowOf(1110).unlock;
    // The opening level is played twice to show that the jingle sounds every time, not just on the
    // first visit.
    for (const int levelId : {opensAt - 1, opensAt, opensAt, opensAt + 1}) {
        SCOPED_TRACE(levelId);
        level->id = levelId;
        sounds.clear();
        Open();
        Give(juice);
        Play("wait 0.5");
        Visit("IceCart");
        // A shut cart leaves the juice as it is, while an open one turns it into a lolly.
        EXPECT_EQ(Hands()[0], levelId < opensAt ? juice : lolly);
        EXPECT_EQ(Contains(sounds, "jingles/upgrade_done"), levelId == opensAt);
    }
}

TEST_F(StationTest, MagicDuringACleaningDoesNotFreeARoomThatIsLetAgain) {
    Open();
    Room().MakeRoomDirty();
    Give(mop);
    Await([] { return !Desk().checkIn.waiting.empty(); });
    Play("tap Room1");
    // The mop leaves the hand when the cleaning begins, so the steps below fall in the middle of
    // it.
    Await([] { return Hands()[0] == 0; });
    // The room is finished and let again without a frame in between. The cleaning still under way
    // must notice this; if it ended as usual, it would set the occupied room back to Idle.
    Room().CompleteWork();
    Desk().OnSelectCheckInLine();
    Room().OnSelectRoom();
    Play("wait 0.1");
    EXPECT_EQ(Room().state, RoomState::Occupied);
    // The clerk must also be let go, not left waiting on the interrupted cleaning.
    EXPECT_TRUE(Assistant().IsIdle());
}

}  // namespace
}  // namespace lumen
