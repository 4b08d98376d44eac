/*
 * Drives the upgrade screen from opening to closing. OnEnable keeps the loaded list or fetches
 * another hotel's, and after a short delay an element is selected. Selections run through
 * OnClickElement, which sets currentElement and calls ShowDetails; that records shownLevel and,
 * through ShowPrices, the prices the purchase code charges. While the screen is open, messages
 * refresh the balances, and the details too if the selected item's level has moved on.
 */
#include "lobby/upgrades/UpgradePanelState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/tutorials/TutorialStates.h"
#include "lobby/upgrades/NoCoinPanel.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "lobby/upgrades/UpgradeStats.h"
#include "services/ads/AdsController.h"
#include "services/assets/DownloadAssetPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// Finishing at once costs a gem for each of these that has begun.
constexpr float secondsPerGem = 120;
constexpr double selectionDelay = 0.25;
constexpr double closing = 0.25;
/// Until this level is passed, the screen is not the one to bring up a recommendation.
constexpr LevelKey beforeFirstUpgrade{1, 3};
/// Here the screen opens on the second element, which the player has just been taught to upgrade.
constexpr LevelKey firstUpgrade{1, 4};

}  // namespace

void UpgradePanelState::Describe(Description& d) {
    State::Describe(d);
    d.Field("hotelTittle", &UpgradePanelState::hotelTittle);
    d.Field("machineTittle", &UpgradePanelState::machineTittle);
    d.Field("maxLevelText", &UpgradePanelState::maxLevelText);
    d.Field("coinBgText", &UpgradePanelState::coinBgText);
    d.Field("gemBgText", &UpgradePanelState::gemBgText);
    d.Field("coinText", &UpgradePanelState::coinText);
    d.Field("upgradeGemText", &UpgradePanelState::upgradeGemText);
    d.Field("durationText", &UpgradePanelState::durationText);
    d.Field("waitTime", &UpgradePanelState::waitTime);
    d.Field("gemText", &UpgradePanelState::gemText);
    d.Field("waitBar", &UpgradePanelState::waitBar);
    d.Field("currentElementIcon", &UpgradePanelState::currentElementIcon);
    d.Field("upgradedElementIcon", &UpgradePanelState::upgradedElementIcon);
    d.Field("maxUpgradeIcon", &UpgradePanelState::maxUpgradeIcon);
    d.Field("itemMats", &UpgradePanelState::itemMats);
    d.Field("statPanels", &UpgradePanelState::statPanels);
    d.Field("listHolder", &UpgradePanelState::listHolder);
    d.Field("details", &UpgradePanelState::details);
    d.Field("buttons", &UpgradePanelState::buttons);
    d.Field("upgradeGemGroup", &UpgradePanelState::upgradeGemGroup);
    d.Field("upgradeBtnPanel", &UpgradePanelState::upgradeBtnPanel);
    d.Field("upgradeBtnFinishPanel", &UpgradePanelState::upgradeBtnFinishPanel);
    d.Field("watchAdsBtn", &UpgradePanelState::watchAdsBtn);
    d.Field("noCoinPanel", &UpgradePanelState::noCoinPanel);
    d.Field("upgradeTut", &UpgradePanelState::upgradeTut);
    d.Field("downloadPanel", &UpgradePanelState::downloadPanel);
    d.Field("openClip", &UpgradePanelState::openClip);
    d.Field("spendClip", &UpgradePanelState::spendClip);
    d.Handler("OnClickUpgrade", &UpgradePanelState::OnClickUpgrade);
    d.Handler("OnClickFinish", &UpgradePanelState::OnClickFinish);
    d.Handler("OnClickWatchAds", &UpgradePanelState::OnClickWatchAds);
    d.Handler("OnClickClose", &UpgradePanelState::OnClickClose);
    d.Plays({"Appear", "Disappear"});
    d.Shows({"Max"});
}

// The chapter fills both places: 3 gives "hotel3/Hotel_3_Upgrade".
Template<> UpgradePanelState::ListOf(int chapter) {
    return Template<>(fmt::format("hotel{0}/Hotel_{0}_Upgrade", chapter));
}

