/*
 * Opens a chest for a pack, shows the items in one or two rows and hands them over when the player
 * takes them. Spawn waits a moment, Init fills the panel, and OpenBox times the sounds and the
 * change of state. A pack still to be granted is held by an OwedPack, first for the waiting
 * coroutine and then for the panel. The panel's multiplier decides what is shown and the
 * OwedPack's what is granted, so the two must change together.
 */
#include "rewards/daily/RewardPanel.h"

#include "decoration/NotepadPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/Popups.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// The moments of the chest's animation, in seconds from its start.
constexpr float landsAt = 0.3f;
constexpr float rattlesAt = 1.2f;
constexpr float opensAt = 2.5f;
constexpr float prizesAt = 3;
constexpr double doublingDelay = 0.15;
constexpr size_t longestSingleRow = 4;

// Caps the pictures that fly out of one cell. Unlimited hearts are counted in seconds, so half an
// hour would otherwise throw 1800 of them.
constexpr int mostProps = 13;

}  // namespace

void RewardElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("icon", &RewardElement::icon);
    d.Field("rewardAmount", &RewardElement::rewardAmount);
    d.Field("plusSign", &RewardElement::plusSign);
}

void RewardElement::Init(const std::string& amount) {
    rewardAmount->SetText(amount);
    Owner().SetActive(true);
}

void RewardElement::HidePlusSign() const {
    plusSign->SetActive(false);
}

void RewardPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("states", &RewardPanel::states);
    d.Field("lootBox", &RewardPanel::lootBox);
    d.Field("rewardContainers", &RewardPanel::rewardContainers);
    d.Field("rewardElements", &RewardPanel::rewardElements);
    d.Field("watchAdRewardBtn", &RewardPanel::watchAdRewardBtn);
    d.Field("claimBtn", &RewardPanel::claimBtn);
    d.Field("prop", &RewardPanel::prop);
    d.Field("boxDropClip", &RewardPanel::boxDropClip);
    d.Field("boxShakeClip", &RewardPanel::boxShakeClip);
    d.Field("boxOpenClip", &RewardPanel::boxOpenClip);
    d.Field("prizesClip", &RewardPanel::prizesClip);
    d.Field("rewardClip", &RewardPanel::rewardClip);
    d.Handler("OnClickWatchAd", &RewardPanel::OnClickWatchAd);
    d.Handler("OnClickReceiveReward", &RewardPanel::OnClickReceiveReward);
    d.Shows({"reward_hours", "reward_minutes"});
}

void RewardPanel::Spawn(const Template<RewardPanel>& panel, const Pack& pack, Options options) {
    SpawnLater(panel, pack, std::move(options));
}

// The parameters are taken by value because the coroutine goes on after Spawn has returned, when
// references to the caller's objects could dangle.
Task<> RewardPanel::SpawnLater(Template<RewardPanel> panel, Pack pack, Options options) {
    const Ref<OwedPack> owed = options.shouldClaim ? OwedPack::Create(pack, options.adsName) : nullptr;
    co_await RealSeconds(spawnDelay);
    // It went with its scene, and was granted then.
    if (options.shouldClaim && !owed) co_return;
    RewardPanel& copy = panel.Instantiate();
    // Release retires the first OwedPack ungranted and Init makes a new one for the panel, so the
    // pack is not paid twice.
    copy.Init(owed ? owed->Release() : pack, std::move(options));
}

void RewardPanel::Init(const Pack& shownPack, Options shownOptions) {
    pack = shownPack;
    options = std::move(shownOptions);
    if (options.shouldClaim) owed = OwedPack::Create(pack, options.adsName);
    if (options.canShowAds && AdsController::Instance().CanOffer(options.adsName)) {
        AdsController::LogOffer(options.adsName);
    } else {
        HideVideoOffer();
    }
    // Rows start hidden, and ShowRewards turns on those that receive a cell.
    for (const Ref<Object>& row : rewardContainers) row->SetActive(false);
    ShowRewards();
    lootBox->SetSkin(std::to_string(options.skin));
    StartRoutine(OpenBox());
}

Routine RewardPanel::OpenBox() {
    Tween::Call(*this, landsAt, [this] { PlaySfx(boxDropClip); });
    Tween::Call(*this, rattlesAt, [this] { PlaySfx(boxShakeClip); });
    co_await RealSeconds(opensAt);
    PlaySfx(boxOpenClip);
    // The waits add up, so this one is the difference: 3 - 2.5 = 0.5 seconds.
    co_await RealSeconds(prizesAt - opensAt);
    PlaySfx(prizesClip);
    states->ChangeState(1);
}

