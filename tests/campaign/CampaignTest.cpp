/*
 * Checks the hotels' tables by arithmetic and by loading their scenes, then has the autoplayer
 * play the levels that the tables describe. The halves meet in ModestPayout: the purse test takes
 * it as a player's income, and WinOnce demands that real play earns at least that much. Hotels
 * without a scene are left out of whatever needs one. The tables and the game's state sit in
 * singletons, so each test starts a game or a driver first and reads them while it is alive.
 */
#include <set>

#include "drive/autoplay/Survey.h"
#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "level/orders/FoodFactory.h"
#include "level/queues/PostMachines.h"
#include "level/queues/PreMachines.h"
#include "level/queues/SouvenirStall.h"
#include "level/stations/RestRoom.h"
#include "levels/Curves.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

bool HasScene(const LevelData& level) {
    return Use<Resources>().Exists("scenes/" + HotelDataController::Instance().SceneOf(level) + ".yaml");
}

// Judges the whole hotel by its first level. The answer is worked out before the local driver is
// destroyed at the end of the scope.
bool HotelHasScene(int hotelId) {
    Driver driver({"--progress", LevelKey{hotelId, 1}.ToString()});
    driver.Run("ready");
    return HasScene(*LevelDataController::Instance().GetLastestLevel());
}

// The pointers lead into the hotel's own rows, so the hotel must outlive the result and its tables
// must not change meanwhile.
std::vector<const UpgradableData*> ItemsOf(const HotelData& hotel) {
    std::vector<const UpgradableData*> items;
    for (const auto& row : hotel.rooms) items.push_back(&row);
    for (const auto& row : hotel.machines) items.push_back(&row);
    for (const auto& row : hotel.ingredients) items.push_back(&row);
    return items;
}

/// What a player is paid who makes a level's recommended upgrades and then plays it only fairly well: four
/// in five of the guests' coins, and a like and a happy face from every other guest.
int ModestPayout(const LevelData& level) {
    const HotelDataController& hotels = HotelDataController::Instance();
    const HotelData& hotel = *hotels.GetHotelDataById(level.chapter);
    // Reads a per-level list at the upgrade level recommended for this very level, so one item may
    // pay differently in two levels of a hotel.
    const auto at = [&](const std::vector<int>& values, int id) {
        return AtLevel(values, hotels.GetMachineRecommendLevel(id, level.chapter, level.id));
    };
    // A product is one ingredient or a pair whose ids add up to it: with rows 100 and 20, product
    // 120 finds 100 first, then 20 as the remainder, and is worth both. A product that matches
    // neither way counts as 0, which only lowers the estimate.
    const auto valueOf = [&](int productId) {
        for (const IngredientData& first : hotel.ingredients) {
            if (first.id == productId) return at(first.golds, first.id);
            if (const auto* second = FindRow(hotel.ingredients, productId - first.id, &IngredientData::id))
                return at(first.golds, first.id) + at(second->golds, second->id);
        }
        return 0;
    };

    int coins = 0;
    for (const CustomerData& guest : level.customers) {
        const RoomData& room = *hotels.GetRoomDataById(guest.roomId);
        coins += at(room.checkInRewards, room.id) + at(room.checkoutReward, room.id);
    }
    for (const OrderData& group : level.orders) {
        for (const int productId : group.orderIds) coins += valueOf(productId);
    }
    constexpr int bonusPerGuest = 7, bonusPerCondition = 50;
    // Multiplying first leaves a single rounding down: 203 coins become 812 / 5 = 162. The bonuses
    // are added whole, so 10 guests and 2 conditions make it 162 + 70 + 100 = 332.
    return coins * 4 / 5 + bonusPerGuest * static_cast<int>(level.customers.size()) +
           bonusPerCondition * static_cast<int>(level.conditions.size());
}

class HotelTables : public GameTest {
protected:
    HotelTables() {
        Start();
        Play("install all");
    }