void UpgradePanelState::OnEnable() {
    const int chapter = LevelDataController::Instance().CurrentLevel().chapter;
    // Until the delayed selection, OnUpdate and the purchase handlers find no element and do
    // nothing.
    currentElement = nullptr;
    details->SetActive(false);
    // HoldButtons switches this off for a moment after a purchase; each opening starts with it on.
    buttons->blocksTaps = true;
    if (currentWorldIndex == chapter) {
        StartRoutine(SelectAfterDelay());
    } else {
        // Stays -1 until LoadList runs, so if the assets do not arrive, the next opening tries
        // again instead of taking the list for loaded.
        currentWorldIndex = -1;
        // Emptied before the list is destroyed, so that no lookup meets a card that is gone.
        elements.clear();
        if (activeUpgradePanel) {
            activeUpgradePanel->SetActive(false);
            activeUpgradePanel->Destroy();
        }
        HandleLoadAssetAsync(downloadPanel, Guard([this, chapter] { LoadList(chapter); }));
    }
    if (const HotelData* hotel = HotelDataController::Instance().GetHotelDataById(chapter))
        hotelTittle->SetKey(hotel->hotelName);
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    ShowBalances();
    // Paired with OnDisable, so a hidden screen does not react to messages. ShowBalances above
    // covers whatever changed in the meantime.
    Subscribe(this, KyxMessageType::OnDataChange);
}

void UpgradePanelState::OnDisable() {
    Unsubscribe(this);
}

void UpgradePanelState::LoadList(int chapter) {
    currentWorldIndex = chapter;
    activeUpgradePanel = ListOf(chapter).Instantiate(*listHolder);
    for (UpgradeElement* element : activeUpgradePanel->FindAllBelow<UpgradeElement>(true))
        elements.emplace_back(element);
    StartRoutine(SelectAfterDelay());
}

Routine UpgradePanelState::SelectAfterDelay() {
    co_await Seconds(selectionDelay);
    const LevelDataController& levels = LevelDataController::Instance();
    const LevelData& current = levels.CurrentLevel();
    const auto due = HotelDataController::Instance().GetUpgradeProgress(current.chapter, current.id);
    if (!due) {
        // These are element ids, which count from 0, so 1 is the second card.
        OnClickElement(levels.LatestKey() == firstUpgrade ? 1 : 0);
        co_return;
    }
    DataController& data = DataController::Instance();
    const int marker = due->itemId + due->level;
    // At the excluded level the marker is not written either, which leaves the tutorial free to
    // appear on a later visit. The item is selected below in both cases.
    if (!data.Data().HasMarker(marker) && levels.LatestKey() != beforeFirstUpgrade) {
        data.Data().AddMarker(marker);
        data.SaveData();
        // Another tutorial that leads the way here already points at this upgrade; two of Ana's bubbles at
        // once would cover each other. The marker is kept all the same, or the play button would keep sending
        // the player back here.
        if (!TutorialStep::IsAnyRunning()) upgradeTut.Instantiate();
    }
    // This takes an item id from the tables and turns it into a card's element id; the two
    // numberings are unrelated.
    SelectElementWithId(due->itemId);
    for (const ChooseScrollRect* list : activeUpgradePanel->FindAllBelow<ChooseScrollRect>())
        list->OnChooseUpgradeElement(due->itemId);
}

// The message itself is not examined. Comparing levels also catches a selected item that rose
// because it is linked to another one.
void UpgradePanelState::Handle(const Message&) {
    ShowBalances();
    // At once, so that the price of the level before is never on offer for the next.
    if (currentElement && currentElement->Item().Level() != shownLevel) ShowDetails();
}

void UpgradePanelState::ShowBalances() const {
    coinBgText->SetText(DataController::Instance().Coin());
    gemBgText->SetText(DataController::Instance().Gem());
}

UpgradeElement* UpgradePanelState::GetElement(int elementID) const {
    for (const Ref<UpgradeElement>& element : elements) {
        if (element->elementID == elementID) return element.Get();
    }
    return nullptr;
}

// Goes through OnClickElement so that the highlight, details and prices change together. An id
// that is not in the list leaves the selection as it was.
void UpgradePanelState::SelectElementWithId(int id) {
    for (const Ref<UpgradeElement>& element : elements) {
        if (element->Item().id == id) OnClickElement(element->elementID);
    }
}

void UpgradePanelState::OnUpgradeApplied(int elementID) {
    if (openNoCoinPanel) return;
    // During a tutorial the current element is clicked again rather than skipped, which redraws
    // its card and prices.
    OnClickElement(currentElement && TutorialStep::IsAnyRunning() ? currentElement->elementID : elementID);
}

// Serves as a refresh too: the purchase code calls it with the selected id to redraw after a
// change. An unknown id changes nothing.
void UpgradePanelState::OnClickElement(int elementID) {
    UpgradeElement* chosen = GetElement(elementID);
    if (!chosen) return;
    currentElement = chosen;
    chosen->InitiateElement();
    // Needs currentElement to be set already, since each card is compared with it.
    for (const Ref<UpgradeElement>& element : elements) element->Select(element == currentElement);
    ShowDetails();
}

