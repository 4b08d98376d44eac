#include "foundation/data/Tables.h"

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "foundation/util/Search.h"
#include "platform/Json.h"

namespace lumen {

LUMEN_JSON_RECORD(RoomData, id, roomName, checkInRewards, checkoutReward, ordersWaitTime, upgradePrices,
                  upgradeDuration, upgradeGemPrices)
LUMEN_JSON_RECORD(IngredientData, id, level, unlock, ingredientName, golds, upgradePrices, upgradeDuration,
                  upgradeGemPrices)
LUMEN_JSON_RECORD(MachineData, id, level, unlock, machineName, workTimes, upgradePrices, upgradeDuration,
                  count, upgradeGemPrices)
LUMEN_JSON_RECORD(HotelData, id, hotelName, sceneName, upgradeRecommends, rooms, ingredients, machines)
LUMEN_JSON_RECORD(CustomerData, appearDelay, roomId, preOrder, totalOrder, postOrder, preCheckIn, preCheckOut)
LUMEN_JSON_RECORD(OrderData, orderIds)
LUMEN_JSON_RECORD(LevelData, chapter, id, difficulty, limitTime, objectiveId, objective, maxQueueCount, star,
                  suffix, conditions, customers, orderInterval, orders)
LUMEN_JSON_RECORD(BoostData, id, unlock, name)
LUMEN_JSON_RECORD(BoostWrap, boosts)
LUMEN_JSON_RECORD(HelperData, id, speedMult, maxQueue, orderIntervalPlus, workTimeMult, greenTimePlus)
LUMEN_JSON_RECORD(PassHelper, passHelpers)
LUMEN_JSON_RECORD(AdsSetting, adsName, adsQuota, adsCooldown)
LUMEN_JSON_RECORD(AdsSettings, adsSettings)
LUMEN_JSON_RECORD(AdsFullCondition, chapter, level, pauseThreshold, failThreshold, winThreshold,
                  giveUpThreshold, adsCooldown)
LUMEN_JSON_RECORD(PlayerClassifyData, levelThresholds, moneyThresholds, adsSettingsCollection,
                  adsFullConditions)
LUMEN_JSON_RECORD(Pack, id, price, lifeTime, items, amounts)
LUMEN_JSON_RECORD(Packs, packs)

namespace {

bool IsComplete(const HotelData& hotel) {
    return hotel.id > 0;
}

bool IsComplete(const LevelData& level) {
    return level.chapter > 0 && level.id > 0;
}

bool IsComplete(const BoostWrap& table) {
    return !table.boosts.empty();
}

bool IsComplete(const PassHelper& table) {
    return std::ranges::all_of(std::array{0, 1, 2, 3, 4}, [&](int streak) {
        return FindRow(table.passHelpers, streak, &HelperData::id) != nullptr;
    });
}

bool IsComplete(const PlayerClassifyData& table) {
    return table.levelThresholds.size() >= 2 && table.moneyThresholds.size() >= 4 &&
           table.adsSettingsCollection.size() >= PlayerClassifyData::classCount &&
           table.adsFullConditions.size() >= PlayerClassifyData::classCount;
}

bool IsComplete(const Packs& table) {
    return std::ranges::all_of(table.packs, IsGrantable);
}

bool IsComplete(const Pack& pack) {
    return !pack.items.empty() && pack.amounts.size() >= pack.items.size();
}

}  // namespace

template <class Table>
Table ParseTable(const std::string& json) {
    Table table = ParseRecord<Table>(json);
    if (!IsComplete(table)) throw std::runtime_error("the table is incomplete");
    return table;
}

template HotelData ParseTable(const std::string&);
template LevelData ParseTable(const std::string&);
template BoostWrap ParseTable(const std::string&);
template PassHelper ParseTable(const std::string&);
template PlayerClassifyData ParseTable(const std::string&);
template Packs ParseTable(const std::string&);
template Pack ParseTable(const std::string&);

std::optional<LevelKey> LevelKey::Parse(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '_');
    const auto chapter = ParseInt(parts.front()), id = ParseInt(parts.back());
    if (parts.size() != 2 || !chapter || !id) return {};
    return LevelKey{*chapter, *id};
}

std::string LevelKey::ToString() const {
    return fmt::format("{}_{}", chapter, id);
}

bool IsGrantable(const Pack& pack) {
    if (pack.items.size() > Pack::maxItems || pack.amounts.size() < pack.items.size()) return false;
    for (size_t i = 0; i < pack.items.size(); ++i) {
        const int amount = pack.amounts[i];
        if (!IsKnown(BoostType{pack.items[i]}) || amount <= 0 || amount > Pack::maxAmount) return false;
    }
    return true;
}

const Pack* Packs::GetPackById(const std::string& packId) const {
    return FindRow(packs, packId, &Pack::id);
}

void CustomerData::Describe(Description& d) {
    d.Field("roomId", &CustomerData::roomId);
    d.Field("preOrder", &CustomerData::preOrder);
    d.Field("totalOrder", &CustomerData::totalOrder);
    d.Field("postOrder", &CustomerData::postOrder);
    d.Field("preCheckOut", &CustomerData::preCheckOut);
}

void AdsSetting::Describe(Description& d) {
    d.Field("adsName", &AdsSetting::adsName);
    d.Field("adsQuota", &AdsSetting::adsQuota);
    d.Field("adsCooldown", &AdsSetting::adsCooldown);
}

void Pack::Describe(Description& d) {
    d.Field("id", &Pack::id);
    d.Field("items", &Pack::items);
    d.Field("amounts", &Pack::amounts);
}

}  // namespace lumen
