/*
 * Plays a level to each kind of end and checks the tallies that GameController keeps: wins on
 * time, broken conditions, second chances and the guests these add. A test edits the level row
 * first, opens it, then causes the end by play or by raising a counter. The results are read from
 * the controller, the saved player data and the requests sent.
 */
#include "GameplayTest.h"

namespace lumen {
namespace {

using GameControllerTest = GameplayTest;

TEST_F(GameControllerTest, TimeRunningOutWithTheObjectiveReachedWinsAndBlamesNobodyWhoStillWaits) {
    level->customers = {Guest(0), Guest(1), Guest(1), Guest(9999)};
    level->conditions = {0, 2};
    // The objective counts coins, and checking in one guest already earns enough for 1. The level
    // can therefore be won with the order in the room still open.
    level->objective = 1;
    level->limitTime = 12;
    // A losing streak is put in the save so that the win can be seen to clear it.
    DataController::Instance().Data().lostCount = 2;
    Open();
    CheckIn();
    AwaitOrder();
    Play("until WinState\nwait 20");

    // One guest waits in the room and two at the desk when time runs out; none of them may count
    // as lost or unserved.
    EXPECT_EQ(Game().guestOut + Game().noServeCount, 0);
    EXPECT_TRUE(FindAll<CustomerController>().empty()) << "everyone walks out";
    EXPECT_EQ(DataController::Instance().Data().lostCount, 0);
    EXPECT_THAT(RequestsTo("/api/user/event"),
                testing::Contains(testing::Field(&HttpRequest::body, testing::HasSubstr("fw_1_21"))));
}

TEST_F(GameControllerTest, ABrokenConditionLosesWithoutAnOfferOnceTheObjectiveIsReached) {
    level->conditions = {1};
    level->objective = 1;
    Open();
    CheckIn();
    Give(juice);
    Play("tap OnClickThrowItem\nuntil LoseState 3");
    // The throw is recorded as the broken condition, and no retry is used although the objective
    // was met before it.
    EXPECT_EQ(Game().violatedId, 1);
    EXPECT_EQ(Game().retryCount, 0);
    EXPECT_EQ(DataController::Instance().Data().lostCount, 1);
}

TEST_F(GameControllerTest, AThrowAfterTheLevelHasEndedIsNotBlamed) {
    level->conditions = {1};
    level->limitTime = 5;
    Open();
    Give(juice);
    // Closing the offer ends the level. The throw that follows falls between that and the lose
    // screen, where it must neither count nor empty the hand.
    Play("until SecondChanceState 30\ntap SecondChanceState.OnClickClose\ngone SecondChanceState");
    Play("tap OnClickThrowItem\nuntil LoseState 5\nwait 1");
    EXPECT_EQ(Game().throwCount, 0);
    EXPECT_THAT(Hands(), testing::Contains(juice));
    EXPECT_FALSE(FindObject("LoseState")->Find("Broken")->IsActive())
        << "the lose screen blames a kept condition";
}

TEST_F(GameControllerTest, TheSixthStopEndsTheLevelWithoutAnOffer) {
    level->conditions = {1};
    Open();
    for (int stop = 0; stop < GameController::maxSecondChances; ++stop) {
        // Raising the counter breaks condition 1 just as a throw would, without needing an item
        // each round.
        ++Game().throwCount;
        Await([] { return Game().waitForSecondChance; });
        // The chance is granted on the controller itself, so neither the offer's button nor its
        // price plays a part.
        Game().SecondChance();
        Game().subStateMachine->ChangeState(0);
        Play("wait 0.3");
    }
    ++Game().throwCount;
    Play("until LoseState 6");
}

TEST_F(GameControllerTest, ASecondChanceForMoreGuestsThanTheLevelListsStartsAgainFromTheFirst) {
    level->customers = {Guest(0.5f, 1), Guest(0.5f, 2)};
    // Well above the five guests expected, so the cap holds nobody back.
    level->maxQueueCount = 9;
    level->limitTime = 2;
    Open();
    Await([] { return Game().waitForSecondChance; });
    // Two listed guests plus three make five, and the list is read round: 1, 2, 1, 2, 1. At half a
    // second apart, the three extra guests arrive within the wait below.
    Game().AddCustomerAndTime(3, 30);
    Game().subStateMachine->ChangeState(0);
    Play("wait 3");

    std::vector<int> orders;
    for (const auto& guest : Desk().activeCustomers) orders.push_back(guest->customerData.totalOrder);
    EXPECT_THAT(orders, testing::ElementsAre(1, 2, 1, 2, 1));
    // The first 2 seconds are used up, so the clock restarts at the added 30 and has 27 left after
    // the wait.
    EXPECT_NEAR(Game().RemainTime(), 27, 0.2);
}

}  // namespace
}  // namespace lumen
