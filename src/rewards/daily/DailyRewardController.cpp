/*
 * Hands out one pack per local day from a cycle of seven, kept in two stored settings: the next
 * step and the day of the last claim. A caller asks ShouldOpenDailyReward and then calls Spawn.
 * The tiles draw themselves from the same step and pack table that the claim uses. OnClickClaim is
 * the one place that moves the step. It does so before its closing animation, and only then opens
 * the reward panel.
 */
#include "rewards/daily/DailyRewardController.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "rewards/PackTables.h"
#include "rewards/daily/RewardPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr const char* packsResource = "daily_rewards";
constexpr const char* doublingPlacement = "x2Lobby";
constexpr LevelKey unlockingLevel{1, 10};
constexpr int daysInCycle = 7;
constexpr int neverClaimed = -1;
constexpr float closeSeconds = 0.25f;

int LastRewardDay() {
    return Prefs().GetInt(DailyRewardController::LAST_REWARD_DAY, neverClaimed);
}

bool IsClaimedToday() {
    // Only equality counts, and no gap is measured: with a last claim on day 45, day 46 and day 48
    // are treated alike.
    return LastRewardDay() == LocalNow().DayOfYear();
}

int CurrentStep() {
    // Keeps a stored value outside 0 to 6 from indexing past the week: 9 is read as 6.
    return std::clamp(Prefs().GetInt(DailyRewardController::DAILY_REWARD_PROGRESS), 0, daysInCycle - 1);
}

/// Whole minutes of unlimited hearts, in the language's own unit ("30m" in English); "x5" for the rest.
std::string AmountText(PackItem item) {
    // The amount is in seconds, and the division drops the rest: 1800 gives 30, and 90 gives 1.
    return item.type == BoostType::UnlimitedHeartTime
               ? FillIn(Localize("daily_minutes"), {std::to_string(item.amount / 60)})
               : fmt::format("x{}", item.amount);
}

}  // namespace

void DailyRewardController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("openClip", &DailyRewardController::openClip);
    d.Field("claimClip", &DailyRewardController::claimClip);
    d.Field("rewardPanelPrefab", &DailyRewardController::rewardPanelPrefab);
    d.Handler("OnClickClaim", &DailyRewardController::OnClickClaim);
    d.Plays({"Appear", "Disappear"});
}

bool DailyRewardController::ShouldOpenDailyReward() {
    const LevelState* level =
        DataController::Instance().GetLevelById(unlockingLevel.chapter, unlockingLevel.id);
    // The null test comes first, so an unknown level means no gift.
    return level && level->IsPassed() && !IsClaimedToday();
}

void DailyRewardController::Spawn(const Template<DailyRewardController>& panel, Callback onClose) {
    panel.Instantiate().onClose = std::move(onClose);
}

void DailyRewardController::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    // On the very first opening, yesterday is stored: on day 45 it writes 44, so the setting is no
    // longer empty and today can still be claimed.
    if (LastRewardDay() == neverClaimed) Prefs().SetInt(LAST_REWARD_DAY, LocalNow().DayOfYear() - 1);
    PlaySfx(openClip);
}

Routine DailyRewardController::OnClickClaim() {
    // The day is stored before the first wait below, so a second tap during the animation ends
    // here.
    if (IsClaimedToday()) co_return;
    const int step = CurrentStep();
    // Made before the settings change, so the day is not marked as claimed without its pack being
    // held.
    const Ref<OwedPack> owed = OwedPack::Create(LoadPacks(packsResource).at(step), doublingPlacement);
    // After the last step the week starts over: (6 + 1) % 7 = 0.
    Prefs().SetInt(DAILY_REWARD_PROGRESS, (step + 1) % daysInCycle);
    Prefs().SetInt(LAST_REWARD_DAY, LocalNow().DayOfYear());
    PlaySfx(claimClip);
    Owner().Get<Animator>().Play("Disappear");
    co_await RealSeconds(closeSeconds);

    RewardPanel::Spawn(rewardPanelPrefab, owed->Release(),
                       {.onClose = onClose, .canShowAds = true, .adsName = doublingPlacement});
    // Comes last, because the lines above still read this panel's prefab and callback.
    Owner().Destroy();
}

void DailyRewardElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("index", &DailyRewardElement::index);
    d.Field("backgroundSprites", &DailyRewardElement::backgroundSprites);
    d.Field("layer", &DailyRewardElement::layer);
    d.Field("effects", &DailyRewardElement::effects);
    d.Field("icons", &DailyRewardElement::icons);
    d.Field("contents", &DailyRewardElement::contents);
    d.Field("itemIcons", &DailyRewardElement::itemIcons);
    d.Shows({"daily_minutes"});
}

void DailyRewardElement::OnStart() {
    const std::vector<PackItem> items = ItemsOf(LoadPacks(packsResource).at(index));
    // Runs over the slots, not the items: spare slots are hidden, and items beyond the last slot
    // are not drawn.
    for (size_t i = 0; i < contents.size(); ++i) {
        contents[i]->Owner().Parent()->SetActive(i < items.size());
        if (i >= items.size()) continue;
        contents[i]->SetText(AmountText(items[i]));
        icons.at(i)->sprite = itemIcons.at(IconIndexOf(items[i].type));
    }

    const int step = CurrentStep();
    // With step 2, tiles 0 and 1 are marked as claimed, tile 2 is highlighted and the later ones
    // stay plain.
    layer->SetActive(index < step);
    for (const Ref<Object>& effect : effects) effect->SetActive(index == step);
    Owner().Get<Image>().sprite = backgroundSprites.at(index == step ? 1 : 0);
}

}  // namespace lumen
