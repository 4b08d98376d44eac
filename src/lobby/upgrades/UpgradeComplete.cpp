/*
 * Announces finished upgrades one after another in a single popup. The controller gathers those
 * whose time is up and whose flag is not yet set in the preferences, and Spawn hands them to a new
 * popup as its queue. The front of the queue is the item on show; each OK sets its flag, drops it
 * and shows the next, and the last one closes the popup.
 */
#include "lobby/upgrades/UpgradeComplete.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "platform/bundles/AssetBundles.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr float closing = 0.35f;

/// Those in their last second count too. Rooms come first, then ingredients, then stations.
std::vector<UpgradeItem> UnannouncedUpgrades() {
    std::vector<UpgradeItem> found;
    const auto scan = [&](const auto& rows, IdType type) {
        for (const UpgradableData& row : rows) {
            const UpgradeItem item{row.id, type};
            if (item.IsStamped() && item.HasNextLevel() && item.SecondsLeft() < 1 &&
                Prefs().GetInt(UpgradeComplete::FlagOf(item)) != 1)
                found.push_back(item);
        }
    };
    const HotelDataController& hotels = HotelDataController::Instance();
    scan(hotels.roomsData, IdType::RestRoom);
    scan(hotels.ingredientsData, IdType::Ingredient);
    scan(hotels.machinesData, IdType::Machine);
    return found;
}

/// How the item looks after its upgrade; empty when its hotel's bundle is not there.
Sprite UpgradedPicture(const UpgradeItem& item) {
    const int hotel = item.Row().hotelId;
    // Without the bundle the empty sprite makes GetInfo leave the icon with the picture it already
    // has.
    if (!Use<AssetBundles>().IsInstalled(HotelLabel(hotel))) return {};
    return UpgradePanelState::ListOf(hotel).Inspect([&](Object& list) {
        for (const UpgradeElement* element : list.FindAllBelow<UpgradeElement>(true)) {
            if (element->Item().id == item.id) return element->SpriteAt(item.Level() + 1);
        }
        return Sprite();
    });
}

}  // namespace

void UpgradeComplete::Describe(Description& d) {
    Component::Describe(d);
    d.Field("message", &UpgradeComplete::message);
    d.Field("nextLevelText", &UpgradeComplete::nextLevelText);
    d.Field("itemIcon", &UpgradeComplete::itemIcon);
    d.Field("openClip", &UpgradeComplete::openClip);
    d.Handler("OnClickOk", &UpgradeComplete::OnClickOk);
    d.Plays({"Disappear"});
    d.Shows({"upgrade_level"});
}

void UpgradeComplete::Spawn(const Template<UpgradeComplete>& popup, std::vector<UpgradeItem> finished) {
    UpgradeComplete& copy = popup.Instantiate();
    copy.queue = std::move(finished);
    // Reads from the copy's queue, since `finished` has been moved from. The list must hold at
    // least one item, or `at` throws.
    copy.GetInfo(copy.queue.at(0));
}

// The level is part of the key, so the same item is announced again after its next upgrade. The
// key must be built before the item's level rises, or it would name another flag.
std::string UpgradeComplete::FlagOf(const UpgradeItem& item) {
    return fmt::format("{}{}{}", HAS_CLAIM_UPGRADE_COMPLETED, item.id, item.Level());
}

void UpgradeComplete::GetInfo(const UpgradeItem& item) const {
    const auto levelText = [](int level) {
        return FillIn(Localize("upgrade_level"), {std::to_string(level)});
    };
    message->SetText(item.Name() + " " + levelText(item.Level()));
    nextLevelText->SetText(levelText(item.Level() + 1));
    if (const Sprite picture = UpgradedPicture(item)) itemIcon->sprite = picture;
    itemIcon->Owner().Get<Animator>().PlayFrom("Appear");
    PlaySfx(openClip);
}

void UpgradeComplete::RemoveElement() {
    if (!queue.empty()) queue.erase(queue.begin());
}

void UpgradeComplete::OnClickOk() {
    // The queue is empty once the last item was confirmed, so taps while the popup disappears do
    // nothing.
    if (queue.empty()) return;
    LobbyState::ShowSideMenus();
    // Set on the tap and not on showing, so an item that was never confirmed is found again by the
    // next scan.
    Prefs().SetInt(FlagOf(queue.front()), 1);
    RemoveElement();
    if (!queue.empty()) return GetInfo(queue.front());
    Owner().Get<Animator>().Play("Disappear");
    Owner().DestroyAfter(closing);
}

void UpgradeCompleteController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("upgradeComplete", &UpgradeCompleteController::upgradeComplete);
}

// Stricter than the scan, but for the front item only: with 0 seconds left it is listed, yet the
// popup waits until its time is below 0. Items behind it may still be in their last second and are
// announced along with it.
bool UpgradeCompleteController::CanSpawnUpgradeCompletePanel() const {
    const std::vector<UpgradeItem> finished = UnannouncedUpgrades();
    return !finished.empty() && finished.front().SecondsLeft() < 0;
}

// Does not repeat the time check of CanSpawnUpgradeCompletePanel, so called alone it would also
// announce a front item that is still in its last second.
void UpgradeCompleteController::SelectElementsWithId() const {
    if (auto finished = UnannouncedUpgrades(); !finished.empty())
        UpgradeComplete::Spawn(upgradeComplete, std::move(finished));
}

}  // namespace lumen
