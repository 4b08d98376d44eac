/*
 * Fills the rows of the notepad and answers their taps. A furniture row copies its item when it is
 * set up; a tap checks the price, waits for the room's bundle, and then goes on to OnSpendStar,
 * which passes the purchase to the notepad panel. A room row keeps no state of its own: it works
 * out its lock, picture and badge afresh from the saved progress and one stored setting.
 * DecoController's IsSelect1 is the shared flag that lets one purchase run at a time.
 */
#include "decoration/NotepadRows.h"

#include "decoration/DecoController.h"
#include "decoration/Furniture.h"
#include "decoration/NotepadPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/widgets/SmallWidgets.h"
#include "services/assets/DownloadAssetPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// The stored setting that lists the finished rooms which the player has looked at.
constexpr const char* seenRoomsKey = "RoomUnlock";

}  // namespace

void ItemTaskController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("taskLine", &ItemTaskController::taskLine);
    d.Field("txtStar", &ItemTaskController::txtStar);
    d.Field("imgCurrency", &ItemTaskController::imgCurrency);
    d.Field("downloadAssetPanelPrefab", &ItemTaskController::downloadAssetPanelPrefab);
    d.Field("doneSound", &ItemTaskController::doneSound);
    d.Handler("OnBtnClick", &ItemTaskController::OnBtnClick);
    d.Plays({"ItemTaskDisapear2"});
}

void ItemTaskController::SetUpData(const FurnitureItem& furniture) {
    item = furniture;
    Owner().name = "TASK_" + item.ID;
    ItemID = item.ID;
    const FurnitureTask task = FurnitureTask::Of(ItemID);
    // The row may be set up while it is still hidden, before its own hooks have run.
    txtDes = taskLine->Caption();
    icon = taskLine->Picture();
    taskLine->SetData(task.icon, task.description);
    ShowPrice(item, *txtStar, *imgCurrency);
    // Cleared so that a row that is set up again can be bought from again.
    isClick = false;
}

bool ItemTaskController::IsAffordable() const {
    return CanAfford(item);
}

void ItemTaskController::OnBtnClick() {
    if (!tap.Admits()) return;
    const DecoController& deco = DecoController::Instance();
    if (IsAffordable()) {
        DownloadAssetPanel::WhenInstalled(downloadAssetPanelPrefab, BundleOfRoom(ItemID),
                                          Guard([this] { OnSpendStar(); }));
    } else if (item.CostsStars()) {
        // Only a shortage of stars is explained in the notepad panel itself; a shortage of any
        // other currency goes to RefusePrice.
        deco.NotepadPanel->OnHide();
        deco.NotepadPanel->OnShowNotEnoughStar();
    } else {
        deco.RefusePrice(item);
    }
}

void ItemTaskController::OnSpendStar() {
    constexpr float tickedOff = 0.4f;
    DecoController& deco = DecoController::Instance();
    // The order matters: while IsSelect1 is set, the test stops before the exchange, so isClick
    // stays false and the row can still be used later. Otherwise the first call finds false and
    // goes on, and a repeated one finds true and returns.
    if (deco.IsSelect1 || std::exchange(isClick, true)) return;
    NotepadPanel& notepad = *deco.NotepadPanel;
    notepad.RemoveTaskItem(*this);
    deco.IsSelect1 = true;
    deco.SpawnBlockScreen();
    PlaySfx(doneSound);
    Owner().Get<Animator>().Play("ItemTaskDisapear2");
    // The delayed call belongs to the notepad and holds its own copy of the ID, because this row
    // has already been taken off the list and the lambda must not depend on it.
    Tween::Call(notepad, tickedOff, [&notepad, id = ItemID] { notepad.OnSpendStar(id); });
}

void CollectionItemRoomController::Describe(Description& d) {
    using Self = CollectionItemRoomController;
    Component::Describe(d);
    d.Field("ID", &Self::ID);
    d.Field("objName", &Self::objName);
    d.Field("newBadge", &Self::newBadge);
    d.Field("lockMark", &Self::lockMark);
    d.Field("icon", &Self::icon);
    d.Field("txtName", &Self::txtName);
    d.Handler("OnClick", &Self::OnClick);
    d.Shows({"notepad_text_unlock"});
}

void CollectionItemRoomController::SetUpData(const std::string& roomId) {
    ID = roomId;
    ReSetUpData();
    txtName->SetKey("NAME_" + ID);
}

void CollectionItemRoomController::ReSetUpData() {
    const DataController& data = DataController::Instance();
    const bool isUnlock = data.IsUnlockRoom(ID);
    isFinish = data.GetInGameDecoRoom(ID).IsFinish();
    // The text around the ID keeps one ID from matching inside another: the marker for 1,
    // "txt_room_1_name", does not occur in "txt_room_11_name".
    isNew = isFinish && Prefs().GetString(seenRoomsKey).find(SeenMarker()) == std::string::npos;
    icon->sprite = RoomPicture(ID, isFinish);
    objName->SetActive(isUnlock);
    lockMark->SetActive(!isUnlock);
    newBadge->SetActive(isNew);
}

void CollectionItemRoomController::OnClick() {
    const DecoController& deco = DecoController::Instance();
    if (!isFinish) return deco.Refuse(Localize("notepad_text_unlock"));
    if (!isNew) return;
    // The marker has to be stored before ReSetUpData, which reads the setting again and only then
    // drops the badge.
    Prefs().SetString(seenRoomsKey, Prefs().GetString(seenRoomsKey) + "@" + SeenMarker());
    Prefs().Save();
    ReSetUpData();
    deco.NotepadPanel->CheckNotificationNotepad();
}

}  // namespace lumen
