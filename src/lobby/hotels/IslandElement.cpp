/*
 * Shows one hotel as a carousel cell and answers taps on it. The carousel hands in a shared
 * context, sets Index and drives UpdatePosition; the cell reports a tap through the context's
 * callback and reads the selection back from it. The lock is worked out on enabling, the state of
 * the bundle in every frame. OnClick relies on the context being set.
 */
#include "lobby/hotels/IslandElement.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/widgets/Toasts.h"
#include "platform/bundles/AssetBundles.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/assets/DownloadAssetPanel.h"

namespace lumen {

void IslandElement::Describe(Description& d) {
    Component::Describe(d);
    d.Field("resIndex", &IslandElement::resIndex);
    d.Field("animator", &IslandElement::animator);
    d.Optional("button", &IslandElement::button);
    d.Field("islandMats", &IslandElement::islandMats);
    d.Field("islandElements", &IslandElement::islandElements);
    d.Field("downloadPanel", &IslandElement::downloadPanel);
    d.Field("toast", &IslandElement::toast);
    d.Optional("lockPanel", &IslandElement::lockPanel);
    d.Optional("unLockPanel", &IslandElement::unLockPanel);
    d.Optional("downloadStatus", &IslandElement::downloadStatus);
    d.Handler("OnClick", &IslandElement::OnClick);
    d.Handler("OnClickCommingSoon", &IslandElement::OnClickCommingSoon);
    d.Plays({"scroll"});
    d.Shows({"hotel_locked", "hotel_coming_soon"});
}

void IslandElement::OnEnable() {
    // With hotel 2 as the latest, hotel 2 is open and hotel 3 locked. The result also picks the
    // look, 0 for open and 1 for locked, so islandMats needs both entries.
    isLocked = LevelDataController::Instance().LatestKey().chapter < resIndex;
    if (lockPanel) lockPanel->SetActive(isLocked);
    if (unLockPanel) unLockPanel->SetActive(!isLocked);
    for (const Ref<Image>& image : islandElements) image->look = islandMats.at(isLocked);
    UpdatePosition(currentPosition);
}

void IslandElement::OnStart() {
    if (!button) return;
    button->onClick.Add(*this, [this] {
        // Index is read at the tap, because the carousel may set it after this callback is added.
        if (context && context->OnCellClicked) context->OnCellClicked(Index);
    });
}

// Every frame, because the prefetch may bring the bundle at any time.
void IslandElement::OnUpdate() {
    if (downloadStatus) downloadStatus->SetActive(!Use<AssetBundles>().IsInstalled(HotelLabel(resIndex)));
}

void IslandElement::SetVisible(bool isVisible) const {
    Owner().SetActive(isVisible);
}

bool IslandElement::IsVisible() const {
    return Owner().IsActive();
}

void IslandElement::UpdatePosition(float position) {
    currentPosition = position;
    // At speed 0 the clip stands still, so the pose depends on the position alone.
    animator->speed = 0;
    animator->PlayFrom("scroll", position);
}

// The bundle comes first, so even a locked or unselected hotel can be downloaded; afterwards the
// same checks run again from the top. An unselected cell does nothing here, since selecting is
// left to the button's callback.
void IslandElement::OnClick() {
    if (!taps.Admits()) return;
    if (const std::string label = HotelLabel(resIndex); !Use<AssetBundles>().IsInstalled(label)) {
        DownloadAssetPanel::Spawn(downloadPanel, label, Guard([this] { OnClick(); }));
    } else if (context->SelectedIndex != Index) {
        return;
    } else if (isLocked) {
        NotificationMessage::Spawn(toast, Localize("hotel_locked"));
    } else {
        Ref<Object>(FindObject("SubCanvas"))->Get<StateMachine>().ChangeState(LobbyPanel::upgrade);
    }
}

void IslandElement::OnClickCommingSoon() const {
    NotificationMessage::Spawn(toast, Localize("hotel_coming_soon"));
}

}  // namespace lumen
