/*
 * Runs the lobby's icons for timed offers and decides which pack each one sells. A subclass picks
 * its pack in OnStart through Choose and then calls StartCountdown, in that order, because the
 * count-down needs the pack's lifetime. CountDown reports each second to the subclass's OnTick,
 * which decides whether the icon stays. An empty currentPackId marks an icon without an offer, and
 * opening it then does nothing. Stamps and counts are kept in the stored settings under the pack's
 * id. The flash sale stands apart, with no icon or count-down of its own.
 */
#include "rewards/offers/OfferControllers.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/Countdown.h"
#include "rewards/PackTables.h"
#include "rewards/offers/OfferPopups.h"

namespace lumen {
namespace {

// Stored settings, each after a pack's id.
constexpr const char* firstOfferKey = "_first_spawn";
constexpr const char* showCountKey = "_spawn";
constexpr const char* lastShowKey = "_timestamp";
// The default for a missing stamp, which tells a pack never offered from one with a stored time.
constexpr float neverOffered = -1;

constexpr LevelKey lastLevelWithoutStarter{1, 5};
// Cool-downs are in seconds: one hour here, four hours for the class sales and twenty minutes for
// the flash sale.
constexpr double starterCoolDown = 3600;
constexpr int starterShowLimit = 10;
constexpr double classSaleCoolDown = 14400;

constexpr const char* lastFlashSaleKey = "flashsale_timestamp";
constexpr double flashSaleCoolDown = 1200;
constexpr int flashSaleLosses = 3;
/// A player with this many of either speed boost needs no flash sale.
constexpr int enoughBoosts = 2;

bool IsPaidUser() {
    return PlayerClassifyController::Instance().IsPaidUser();
}

}  // namespace

void OfferController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("packsPrefab", &OfferController::packsPrefab);
    d.Field("saleOffValues", &OfferController::saleOffValues);
    d.Field("countDownText", &OfferController::countDownText);
    d.Optional("saleOffTag", &OfferController::saleOffTag);
    d.Shows({"offer_percent_off"});
}

void OfferController::Choose(int index, const std::string& packId) {
    packLifeTime = CataloguePack(packId).lifeTime;
    packIndex = index;
    currentPackId = packId;
    // The tag is optional, so the fields above must be set before this return.
    if (!saleOffTag) return;
    saleOffTag->SetText(FillIn(Localize("offer_percent_off"), {std::to_string(saleOffValues.at(index))}));
}

void OfferController::Open(Callback callBack) {
    // Without a pack the callback is not run either, so a caller must not count on it.
    if (currentPackId.empty()) return;
    LobbyState::HideSideMenus();
    packsPrefab.at(packIndex).Instantiate().SetCallBack(std::move(callBack));
}

void OfferController::SilentSpawnPack(Callback callBack) {
    if (currentPackId.empty()) return;
    const std::string countKey = currentPackId + showCountKey;
    // Count and stamp belong to the pack's id, so the next starter pack begins with a count and a
    // cool-down of its own.
    Prefs().SetInt(countKey, Utils::ToInt(Prefs().GetInt(countKey) + 1.0));
    StoreStamp(currentPackId + lastShowKey, Utils::LocalStamp());
    packsPrefab.at(packIndex).Instantiate().SetCallBack(std::move(callBack));
}

bool OfferController::HasCoolDownRefresh() const {
    return !currentPackId.empty() && SecondsSinceStamp(currentPackId + lastShowKey) > coolDown;
}

void OfferController::StartCountdown(double since) {
    // Kept so that OnEnable can start the routine again. The end is worked out from this stamp, so
    // time spent disabled still counts.
    timeStamp = since;
    StartRoutine(CountDown());
}

/// The routine ends while the hotel selection stands in for the lobby.
void OfferController::OnEnable() {
    if (timeStamp) StartRoutine(CountDown());
}

Routine OfferController::CountDown() {
    // A lifetime of 7200 that began 1800 seconds ago leaves 5400. If the time is already over at
    // the first look, OnTick gets just the final call.
    while (ShowTimeLeft(*countDownText, packLifeTime + timeStamp.value()) > 0) {
        OnTick(false);
        co_await RealSeconds(1);
    }
    OnTick(true);
}

StarterPackController::StarterPackController() : OfferController(starterCoolDown) {}

void StarterPackController::Describe(Description& d) {
    OfferController::Describe(d);
    d.Handler("OnClick", &StarterPackController::OnClick);
}

bool StarterPackController::IsUnlocked() {
    return !IsPaidUser() && LevelDataController::Instance().LatestKey() > lastLevelWithoutStarter;
}

double StarterPackController::FirstOfferOf(const std::string& packId) {
    const std::string key = packId + firstOfferKey;
    // Asking is what starts the pack's clock, so call this only for a pack that is really to be
    // offered.
    if (Prefs().GetFloat(key, neverOffered) == neverOffered) StoreStamp(key, Utils::LocalStamp());
    return Prefs().GetFloat(key);
}

