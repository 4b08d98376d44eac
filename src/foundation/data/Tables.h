#pragma once

// The rows of the static tables. Their fields are their JSON form, in content/data.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/BoostType.h"

namespace lumen {

class Description;
struct HouseData;

/// The most that a price, reward, count or goal in a table, or an amount in a pack from outside the game, may
/// be: far above any of the game's own, which stay in the thousands, and far below where sums of them could
/// overflow.
constexpr int mostAmount = 1'000'000;

/// The entry of a value array for an item's level, from 1. A level beyond the table, as an old or edited
/// save may hold, gets the nearest entry; an empty array throws.
template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    return values.at(std::max(1, std::min(level, static_cast<int>(values.size()))) - 1);
}

/// What rooms, ingredients and stations share. The upgrade from level L to L + 1 is at index L.
struct UpgradableData {
    int hotelId = 0;
    int id = 0;
    std::vector<int> upgradePrices;
    /// In minutes.
    std::vector<int> upgradeDuration;
    std::vector<int> upgradeGemPrices = std::vector<int>(5);
};

struct RoomData : UpgradableData {
    std::string roomName;
    std::vector<int> checkInRewards;
    std::vector<int> checkoutReward;
    /// Seconds of a guest's green patience for an order.
    std::vector<int> ordersWaitTime;
};

struct IngredientData : UpgradableData {
    /// The level it starts at.
    int level = 0;
    /// It unlocks once this level of its hotel has been passed.
    int unlock = 0;
    std::string ingredientName;
    std::vector<int> golds;
};

struct MachineData : UpgradableData {
    /// The `count` that marks a station whose work times are extra patience for the guests.
    static constexpr int bonusWaitMark = -2;

    int level = 0;
    /// It works from this level of its hotel on.
    int unlock = 0;
    std::string machineName;
    std::vector<float> workTimes;
    /// Items held or put out, or seconds open, by the kind of station.
    std::vector<int> count;
};

struct HotelData {
    int id = 0;
    std::string hotelName;
    std::string sceneName;
    /// Entries "level_item_itemLevel", joined by "-".
    std::string upgradeRecommends;
    std::vector<RoomData> rooms;
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;
};

struct CustomerData {
    static void Describe(Description& d);

    float appearDelay = 5;
    int roomId = 0;
    /// These five are switches, except for `totalOrder`.
    int preOrder = 0;
    int totalOrder = 0;
    int postOrder = 0;
    int preCheckIn = 0;
    int preCheckOut = 0;
};

struct OrderData {
    std::vector<int> orderIds;
};

/// A level by its hotel and number; later levels compare greater.
struct LevelKey {
    /// Reads "1_20".
    static std::optional<LevelKey> Parse(const std::string& text);
    std::string ToString() const;
    auto operator<=>(const LevelKey&) const = default;

    int chapter = 0;
    int id = 0;
};

/// The values of `LevelData::objectiveId`.
enum class Objective { Coins, Likes, HappyGuests, CheckIns };
/// The values in `LevelData::conditions`.
enum class Condition { NoGuestLost, NothingThrown, NoOrderUnserved };

struct LevelData {
    /// Each difficulty from 0 has its icon and its text "difficulty_N".
    static constexpr int hardestDifficulty = 2;

    LevelKey Key() const { return {chapter, id}; }

    int chapter = 0;
    int id = 0;
    int difficulty = 0;
    int limitTime = 0;
    /// 0 coins, 1 likes, 2 happy guests, 3 guests given the room they asked for.
    int objectiveId = 0;
    int objective = 0;
    int maxQueueCount = 4;
    int star = 1;
    /// Follows the hotel's `sceneName`.
    std::string suffix;
    /// 0 no guest lost, 1 nothing thrown away, 2 no order unserved.
    std::vector<int> conditions;
    std::vector<CustomerData> customers;
    float orderInterval = 0;
    std::vector<OrderData> orders;
};

struct BoostData {
    int id = 0;
    /// The key of the level at which it unlocks.
    std::string unlock;
    /// A text key.
    std::string name;
};

struct BoostWrap {
    std::vector<BoostData> boosts;
};

/// How much easier a level gets after `id` losses in a row.
struct HelperData {
    int id = 0;
    /// Percent added to the assistant's speed.
    int speedMult = 0;
    /// 0 keeps the level's own.
    int maxQueue = 0;
    int orderIntervalPlus = 0;
    /// Percent taken off every work time.
    int workTimeMult = 0;
    int greenTimePlus = 0;
};

struct PassHelper {
    std::vector<HelperData> passHelpers;
};

/// The rule of one rewarded placement.
struct AdsSetting {
    static void Describe(Description& d);

    std::string adsName = "default";
    int adsQuota = 1;
    int adsCooldown = 1800;
};

struct AdsSettings {
    std::vector<AdsSetting> adsSettings;
};

/// From which level interstitials may show, and how many requests of each kind pass without one.
struct AdsFullCondition {
    int chapter = 1;
    int level = 13;
    int pauseThreshold = 5;
    int failThreshold = 5;
    int winThreshold = 3;
    int giveUpThreshold = 1;
    int adsCooldown = 0;
};

struct PlayerClassifyData {
    static constexpr size_t classCount = 7;

    std::vector<int> levelThresholds = {15, 40};
    std::vector<int> moneyThresholds = {0, 10, 20, 50};
    /// One for each class.
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;
};

/// The unit of every reward, prize and offer.
struct Pack {
    static void Describe(Description& d);

    /// The most items that a pack from outside the game may hold: far above any prize.
    static constexpr int maxItems = 16;

    std::string id;
    float price = 0;
    /// Seconds that an offer stays on sale.
    float lifeTime = 0;
    /// Collectible ids, and at the same index how many of each.
    std::vector<int> items;
    std::vector<int> amounts;
};

/// Whether a pack that a server or a file supplies may be granted: it holds at most `Pack::maxItems` items,
/// each a collectible that the game knows, with an amount above 0 and at most `mostAmount`. A pack that is
/// not is refused whole, never granted in part.
bool IsGrantable(const Pack& pack);

struct Packs {
    const Pack* GetPackById(const std::string& packId) const;

    std::vector<Pack> packs;
};

/// Reads a table's text; throws when it does not parse, lacks what the game will look up in it, or holds a
/// value that the game cannot play with: a price or an amount below 0 or above its cap, a clock that never
/// runs, a goal out of reach, a list empty where a level needs it, or an id that the game does not know.
/// There is one for `HotelData`, `LevelData`, `BoostWrap`, `PassHelper`, `PlayerClassifyData`, `Packs` and
/// `Pack`. `Packs` are refused when one of them is not grantable; a single `Pack` is left to its receiver to
/// check, so that it can tell the player why nothing came.
template <class Table>
Table ParseTable(const std::string& json);

/// Throws, as `ParseTable` does, when the houses of a "DecorateConfig" hold a room id that names no room or a
/// value that the game cannot play with: a price that is not a whole number from 0 to `mostAmount`, a
/// `NumberGift1` outside that range, or a gift that is not grantable (`IsGrantable`).
void CheckDecorateConfig(const std::vector<HouseData>& houses);

}  // namespace lumen
