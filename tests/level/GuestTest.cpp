/*
 * Follows guests from the desk to the room and out again, and checks what they pay, how their
 * patience is counted and which orders they get. The tests shape the guest list and order groups
 * in the level row, then serve promptly, late or not at all. Tallies are read from the game
 * controller, and arrivals and lines from the customer factory. Many waits end on the count of
 * completed guests, so a result is read when a guest is done and not at a guessed time.
 */
#include <set>

#include "GameplayTest.h"
#include "level/orders/OrderFactory.h"

namespace lumen {
namespace {

using testing::ElementsAre;

class GuestTest : public GameplayTest {
protected:
    void CheckOut() {
        Await([] { return !Desk().checkOut.waiting.empty(); });
        Play("tap CheckOutLine");
    }
    /// What a guest with one juice pays in all, without a boost.
    static int Bill() {
        const RoomData& room = *HotelDataController::Instance().GetRoomDataById(room1);
        const int roomLevel = DataController::Instance().GetItemLevel(room1);
        // Rewards are lists by room level, so the sum follows whatever level the save gives the
        // room.
        return AtLevel(room.checkInRewards, roomLevel) + AtLevel(room.checkoutReward, roomLevel) +
               FoodBaseAsset::GetIngredientValue(juice);
    }
};

TEST_F(GuestTest, APromptStayEarnsEverythingAndLeavesARoomToClean) {
    // Boosts take effect when the level opens, so they are set before Open.
    LevelDataController::Instance().boosts = {BoostType::GoldEarn};
    Open();
    Give(juice);
    CheckIn();
    AwaitOrder();
    Visit("Room1");
    CheckOut();
    Await([] { return Desk().totalCompletedCustomer == 1; });

    // The boost doubles the whole bill: check-in, check-out and the juice.
    EXPECT_EQ(Game().coinGain, 2 * Bill());
    EXPECT_THAT((std::array{Game().likeGain, Game().happyGain, Game().servedGain}), ElementsAre(3, 1, 1));
    EXPECT_EQ(Game().guestOut + Game().noServeCount, 0);

    // The hands are empty here, since the juice was served. The second try brings a mop, and
    // cleaning uses it up.
    Visit("Room1");
    EXPECT_EQ(Room().state, RoomState::Dirt) << "cleaned without the mop";
    Visit("Housekeeping");
    Visit("Room1");
    EXPECT_EQ(Room().state, RoomState::Idle);
    EXPECT_THAT(Hands(), ElementsAre(0, 0));
}

TEST_F(GuestTest, OneLateServiceStillPaysButSpoilsTheVisit) {
    // The guest asks for another room but is put in room 1, and the bill below is still that of
    // room 1.
    level->customers[0].roomId = 1020;
    Open();
    Give(juice);
    CheckIn();
    AwaitOrder();
    // Uses up the green part of the patience, so the juice arrives late but before the guest gives
    // up.
    driver->Wait(Room().waitTimes.green);
    Visit("Room1");
    CheckOut();
    EXPECT_EQ(Game().coinGain, Bill());
    // Compared with the prompt stay, one like is missing and neither the happy nor the served
    // count rises.
    EXPECT_THAT((std::array{Game().likeGain, Game().happyGain, Game().servedGain}), ElementsAre(2, 0, 0));
}

TEST_F(GuestTest, AGuestLeftWaitingCountsAsLostAtTheDeskAndAsUnservedInTheRoom) {
    level->customers = {Guest(0), Guest(1), Guest(9999)};
    Open();
    CheckIn();
    Await([] { return Desk().totalCompletedCustomer == 1; });
    // The second guest, never let in from the line, gives up first and raises guestOut alone.
    EXPECT_EQ(Game().guestOut, 1);
    Await([] { return Desk().totalCompletedCustomer == 2; });
    // The guest in the room leaves without the juice and raises both tallies, which makes guestOut
    // 2.
    EXPECT_EQ(Game().noServeCount, 1);
    EXPECT_EQ(Game().guestOut, 2);
}

TEST_F(GuestTest, NobodyGivesUpInTheFirstLevels) {
    Open();
    // Changed after Open, so the stations stay those of level 21 while the patience rule reads the
    // low id as play goes on.
    level->id = 2;
    Play("wait 60");
    ASSERT_EQ(Desk().checkIn.waiting.size(), 1);
    // The guest has lost its good mood but still stands in the line.
    EXPECT_FALSE(Desk().checkIn.waiting[0]->isLike);
}

TEST_F(GuestTest, ArrivalsHoldAtTheCapAndAllLookDifferent) {
    level->maxQueueCount = 3;
    level->customers.assign(6, Guest(0.1f));
    Open();
    // Room1 is tapped without the line having been chosen, which must not let the room.
    Play("wait 6\ntap Room1");
    EXPECT_EQ(Desk().totalSpawnedCustomer, 3);
    // After 2.2 seconds the choice of the line has lapsed, so this tap does nothing either.
    Play("tap CheckInLine\nwait 2.2\ntap Room1");
    EXPECT_EQ(Room().state, RoomState::Idle) << "the highlight has gone";

    CheckIn();
    Play("wait 0.2");
    // Letting one guest in frees one place, and just one of the three remaining guests arrives.
    EXPECT_EQ(Desk().totalSpawnedCustomer, 4);
    std::set<int> kinds;
    for (const auto& guest : Desk().activeCustomers) kinds.insert(guest->id);
    EXPECT_EQ(kinds.size(), 4);
}

TEST_F(GuestTest, OrdersComeInGroupsRoundAndRound) {
    // No guest comes, so nobody but the test takes orders from the factory.
    level->customers = {Guest(9999)};
    level->orders = {{{juice, waffle}}, {}, {{cone}}};
    level->orderInterval = 5;
    Open();
    OrderFactory& orders = OrderFactory::Instance();
    // The empty middle group is passed over without costing an interval, and after the cone the
    // list begins again.
    for (const std::vector<int>& group : {std::vector{juice, waffle}, {cone}, {juice, waffle}}) {
        for (const int product : group) {
            ASSERT_TRUE(orders.CanGetOrder());
            EXPECT_EQ(orders.GetOrderData(), product);
        }
        // A new group is due 5 seconds after the last one: nothing yet at 4.9, ready at 5.1.
        Play("wait 4.9");
        EXPECT_FALSE(orders.CanGetOrder());
        Play("wait 0.2");
    }
}

TEST_F(GuestTest, AnOrderThatYieldsNoProductEndsWithoutBlame) {
    level->customers[0].totalOrder = 2;
    // Three ways to get nothing: no groups, a group without products, and an id that yields no
    // product. The guest still goes on to check-out and leaves happy, though two orders were due.
    for (const std::vector<OrderData>& orders : {std::vector<OrderData>{}, {{}}, {{{77}}}}) {
        level->orders = orders;
        Open();
        CheckIn();
        CheckOut();
        EXPECT_EQ(Game().noServeCount, 0);
        EXPECT_EQ(Game().happyGain, 1);
    }
}

}  // namespace
}  // namespace lumen
