#pragma once

// The lobby's side of the timed offers: which one is open, for how long, and when it may show itself.

#include "engine/content/Template.h"
#include "rewards/offers/SaleDays.h"

namespace lumen {

class FlashSalePanel;
class OfferPopup;
class Text;

/// An offer's icon, with its count-down. It chooses its pack once, when it starts.
class OfferController : public Component {
public:
    static void Describe(Description& d);

    /// Opens the popup at the player's wish, and hides the lobby's menus for it.
    void Open(Callback callBack);
    /// Opens it unasked, which is counted and starts the cool-down.
    void SilentSpawnPack(Callback callBack);
    /// Whether the cool-down is over.
    bool HasCoolDownRefresh() const;

protected:
    explicit OfferController(double coolDown) : coolDown(coolDown) {}

    void Choose(int index, const std::string& packId);
    /// Counts the pack's lifetime down from `since`.
    void StartCountdown(double since);
    /// Each second, after the text; at the end `isOver`, once.
    virtual void OnTick(bool isOver) = 0;

    /// Empty while there is no pack on offer.
    std::string currentPackId;

private:
    void OnEnable() override;
    Routine CountDown();

    const double coolDown;
    /// One of each for every pack.
    std::vector<Template<OfferPopup>> packsPrefab;
    std::vector<int> saleOffValues;
    Ref<Text> countDownText;
    Ref<Text> saleOffTag;
    int packIndex = 0;
    float packLifeTime = 0;
    std::optional<double> timeStamp;
};

/// For players who have not paid: three packs in turn, of which the last comes back every day.
class StarterPackController : public OfferController {
public:
    static constexpr std::array packIds = {"com.velora.lumenstay.starterpack10",
                                           "com.velora.lumenstay.starterpack20",
                                           "com.velora.lumenstay.starterpack310"};

    StarterPackController();
    static void Describe(Description& d);
    static bool IsUnlocked();
    /// When the pack was first offered; the first call makes that now.
    static double FirstOfferOf(const std::string& packId);

    void OnClick() { Open({}); }
    void OnClick1(Callback callBack) { Open(std::move(callBack)); }
    bool HasReachLimitSpawnCount() const;

private:
    void OnStart() override;
    void OnTick(bool isOver) override;
};

/// For paying players on certain days of the week: a pack for each of their classes.
class ClassSaleController : public OfferController {
public:
    static void Describe(Description& d);
    virtual bool IsUnlocked() const = 0;

    void OnClickPack() { Open({}); }
    void OnClickPack1(Callback callBack) { Open(std::move(callBack)); }

protected:
    ClassSaleController();
    /// Shows the icon exactly when the sale is open. The packs' ids are `idStem` and a number from 1.
    void ChooseForClass(const std::string& idStem);

private:
    void OnTick(bool isOver) override;
};

class WeekendSalePackController : public ClassSaleController {
public:
    static void Describe(Description& d);
    bool IsUnlocked() const override;

private:
    void OnStart() override;

    WeekendDays days;
};

class DailySalePackController : public ClassSaleController {
public:
    static void Describe(Description& d);
    bool IsUnlocked() const override;
    /// Hides the icon.
    void SilentPack() const;

private:
    void OnStart() override;

    DailySaleDays days;
};

/// Offers speed boosts to a player who keeps losing and has few.
class FlashSaleController : public Component {
public:
    static void Describe(Description& d);
    static bool CanSpawnFlashSale();
    void SpawnFlashSalePack() const;

private:
    void OnStart() override;

    /// By player class.
    std::vector<Template<FlashSalePanel>> packPrefabs;
    int packIndex = 0;
};

}  // namespace lumen
