/*
 * Keeps four small tables in memory and answers questions that set a table's rows against the
 * player's state: the latest level, the losing streak, the money spent. Boosts, help and packs
 * load on registration, while the player classes wait for a call to `LoadData`, before which their
 * advertisement rules are empty and looking one up throws. Three tables take their text from
 * FirebaseServiceController, and the pack catalogue comes from a resource alone.
 */
#include "foundation/data/SmallTables.h"

#include "engine/Engine.h"
#include "foundation/data/HotelDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoadTable.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/save/DataController.h"
#include "foundation/util/Search.h"

namespace lumen {
namespace {

/// The row for this streak also serves every longer one.
constexpr int longestHelpedStreak = 4;

}  // namespace

void BoostDataController::Describe(Description& d) {
    Manager::Describe(d);
    d.Shows({"boost_unlock_message"});
}

void BoostDataController::OnRegistration() {
    boosts = LoadTable<BoostWrap>(FirebaseServiceController::Instance().GetBoostsData(), "boost_data");
}

const BoostData* BoostDataController::GetBoostData(BoostType boostType) const {
    return FindRow(boosts.boosts, IdOf(boostType), &BoostData::id);
}

// A missing row and an unlock text that is no level key both leave `unlock` empty, and so the
// boost locked. Keys compare by hotel first: a boost at "1_20" is open to a player whose latest
// level is 2_1.
bool BoostDataController::IsBoostUnlocked(BoostType boostType) const {
    const BoostData* boost = GetBoostData(boostType);
    const auto unlock = boost ? LevelKey::Parse(boost->unlock) : std::nullopt;
    return unlock && *unlock <= LevelDataController::Instance().LatestKey();
}

std::vector<BoostData> BoostDataController::UnlockedBoosts() const {
    std::vector<BoostData> unlocked = Boosts();
    std::erase_if(unlocked, [this](const BoostData& boost) { return !IsBoostUnlocked(BoostType{boost.id}); });
    return unlocked;
}

std::string BoostDataController::GetBoostUnlockMessage(BoostType boostType) const {
    const BoostData* boost = GetBoostData(boostType);
    // For "1_20" the front part, 1, finds the hotel and the back part, 20, is shown as the level.
    // A hotel that is not found leaves its name blank.
    const std::vector<std::string> unlock = Split(boost ? boost->unlock : "", '_');
    const HotelData* hotel =
        HotelDataController::Instance().GetHotelDataById(ParseInt(unlock.front()).value_or(0));
    return FillIn(Localize("boost_unlock_message", "Unlock at Level {0} of {1}."),
                  {unlock.back(), hotel ? Localize(hotel->hotelName) : ""});
}

void PassHelperController::OnRegistration() {
    passHelpers = LoadTable<PassHelper>(FirebaseServiceController::Instance().GetPassHelperData(),
                                        "guarantee_pass_data");
}

// A streak of 2 gets row 2, and a streak of 7 gets row 4. The pointer leads into `passHelpers`, so
// it must not outlive that table; `CurrentHelp` returns a copy instead.
const HelperData* PassHelperController::GetHelperData(int lostCount) const {
    for (const HelperData& row : passHelpers.passHelpers) {
        if (row.id == lostCount || (row.id == longestHelpedStreak && lostCount > longestHelpedStreak))
            return &row;
    }
    return nullptr;
}

HelperData PassHelperController::CurrentHelp() const {
    const HelperData* row = GetHelperData(DataController::Instance().Data().lostCount);
    return row ? *row : HelperData();
}

void PlayerClassifyController::LoadData() {
    playerClassifyData = LoadTable<PlayerClassifyData>(
        FirebaseServiceController::Instance().GetPlayerClassifyData(), "player_classify_data");
}

// Tiers are tried from the highest down, so the first threshold exceeded decides, which relies on
// thresholds that rise with their index. With 0, 10, 20 and 50, a total of 15 fails at 50 and 20,
// exceeds 10 at tier 1 and gives class 4. Comparisons are strict: a total of 0 falls through to
// progress.
int PlayerClassifyController::GetPlayerClassifyLevel() const {
    const float spent = Prefs().GetFloat(TOTAL_IAP_SPENDED);
    for (int tier = 3; tier >= 0; --tier) {
        if (spent > static_cast<float>(playerClassifyData.moneyThresholds.at(tier)))
            return firstPayingClass + tier;
    }
    const int passed = LevelDataController::Instance().GetCurrentTotalPassedLevel();
    // With thresholds 15 and 40, 15 passed levels give class 0, 16 give 1 and 41 give 2.
    return passed > playerClassifyData.levelThresholds.at(1)   ? 2
           : passed > playerClassifyData.levelThresholds.at(0) ? 1
                                                               : 0;
}

// The class is the index, worked out anew on each call, so a purchase can change the rules at
// once. `ParseTable` refuses a table with fewer than seven entries.
const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
    return playerClassifyData.adsSettingsCollection.at(GetPlayerClassifyLevel());
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
    return playerClassifyData.adsFullConditions.at(GetPlayerClassifyLevel());
}

void IAPPackController::OnRegistration() {
    packs = ParseTable<Packs>(LoadTextResource("iap_packs").value_or(""));
}

}  // namespace lumen