void RewardPanel::HideVideoOffer() const {
    watchAdRewardBtn->SetActive(false);
    claimBtn->position.x = 0;
}

std::string RewardPanel::AmountText(PackItem item) {
    if (item.type != BoostType::UnlimitedHeartTime) return fmt::format("x{}", item.amount);
    // The amount is in seconds: 1800 gives 30 minutes, and 5400 gives 90 minutes, which is shown
    // as 1.5 hours. The format drops trailing zeros, so 7200 reads as 2.
    const float minutes = static_cast<float>(item.amount) / 60;
    const bool inHours = minutes >= 60;
    return FillIn(Localize(inHours ? "reward_hours" : "reward_minutes"),
                  {fmt::format("{:.7g}", inHours ? minutes / 60 : minutes)});
}

RewardElement* RewardPanel::CellOf(PackItem item) const {
    const int index = IconIndexOf(item.type);
    // An item without a positive amount or without a cell of its own yields null. Callers must
    // test for that, and the item is then not shown, though it is still granted.
    if (item.amount <= 0 || index < 0 || index >= std::ssize(rewardElements)) return nullptr;
    return rewardElements[index].Get();
}

void RewardPanel::ShowRewards() const {
    // This runs again after a video, so it first clears what the last run showed.
    for (const Ref<RewardElement>& cell : rewardElements) {
        if (cell) cell->Owner().SetActive(false);
    }
    std::vector<RewardElement*> cells;
    for (const PackItem item : ItemsOf(pack, multiplier)) {
        if (RewardElement* cell = CellOf(item)) cells.emplace_back(cell)->Init(AmountText(item));
    }
    // Four cells share one row; five are split into 5 / 2 = 2 above and 3 below.
    const size_t inFirstRow = cells.size() <= longestSingleRow ? cells.size() : cells.size() / 2;
    for (size_t i = 0; i < cells.size(); ++i) {
        Object& row = *rewardContainers.at(i < inFirstRow ? 0 : 1);
        cells[i]->Owner().SetParent(row);
        // A row's first cell has nothing before it to be added to. The sign is not brought back
        // later, which suits the second run: doubling leaves the same cells in the same places.
        if (i == 0 || i == inFirstRow) cells[i]->HidePlusSign();
        row.SetActive(true);
    }
}

Routine RewardPanel::OnClickWatchAd() {
    // Hidden before the wait, so the button cannot start a second video. The offer stays hidden if
    // the video fails.
    HideVideoOffer();
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    co_await Seconds(doublingDelay);
    AdsController::Instance().OnWatchAdsCompleted(options.adsName);
    multiplier = 2;
    // The OwedPack grants by its own multiplier; without this line the player would see the double
    // amount and get the single one. From here on the double is also paid if the scene goes.
    if (owed) owed->multiplier = multiplier;
    PlaySfx(prizesClip);
    ShowRewards();
}

void RewardPanel::OnClickReceiveReward() {
    // A second click before the panel is gone must not pay out or run onClose again.
    if (std::exchange(isReceived, true)) return;
    LobbyState::ShowSideMenus();
    // Claimed before the message goes out, so that listeners read the new amounts.
    if (owed) owed->Claim();
    Send(KyxMessageType::OnDataChange);
    if (const NotepadPanel* notepad = FindFirst<NotepadPanel>()) notepad->ChangeStarText();
    // The pictures start from the cells' positions, so they are made before the panel is
    // destroyed.
    for (const PackItem item : ItemsOf(pack, multiplier)) {
        if (const RewardElement* cell = CellOf(item)) SpawnEffect(*cell, std::min(item.amount, mostProps));
    }
    Owner().Destroy();
    if (options.onClose) options.onClose();
}

void RewardPanel::SpawnEffect(const RewardElement& cell, int count) const {
    const Vec3 start = cell.Owner().WorldPosition() - Vec3(0, 0, 0.1f);
    for (int i = 0; i < count; ++i) {
        Image& picture = prop.InstantiateAt(start);
        picture.sprite = cell.icon->sprite;
        FlyOut(picture.Owner(), i, rewardClip);
    }
}

}  // namespace lumen