// Needs a selected element. A locked item shows its first picture and the unlock message, one at
// the highest level its last picture and "Max", and any other the pictures of this level and the
// next, with either the start or the finish panel.
void UpgradePanelState::ShowDetails() {
    const UpgradeElement& element = *currentElement;
    const bool isUnlocked = element.Item().IsUnlocked();
    const bool isPreview = isUnlocked && !element.IsAtMaxLevel();
    const bool isRunning = isPreview && element.waitTime > 0;
    // Kept for two uses: it indexes the price tables, and Handle compares it with the saved level
    // to see whether the details are out of date.
    shownLevel = element.Item().Level();

    details->SetActive(true);
    machineTittle->SetText(element.ElementName());
    maxLevelText->Owner().SetActive(!isPreview);
    maxLevelText->SetText(isUnlocked ? Localize("Max") : element.GetUnlockMessage());
    maxUpgradeIcon->Owner().SetActive(!isPreview);
    maxUpgradeIcon->sprite = element.SpriteAt(isUnlocked ? element.MaxLevel() : 1);
    // The bool is the index: false picks entry 0, true entry 1. Fewer than two entries throw.
    maxUpgradeIcon->look = itemMats.at(isUnlocked);
    currentElementIcon->Owner().Parent()->SetActive(isPreview);
    currentElementIcon->sprite = element.SpriteAt(shownLevel);
    upgradedElementIcon->sprite = element.SpriteAt(shownLevel + 1);
    upgradeBtnPanel->SetActive(isPreview && !isRunning);
    upgradeBtnFinishPanel->SetActive(isRunning);

    // FillStatPanel switches on just the rows it fills, so rows left over from an item with more
    // stats have to be hidden first.
    for (const Ref<StatRow>& row : statPanels) row->Owner().SetActive(false);
    if (!isUnlocked) return;
    const std::vector<Stat> stats = StatsOf(element.Item(), element.LinkedItems(), element.MaxLevel());
    // Stats beyond the number of rows are left out.
    for (size_t row = 0; row < std::min(stats.size(), statPanels.size()); ++row)
        statPanels[row]->FillStatPanel(stats[row]);
    // Left out at the highest level, where the tables may have no entry: with 3 prices, index 3
    // would throw.
    if (isPreview) ShowPrices();
}

// The tables are indexed by the level being left, so at level 2 entry 2 is the price of reaching
// level 3.
void UpgradePanelState::ShowPrices() {
    const UpgradableData& row = currentElement->Item().Row();
    maxWaitTime = currentElement->Item().Duration();
    coinPrice = row.upgradePrices.at(shownLevel);
    gemPrice = row.upgradeGemPrices.at(shownLevel);
    coinText->SetText(coinPrice);
    upgradeGemText->SetText(gemPrice);
    upgradeGemGroup->SetActive(gemPrice > 0);
    durationText->SetText(Utils::FormatTime(row.upgradeDuration.at(shownLevel)));
    if (currentElement->waitTime <= 0) return;

    // Rounded up, so 120 seconds cost 1 gem and 121 cost 2. The countdown does not lower this
    // price; it stays as shown until the details are drawn again, and OnClickFinish charges this
    // same number.
    finishPrice = Utils::ToInt(std::ceil(currentElement->waitTime / secondsPerGem));
    gemText->SetText(finishPrice);
    ShowCountDown();
    const bool offersVideo = AdsController::Instance().CanOffer(adsName);
    watchAdsBtn->Owner().SetActive(offersVideo);
    // While STOP is 1 the offer has already been tapped, so redrawing the details does not log it
    // again.
    if (offersVideo && Prefs().GetFloat(STOP) == 0) AdsController::LogOffer(adsName);
}

void UpgradePanelState::OnUpdate() {
    if (currentElement && currentElement->waitTime > 0) ShowCountDown();
}

void UpgradePanelState::ShowCountDown() const {
    waitTime->SetText(Utils::FormatTimeSecond(Utils::ToInt(currentElement->waitTime)));
    // The bar shows the part that is done: with 225 of 900 seconds left it is 0.75 full.
    // maxWaitTime comes from ShowPrices, which therefore has to run first.
    waitBar->fillAmount = Clamp01(1 - currentElement->waitTime / maxWaitTime);
}

Routine UpgradePanelState::OnClickClose() {
    Owner().Get<Animator>().Play("Disappear");
    // Leaves Disappear time to play before the state changes.
    co_await RealSeconds(closing);
    ChangeState(LobbyPanel::play);
}

}  // namespace lumen