    static const std::vector<HotelData>& Hotels() { return HotelDataController::Instance().hotelsData; }
};

// One set serves all hotels, so an id may not return in another hotel either.
TEST_F(HotelTables, IdsAndMarkersDoNotCollide) {
    // The lobby's and the tutorials' own markers are below 100 or from 10000 up.
    constexpr int lowestId = 200, highestId = 9990;
    std::set<int> taken;
    for (const HotelData& hotel : Hotels()) {
        EXPECT_NE(Localize(hotel.hotelName, ""), "");
        for (const UpgradableData* item : ItemsOf(hotel)) {
            EXPECT_THAT(item->id, testing::AllOf(testing::Ge(lowestId), testing::Le(highestId)));
            // An item takes one id for each level it can reach, which is one more than it has
            // prices: id 1050 with three prices takes 1050 to 1053.
            for (int level = 0; level <= std::ssize(item->upgradePrices); ++level)
                EXPECT_TRUE(taken.insert(item->id + level).second) << item->id << " at level " << level;
        }
    }
}

// Walks each hotel's levels in order with a purse of coins. What is due before a level is bought
// before that level pays, so level 5 must be paid for by levels 1 to 4.
TEST_F(HotelTables, FirstWinsPayForTheRecommendedUpgradesAsTheyComeDue) {
    const HotelDataController& hotels = HotelDataController::Instance();
    for (const HotelData& hotel : Hotels()) {
        // Nothing is carried over, since a player may have spent it on the last hotel's other upgrades.
        int purse = 0;
        for (int id = 1; const LevelData* level = LevelDataController::Instance().GetLevelData(hotel.id, id);
             ++id) {
            // Asked again after each purchase, as several items can be due before one level.
            // Raising the item's level at the end of the body is what moves this loop on.
            while (const auto due = hotels.GetUpgradeProgress(hotel.id, id)) {
                SCOPED_TRACE(fmt::format("item {} before level {}_{}", due->itemId, hotel.id, id));
                const auto items = ItemsOf(hotel);
                const auto item = std::ranges::find(items, due->itemId, &UpgradableData::id);
                ASSERT_NE(item, items.end());
                const int from = DataController::Instance().GetItemLevel(due->itemId);
                // The price at index `from` leads from that level to the next. With 300 in the
                // purse, upgrades of 180 and 150 leave -30 and fail the check below.
                purse -= (*item)->upgradePrices.at(from);
                EXPECT_GE(purse, 0);
                // The purse holds coins alone, so a recommended upgrade that cost gems would
                // escape the sum.
                EXPECT_EQ((*item)->upgradeGemPrices.at(from), 0);
                // The station must have been unlocked in an earlier level, not in the one that the
                // upgrade is due for.
                if (const auto* station = hotels.GetMachineDataById(due->itemId))
                    EXPECT_LT(station->unlock, id);
                if (const auto* ingredient = hotels.GetIngredientById(due->itemId))
                    EXPECT_LT(ingredient->unlock, id);
                DataController::Instance().SetItemLevel(due->itemId, from + 1);
            }
            purse += ModestPayout(*level);
        }
    }
}

// Follows a product back to a source that needs no input: if 7 is made from 3, and 3 from nothing,
// 7 can be made. The sources must not form a loop, since visited products are not remembered.
bool CanBeMade(int product, const std::vector<Source>& sources) {
    return std::ranges::any_of(sources, [&](const Source& source) {
        return source.product == product && (source.input == 0 || CanBeMade(source.input, sources));
    });
}

// An empty link becomes null, which `isOpen` below reads as a closed station.
const MachineBase* StationOf(const Ref<Object>& object) {
    return object ? &object->Get<MachineBase>() : nullptr;
}