void StarterPackController::OnStart() {
    if (!IsUnlocked()) return Owner().SetActive(false);

    // The search stops at the first pack still running. Later packs are not asked about, so their
    // clocks do not start early; the order of packIds matters for this.
    const auto isRunning = [](const std::string& packId) {
        return FirstOfferOf(packId) + CataloguePack(packId).lifeTime > Utils::LocalStamp();
    };
    const int last = static_cast<int>(packIds.size()) - 1;
    // When all three have run out, the search ends at 3 and is held to 2, the last pack.
    const int index =
        std::min(static_cast<int>(std::ranges::find_if(packIds, isRunning) - packIds.begin()), last);
    Choose(index, packIds.at(index));
    StartCountdown(index == last ? MidnightStamp() : FirstOfferOf(currentPackId));
}

void StarterPackController::OnTick(bool isOver) {
    // Tested each second, so the icon goes soon after the player becomes a paying one. At the end
    // nothing changes here; the next pack is picked when OnStart runs again.
    if (!isOver) Owner().SetActive(!IsPaidUser());
}

bool StarterPackController::HasReachLimitSpawnCount() const {
    // Without a pack the answer is also true, so a locked offer counts as used up.
    return currentPackId.empty() || Prefs().GetInt(currentPackId + showCountKey) > starterShowLimit;
}

ClassSaleController::ClassSaleController() : OfferController(classSaleCoolDown) {}

void ClassSaleController::Describe(Description& d) {
    OfferController::Describe(d);
    d.Handler("OnClickPack", &ClassSaleController::OnClickPack);
}

void ClassSaleController::ChooseForClass(const std::string& idStem) {
    Owner().SetActive(IsUnlocked());
    // This has to come before the index is worked out, since a class below firstPayingClass would
    // make it negative. Players who have not paid keep an empty currentPackId.
    if (!IsPaidUser()) return;
    // The first paying class gets index 0 and the id ending in 1; two classes higher it is index 2
    // and the id ending in 3.
    const int index = PlayerClassifyController::Instance().GetPlayerClassifyLevel() -
                      PlayerClassifyController::firstPayingClass;
    Choose(index, idStem + std::to_string(index + 1));
}

void ClassSaleController::OnTick(bool isOver) {
    if (isOver) Owner().SetActive(false);
}

void WeekendSalePackController::Describe(Description& d) {
    ClassSaleController::Describe(d);
    d.Field("days", &WeekendSalePackController::days);
}

bool WeekendSalePackController::IsUnlocked() const {
    // What counts is that there is a start, not its value.
    return IsPaidUser() && days.Start();
}

void WeekendSalePackController::OnStart() {
    ChooseForClass("com.velora.lumenstay.weekendsale");
    // A closed sale gets no stamp, so OnEnable has no count-down to resume.
    if (!IsUnlocked()) return;
    const float stored = Prefs().GetFloat(currentPackId + firstOfferKey, neverOffered);
    StartCountdown(stored == neverOffered ? days.Start().value_or(0) : stored);
}

void DailySalePackController::Describe(Description& d) {
    ClassSaleController::Describe(d);
    d.Field("days", &DailySalePackController::days);
}

bool DailySalePackController::IsUnlocked() const {
    return IsPaidUser() && days.IncludeToday();
}

void DailySalePackController::OnStart() {
    ChooseForClass("com.velora.lumenstay.dailysale");
    if (!IsUnlocked()) return;
    StartCountdown(MidnightStamp());
    // This comes last because ChooseForClass has just turned the icon on.
    if (DailySaleDays::WasBoughtToday()) SilentPack();
}

void DailySalePackController::SilentPack() const {
    Owner().SetActive(false);
}

void FlashSaleController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("packPrefabs", &FlashSaleController::packPrefabs);
}

void FlashSaleController::OnStart() {
    // The class is used as it is, without taking off firstPayingClass, so packPrefabs needs an
    // entry for the classes that do not pay too.
    packIndex = PlayerClassifyController::Instance().GetPlayerClassifyLevel();
}

bool FlashSaleController::CanSpawnFlashSale() {
    const DataController& data = DataController::Instance();
    // All four conditions must hold: three losses with one MoveSpeed and two WorkSpeed are not
    // enough. Nothing is stored here.
    return SecondsSinceStamp(lastFlashSaleKey) > flashSaleCoolDown &&
           data.Data().lostCount >= flashSaleLosses &&
           data.GetCollectibleQuantity(BoostType::MoveSpeed) < enoughBoosts &&
           data.GetCollectibleQuantity(BoostType::WorkSpeed) < enoughBoosts;
}

void FlashSaleController::SpawnFlashSalePack() const {
    packPrefabs.at(packIndex).Instantiate();
    // This starts the cool-down. The method does not check the conditions itself, so callers ask
    // CanSpawnFlashSale first.
    StoreStamp(lastFlashSaleKey, Utils::LocalStamp());
}

}  // namespace lumen
