/*
 * Draws the house and room buttons of the picker from the saved progress and turns their taps into
 * calls on SelectHouseController. A house button checks its lock and selects the house at once. A
 * room button first waits for the room's bundle and checks the lock afterwards. SetUpData has to
 * run before a room button is of use, since its picture, its download marker and its tap all
 * depend on the stored room ID.
 */
#include "decoration/PickerButtons.h"

#include "decoration/DecoController.h"
#include "decoration/Furniture.h"
#include "decoration/SelectHouseController.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "platform/bundles/AssetBundles.h"
#include "services/assets/DownloadAssetPanel.h"

namespace lumen {

void HouseButton::Describe(Description& d) {
    Component::Describe(d);
    d.Field("ID", &HouseButton::ID);
    d.Field("HouseID", &HouseButton::HouseID);
    d.Field("brownBackground", &HouseButton::brownBackground);
    d.Field("Lock", &HouseButton::Lock);
    d.Field("Select", &HouseButton::Select);
    d.Field("txtName", &HouseButton::txtName);
    d.Field("image", &HouseButton::image);
    d.Field("imageMats", &HouseButton::imageMats);
    d.Handler("OnClick", &HouseButton::OnClick);
    d.Shows({"deco_house_locked"});
}

void HouseButton::SetUpData() {
    txtName->SetKey("NAME_" + HouseID);
    const DataController& data = DataController::Instance();
    data.GetInGameDecoHouse(ID);
    isUnlock = data.IsUnlockHouse(ID);
    // The list needs at least two looks, 0 for locked and 1 for unlocked; `at` throws if one is
    // missing.
    image->look = imageMats.at(isUnlock ? 1 : 0);
    Lock->SetActive(!isUnlock);
    brownBackground->SetActive(!isUnlock);
}

void HouseButton::OnClick() const {
    // The lock is read afresh, because isUnlock is only as recent as the last SetUpData.
    if (DataController::Instance().IsUnlockHouse(ID)) {
        SelectHouseController::Find().OnSelectHouse(ID);
    } else {
        DecoController::Instance().Refuse(Localize("deco_house_locked"));
    }
}

void RoomButton::Describe(Description& d) {
    Component::Describe(d);
    d.Field("goLock", &RoomButton::goLock);
    d.Field("goUnlock", &RoomButton::goUnlock);
    d.Field("goFull", &RoomButton::goFull);
    d.Field("txtFuriture", &RoomButton::txtFuriture);
    d.Field("txtRoomName", &RoomButton::txtRoomName);
    d.Field("imgIcon", &RoomButton::imgIcon);
    d.Field("imgUnlockBar", &RoomButton::imgUnlockBar);
    d.Field("iconDownload", &RoomButton::iconDownload);
    d.Field("downloadAssetPanelPrefab", &RoomButton::downloadAssetPanelPrefab);
    d.Handler("OnClick", &RoomButton::OnClick);
    d.Shows({"deco_room_locked"});
}

void RoomButton::SetUpData(const DecoRoomData& room) {
    // Stored before the button is activated, since enabling it starts WatchBundle, which derives
    // the bundle's label from this ID.
    roomId = room.RoomID;
    Owner().SetActive(true);
    const DataController& data = DataController::Instance();
    const InGameDecoRoom& saved = data.GetInGameDecoRoom(roomId);
    const bool isUnlocked = data.IsUnlockRoom(roomId);
    goLock->SetActive(!isUnlocked);
    // The three conditions exclude one another, so one object shows at a time. A locked room shows
    // goLock even if its saved furniture counts as finished.
    goUnlock->SetActive(isUnlocked && !saved.IsFinish());
    goFull->SetActive(isUnlocked && saved.IsFinish());
    // Reads back the state that goFull has just been given, so it must stay below that call.
    imgIcon->sprite = RoomPicture(roomId, goFull->IsActive());
    txtRoomName->SetKey("NAME_" + roomId);
    txtRoomName->Owner().Parent()->SetActive(isUnlocked);

    const int placed = saved.NumberFurnitureUnlock(), total = static_cast<int>(saved.Furniture.size());
    txtFuriture->SetText(CountOf(placed, total));
    imgUnlockBar->fillAmount = ShareOf(placed, total);
}

Routine RoomButton::WatchBundle() {
    constexpr float markerComesAfter = 0.25f;
    iconDownload->SetActive(false);
    co_await Seconds(markerComesAfter);
    iconDownload->SetActive(true);
    // The label is worked out once, after the delay, so the wait keeps to the room that the button
    // held at that moment.
    co_await Until([label = BundleOfRoom(roomId)] { return Use<AssetBundles>().IsInstalled(label); });
    iconDownload->SetActive(false);
}

void RoomButton::OnClick() {
    if (!tap.Admits()) return;
    DownloadAssetPanel::WhenInstalled(downloadAssetPanelPrefab, BundleOfRoom(roomId),
                                      Guard([this] { Enter(); }));
}

void RoomButton::Enter() const {
    // Checked here and not at the tap, so a room that was unlocked during the download is entered.
    if (DataController::Instance().IsUnlockRoom(roomId)) {
        SelectHouseController::Find().OnBtnEnterClick(roomId);
    } else {
        DecoController::Instance().Refuse(Localize("deco_room_locked"));
    }
}

}  // namespace lumen