// Reads the scene that is loaded now, so the caller must have loaded the one belonging to `level`.
void ExpectSceneToServe(const LevelData& level) {
    const CustomerFactory& desk = CustomerFactory::Instance();
    const std::vector<Source> sources = SurveySources();
    const auto hasIcon = [](int id) { return ProductFactory::Instance().catalog.Find(id) != nullptr; };
    const auto expectMade = [&](int id) {
        EXPECT_TRUE(CanBeMade(id, sources) && hasIcon(id)) << "product " << id;
    };
    const auto isOpen = [](const MachineBase* station) { return station && station->isMachineUnlocked; };

    for (const OrderData& group : level.orders) std::ranges::for_each(group.orderIds, expectMade);
    // Every room in the scene is checked, even one that no guest of this level is sent to.
    for (const RestRoom* room : FindAll<RestRoom>()) expectMade(room->cleanItemId);
    for (const QueueMachine* station : FindAll<QueueMachine>())
        EXPECT_TRUE(hasIcon(station->itemId)) << station->id;
    // Other queue stations need only an icon, but an open stall sells something that has to be
    // made first.
    if (const auto* stall = FindFirst<SouvenirStall>(); isOpen(stall)) expectMade(stall->itemId);

    for (const CustomerData& guest : level.customers) {
        EXPECT_TRUE(std::ranges::count(FindAll<RestRoom>(), guest.roomId, &RestRoom::id) == 1 &&
                    hasIcon(guest.roomId))
            << "room " << guest.roomId;
        // This one holds both ways: an open gate with a guest who skips it fails too. The checks
        // after it only ask that a wanted station is open.
        EXPECT_EQ(guest.preCheckIn > 0, isOpen(StationOf(desk.preCheckInMachines)));
        if (guest.preCheckOut > 0) EXPECT_TRUE(isOpen(StationOf(desk.afterOrderMachine)));
        if (guest.postOrder > 0) EXPECT_TRUE(isOpen(desk.postMachine.Get()));
        // Has to stay behind the other checks, because it ends the round for this guest.
        if (guest.preOrder == 0) continue;
        // Without this, a desk with no such stations would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(desk.preMachines.empty());
        for (const Ref<PreMachine>& station : desk.preMachines) EXPECT_TRUE(isOpen(station.Get()));
    }
}

TEST_F(HotelTables, UnlockedStationsCanServeEveryOrderAndEveryGuest) {
    LevelDataController& levels = LevelDataController::Instance();
    for (const LevelData& level : levels.levelsData) {
        if (!HasScene(level)) continue;
        SCOPED_TRACE("level " + level.Key().ToString());
        levels.currentLevel = &level;
        Use<World>().LoadSceneNow(HotelDataController::Instance().SceneOf(level));
        driver->Frame();
        ExpectSceneToServe(level);
    }
}

/// A run of levels: one test, and so one process.
struct Stretch {
    int hotel = 0;
    // Level ids within the hotel; both ends are played.
    int first = 0;
    int last = 0;
};

// GoogleTest finds this by its name and prints the parameter as, say, 1_11_to_20.
void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << fmt::format("{}_{}_to_{}", stretch.hotel, stretch.first, stretch.last);
}

// A hotel of 25 levels gives 1 to 10, 11 to 20 and 21 to 25. This runs while the suite is being
// set up, before any test has started a game.
std::vector<Stretch> Stretches() {
    constexpr int length = 10;
    std::vector<Stretch> stretches;
    for (const Curve& curve : Curves()) {
        for (int first = 1; first <= curve.levelCount; first += length)
            stretches.push_back({curve.hotelId, first, std::min(first + length - 1, curve.levelCount)});
    }
    return stretches;
}

// Not among the seeds that the levels were calibrated on.
constexpr const char* seeds[] = {"77", "78", "79"};

/// The share of what the autoplayer made of the objective that a player may fall short by.
float SlackOf(const GameController& game) {
    // An objective of 800 against a gain of 1000 leaves 0.2. A gain of zero or less gives 0
    // instead of a division, and a gain below the objective gives a negative slack.
    const float gain = static_cast<float>(game.GetObjectiveGain());
    return gain > 0 ? 1 - static_cast<float>(game.currentLevel->objective) / gain : 0;
}

