/*
 * Gives the level tests a running game, one editable level row and short helpers for what the
 * clerk and guests do. SetUp starts the game and fills the row; a test then changes the row, calls
 * Open, and acts through CheckIn, Visit and Give. The row belongs to the level controller's table,
 * so edits made before Open are what gets played. Helpers that wait throw on a timeout, which ends
 * the test there.
 */
#pragma once

#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/orders/FoodFactory.h"
#include "level/stations/RestRoom.h"
#include "support/GameTest.h"

namespace lumen {

/// Plays the seaside inn, with every station open, on a level that the test writes.
class GameplayTest : public GameTest {
protected:
    // The mop has an id like the products because it is carried in the same hands.
    static constexpr int juice = 1100, waffle = 1200, berryWaffle = 2510, lolly = 2520, cone = 2620,
                         mop = 1900;
    static constexpr int deskId = 1050, room1 = 1010;

    /// A long level that cannot be won, with one guest who wants room 1 and one juice, and one who never
    /// comes.
    void SetUp() override {
        Start({"--progress", "1_21"});
        // Start has to come first, since it sets up the table that this pointer leads into.
        level = FindRow(LevelDataController::Instance().levelsData, LevelKey{1, 21}, &LevelData::Key);
        level->limitTime = 600;
        level->objectiveId = static_cast<int>(Objective::Coins);
        level->objective = 9999;
        level->conditions = {};
        level->customers = {Guest(0), Guest(9999)};
        level->orderInterval = 0;
        level->orders = {{{juice}}};
    }
    // May be called again within a test: the level then starts afresh with whatever the row and
    // the boosts say by then.
    void Open() { Play("level\nuntil PlayState\nwait 0.1"); }

    static CustomerData Guest(float delay, int orders = 1) {
        return {.appearDelay = delay, .roomId = room1, .totalOrder = orders};
    }
    // These look their object up on every call, so a test that opens the level twice does not hold
    // on to the old one.
    static GameController& Game() { return GameController::Instance(); }
    static CustomerFactory& Desk() { return CustomerFactory::Instance(); }
    static AssistantCharacter& Assistant() { return *Desk().clerkCharacter; }
    static RestRoom& Room() { return FindObject("Room1")->Get<RestRoom>(); }
    // Keeps the order of the hands and gives 0 for an empty one, so {0, 0} means that nothing is
    // held.
    static std::vector<int> Hands() {
        std::vector<int> ids;
        for (const Ref<Food>& held : Assistant().handItems) ids.push_back(held ? held->FoodId() : 0);
        return ids;
    }

    void Await(const std::function<bool()>& condition) {
        // Throwing instead of expecting stops the test, as later steps would run on a state that
        // never came about.
        if (!driver->WaitUntil(condition, 90)) throw std::runtime_error("waited in vain");
    }
    void Visit(const std::string& station) {
        Play("tap " + station);
        // The walk and the work at the station are over when this returns.
        Await([] { return Assistant().IsIdle(); });
    }
    void CheckIn(const std::string& room = "Room1") {
        // The line has to be tapped while a guest stands in it, and the room soon after, because
        // the choice lapses.
        Await([] { return !Desk().checkIn.waiting.empty(); });
        Play("tap CheckInLine\ntap " + room);
    }
    void AwaitOrder() {
        Await([] { return Room().currentActiveOrder > 0; });
    }
    // Puts a product straight into the hands, so a test does not depend on the station that makes
    // it.
    static void Give(int product) {
        Assistant().TakeItem(*FoodFactory::Instance().SpawnFoodById(product, Assistant().Owner()));
    }

    // Not owned, and set by SetUp before the test body runs.
    LevelData* level = nullptr;
};

}  // namespace lumen
