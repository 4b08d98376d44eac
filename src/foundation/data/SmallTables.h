#pragma once

#include "engine/scene/Manager.h"
#include "foundation/data/Tables.h"

namespace lumen {

/// Which collectibles exist, and when each boost unlocks.
class BoostDataController : public Manager<BoostDataController> {
public:
    static void Describe(Description& d);

    const std::vector<BoostData>& Boosts() const { return boosts.boosts; }
    /// Null when the table has no such row; such a boost is never unlocked.
    const BoostData* GetBoostData(BoostType boostType) const;
    /// From the moment its level is reached, before that is passed.
    bool IsBoostUnlocked(BoostType boostType) const;
    std::vector<BoostData> UnlockedBoosts() const;
    std::string GetBoostUnlockMessage(BoostType boostType) const;

private:
    void OnRegistration() override;

    BoostWrap boosts;
};

/// How much easier levels get after losses in a row.
class PassHelperController : public Manager<PassHelperController> {
public:
    /// Null when no row serves that streak.
    const HelperData* GetHelperData(int lostCount) const;
    /// The row for the player's present streak; without one, no help.
    HelperData CurrentHelp() const;

private:
    void OnRegistration() override;

    PassHelper passHelpers;
};

/// Sorts the player into one of seven classes, each with its own advertisement rules.
class PlayerClassifyController : public Manager<PlayerClassifyController> {
public:
    /// The stored setting that sums the prices of all purchases.
    static constexpr const char* TOTAL_IAP_SPENDED = "total_spended";
    static constexpr int firstPayingClass = 3;

    void LoadData();

    /// 0 to 2 by progress, and 3 to 6 by spending.
    int GetPlayerClassifyLevel() const;
    int GetPlayerTyle() const { return GetPlayerClassifyLevel() + 1; }
    bool IsPaidUser() const { return GetPlayerClassifyLevel() >= firstPayingClass; }
    const AdsSettings& GetAdsSettings() const;
    const AdsFullCondition& GetAdsFullCondition() const;

private:
    PlayerClassifyData playerClassifyData;
};

/// The store's catalogue.
class IAPPackController : public Manager<IAPPackController> {
public:
    /// Null when there is no such pack.
    const Pack* GetPackById(const std::string& packId) const { return packs.GetPackById(packId); }

    Packs packs;

private:
    void OnRegistration() override;
};

}  // namespace lumen