/// Plays the level of `key` with the recommended upgrades and nothing bought, and tells its slack.
float WinOnce(const std::string& key, const char* seed) {
    SCOPED_TRACE(fmt::format("level {} on seed {}", key, seed));
    Driver driver({"--progress", key, "--seed", seed});
    driver.Run("ready");
    const LevelData& level = *LevelDataController::Instance().GetLastestLevel();
    EXPECT_TRUE(LevelDataController::Instance().boosts.empty());

    EXPECT_EQ(driver.Run("level\nautoplay"), "win\n");
    const GameController& game = GameController::Instance();
    // The win must come at the first try and without added guests or time.
    EXPECT_EQ(game.retryCount, 0);
    EXPECT_EQ(game.bonusCustomer + game.bonusTime, 0);
    // Holds the estimate to real play; the purse test relies on it as income.
    EXPECT_GE(LevelDataController::Instance().totalCoinGain, ModestPayout(level));
    EXPECT_EQ(driver.Escapes(), 0);
    return SlackOf(game);
}

class Campaign : public testing::TestWithParam<Stretch> {};

TEST_P(Campaign, IsWonWithTheRecommendedUpgradesAndLostByDoingNothing) {
    if (!HotelHasScene(GetParam().hotel)) GTEST_SKIP() << "the hotel has no scene";
    for (int id = GetParam().first; id <= GetParam().last; ++id) {
        const std::string key = LevelKey{GetParam().hotel, id}.ToString();
        for (const char* seed : seeds) WinOnce(key, seed);

        SCOPED_TRACE("level " + key + " left alone");
        // A new driver starts the same level over. The autoplayer is called only once ViolateState
        // has come, so the loss is not of its making.
        Driver idle({"--progress", key, "--seed", seeds[0]});
        idle.Run("ready\nlevel\nuntil ViolateState 400");
        EXPECT_EQ(idle.Run("autoplay"), "lose\n");
        EXPECT_EQ(idle.Escapes(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Campaign, testing::ValuesIn(Stretches()));

// Compares the mean slack of a hotel's first five levels with that of its last five. With 30
// levels the late ones start at 30 - 5 + 1 = 26, and an early mean of 0.3 asks for a late one
// below 0.2. A curve needs at least five levels, or the late start would fall below 1.
TEST(Slack, LaterLevelsOfAHotelLeaveLessOfIt) {
    constexpr int stretch = 5;
    constexpr float clearlyLess = 0.1f;
    for (const Curve& curve : Curves()) {
        if (!HotelHasScene(curve.hotelId)) continue;
        const auto meanSlack = [&](int first) {
            float sum = 0;
            for (int id = first; id < first + stretch; ++id)
                sum += WinOnce(LevelKey{curve.hotelId, id}.ToString(), seeds[0]);
            return sum / stretch;
        };
        const float early = meanSlack(1);
        const float late = meanSlack(curve.levelCount - stretch + 1);
        EXPECT_LT(late, early - clearlyLess)
            << "hotel " << curve.hotelId << " early " << early << " late " << late;
    }
}

using Autoplay = GameTest;

TEST_F(Autoplay, ALevelThatWasLeftAloneIsLost) {
    Start({"--progress", "1_9"});
    Play("level\nuntil ViolateState 200");
    EXPECT_EQ(Play("autoplay"), "lose\n");
}

TEST_F(Autoplay, CanStopPartWayAndPlayOn) {
    Start({"--progress", "1_9", "--seed", "77"});
    // Nothing is printed because the level is neither won nor lost yet; the second call goes on
    // with the same game.
    EXPECT_EQ(Play("level\nautoplay 30"), "");
    const GameController& game = GameController::Instance();
    EXPECT_NEAR(game.TotalTime() - game.RemainTime(), 30, 0.5);
    EXPECT_EQ(Play("autoplay"), "win\n");
}

}  // namespace
}  // namespace lumen
