/*
 * Lists what can be bought in the room to be finished next, and hands a purchase to the slot that
 * carries it out. Opening and closing the notepad both run CheckNotificationNotepad, which has
 * InitListItemTask rebuild the rows before it looks for an affordable one. InitListItemTask also
 * loads roomData, on which ItemReadyForUnlock and ShowGiftProgress depend. A purchase closes the
 * notepad, drops the row, changes room if the item lies elsewhere, and only then looks up the
 * slot.
 */
#include "decoration/NotepadPanel.h"

#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/Furniture.h"
#include "decoration/ItemDecoController.h"
#include "decoration/NotepadRows.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "services/account/AccountTransactionController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr int hotelCount = 5;
/// The room that the notepad shows when nothing is left to do.
constexpr const char* lastRoom = "CH3_ROOM3";

// Seconds.
constexpr float padLeaves = 0.35f;
constexpr float popupLeaves = 0.3f;
constexpr float rowLeaves = 0.41f;
constexpr float starStarts = 0.3f;

}  // namespace

void NotepadPanel::Describe(Description& d) {
    using Self = NotepadPanel;
    BasePanel::Describe(d);
    d.Field("goPanel", &Self::goPanel);
    d.Field("goToDo", &Self::goToDo);
    d.Field("goCollection", &Self::goCollection);
    d.Field("goInfo", &Self::goInfo);
    d.Field("tabTodoOn", &Self::tabTodoOn);
    d.Field("tabTodoOff", &Self::tabTodoOff);
    d.Field("tabCollectionOn", &Self::tabCollectionOn);
    d.Field("tabProfileOn", &Self::tabProfileOn);
    d.Field("tabProfileOff", &Self::tabProfileOff);
    d.Field("goNotification", &Self::goNotification);
    d.Field("noificaionTabtoDo", &Self::noificaionTabtoDo);
    d.Field("skeletonBtnSG", &Self::skeletonBtnSG);
    d.Field("NotEnougStar", &Self::NotEnougStar);
    d.Field("openSound", &Self::openSound);
    d.Field("TaskContain", &Self::TaskContain);
    d.Field("pfItemTask", &Self::pfItemTask);
    d.Field("allDone", &Self::allDone);
    d.Field("txtStar", &Self::txtStar);
    d.Field("txtRoomName", &Self::txtRoomName);
    d.Field("imgRoomIcon", &Self::imgRoomIcon);
    d.Field("txtGiftProcess", &Self::txtGiftProcess);
    d.Field("imgProcessBar", &Self::imgProcessBar);
    d.Field("AnimAddStar", &Self::AnimAddStar);
    d.Field("txtStarCollect", &Self::txtStarCollect);
    d.Field("txtRestaurant", &Self::txtRestaurant);
    d.Field("txtLocation", &Self::txtLocation);
    d.Field("btnLogin", &Self::btnLogin);
    d.Field("btnLogOut", &Self::btnLogOut);
    d.Field("loginPanelPrefab", &Self::loginPanelPrefab);
    d.Field("logOutPanelPrefab", &Self::logOutPanelPrefab);
    d.Field("imgsLocationBadges", &Self::imgsLocationBadges);
    d.Field("imgLocationMats", &Self::imgLocationMats);
    d.Handler("OnTabTodoClick", &Self::OnTabTodoClick);
    d.Handler("OnTabCollectionClick", &Self::OnTabCollectionClick);
    d.Handler("OnTabProfileClick", &Self::OnTabProfileClick);
    d.Handler("OnLoginClick", &Self::OnLoginClick);
    d.Handler("OnClickLogout", &Self::OnClickLogout);
    d.Handler("OnHideNotEnoughStar", &Self::OnHideNotEnoughStar);
    d.Handler("OnNotEnoughStarPlayClick", &Self::OnNotEnoughStarPlayClick);
}

void NotepadPanel::ShowPanel() {
    OnShow(PanelType::NotepadPanel);
    // A close may still be waiting out its 0.35 seconds. Left running, it would hide the reopened
    // notepad and bring the main menu back.
    closing.Stop();
    goPanel->SetActive(true);
    goPanel->Get<Animator>().Play("Appear");
    PlaySfx(openSound);
    LobbyState::HideAllMainMenuUI(false);
    OnTabTodoClick();
    CheckNotificationNotepad();
    ChangeStarText();
    txtStarCollect->SetText(DataController::Instance().GetTotalStar());
    txtRestaurant->SetText(CountOf(LevelDataController::Instance().LatestKey().chapter, hotelCount));
    const bool isLoggedIn = AccountTransactionController::IsLoggedIn();
    btnLogOut->SetActive(isLoggedIn);
    btnLogin->SetActive(!isLoggedIn);
}

void NotepadPanel::OnHide() {
    // A second close during the animation is ignored, so the routine is not started twice.
    if (closing.IsRunning()) return;
    BasePanel::OnHide();
    closing = StartRoutine(Close());
}

Routine NotepadPanel::Close() {
    goPanel->Get<Animator>().Play("Disappear");
    co_await Seconds(padLeaves);
    goPanel->SetActive(false);
    // Refreshed before the main menu returns, so that the lobby's dot is already right when it is
    // seen.
    CheckNotificationNotepad();
    LobbyState::ShowAllMainMenuUI(false);
}

void NotepadPanel::ShowPage(const Object& page) const {
    // Pages are compared by address, so `page` must be one of these three or none would show. The
    // tabs below read the pages' new state and have to come after this line.
    for (const auto& each : {goToDo, goCollection, goInfo}) each->SetActive(each.Get() == &page);
    tabTodoOn->SetActive(goToDo->IsActive());
    tabTodoOff->SetActive(!goToDo->IsActive());
    tabCollectionOn->SetActive(goCollection->IsActive());
    tabProfileOn->SetActive(goInfo->IsActive());
    tabProfileOff->SetActive(!goInfo->IsActive());
}

// The to-do page

void NotepadPanel::InitListItemTask() {
    const DecoController& deco = DecoController::Instance();
    const std::string toDo = deco.GetRoomHasStm2Decor();
    // Replaced before the rows are checked, because ItemReadyForUnlock looks items up here. Rows
    // of an earlier room are then not found, score 0 and are removed; an empty room clears the
    // list.
    roomData = toDo.empty() ? DecoRoomData() : *deco.GetDecoRoomData(toDo);

    std::erase_if(itemTaskControllers, [this](const Ref<ItemTaskController>& row) {
        const bool isStale = ItemReadyForUnlock(row->ItemID) != 1;
        if (isStale) row->Owner().Destroy();
        return isStale;
    });
    // New rows are added at the end of the list, behind those that were kept.
    for (const FurnitureItem& item : roomData.Furniture) {
        if (ItemReadyForUnlock(item.ID) != 1) continue;
        if (!IsContainItem(item.ID)) {
            itemTaskControllers.emplace_back(pfItemTask.Instantiate(*TaskContain))->SetUpData(item);
        } else {
            // Its picture may have been downloaded since.
            GetItemTaskController(item.ID)->SetUpData(item);
        }
    }
    allDone->SetActive(toDo.empty());
    ShowGiftProgress();

    const std::string shown = toDo.empty() ? lastRoom : toDo;
    const int house = RoomAddress::Parse(shown).house;
    // With house 2, badges 0 and 1 take the first look and the rest the second. imgLocationMats
    // needs both entries, as at() throws on a missing one.
    for (int index = 0; const auto& badge : imgsLocationBadges) {
        badge->look = imgLocationMats.at(index++ < house ? 0 : 1);
    }
    imgRoomIcon->sprite = RoomPicture(shown, toDo.empty());
    txtRoomName->SetKey("NAME_" + shown);
    txtLocation->SetText(CountOf(house, static_cast<int>(imgsLocationBadges.size())));
}

void NotepadPanel::ShowGiftProgress() const {
    Object& progress = *txtGiftProcess->Owner().Parent();
    // No room is left to do, so there is no saved room to ask for.
    if (roomData.RoomID.empty()) return progress.SetActive(false);
    const InGameDecoRoom& saved = DataController::Instance().GetInGameDecoRoom(roomData.RoomID);
    // The bar aims at the first gift until it is received, then at the whole room. With
    // NumberGift1 at 4 and 10 items in the room, 3 unlocked count as 3 of 4; once that gift is
    // taken, 4 unlocked count as 4 of 10. A room without a first gift starts with the total, and
    // the bar hides when neither gift is due.
    const bool isFirstNext = !saved.IsRecieveGift1 && !roomData.Gift1.empty();
    progress.SetActive(isFirstNext || (!saved.IsRecieveGift2 && !roomData.Gift2.empty()));
    const int needed = isFirstNext ? roomData.NumberGift1 : roomData.TotalFurniture();
    txtGiftProcess->SetText(CountOf(saved.NumberFurnitureUnlock(), needed));
    imgProcessBar->fillAmount = ShareOf(saved.NumberFurnitureUnlock(), needed);
}

// Callers must compare with 1, since -1 would also pass as true. An item outside the to-do room
// gives 0, which covers the case of an empty roomData.
int NotepadPanel::ItemReadyForUnlock(const std::string& furnitureId) const {
    const FurnitureItem* item = roomData.GetFurnitureItem(furnitureId);
    if (!item) return 0;
    InGameDecoRoom& saved = DataController::Instance().GetInGameDecoRoom(roomData.RoomID);
    if (saved.GetFurnitureStatus(furnitureId) == FurnitureStatus::unlocked) return -1;
    return saved.IsReadyToBuy(*item) ? 1 : 0;
}

ItemTaskController* NotepadPanel::GetItemTaskController(const std::string& itemId) const {
    const auto* row = FindRow(itemTaskControllers, itemId, &ItemTaskController::ItemID);
    return row ? row->Get() : nullptr;
}

ItemTaskController* NotepadPanel::GetItemTaskControllerTutorial() const {
    return itemTaskControllers.empty() ? nullptr : itemTaskControllers.front().Get();
}

void NotepadPanel::RemoveTaskItem(ItemTaskController& row) {
    // Leaves the list now, though the object lives for another 0.41 seconds, so lookups no longer
    // find a row on its way out. `row` refers to the controller and not to the list's entry, and
    // stays usable after the erase.
    std::erase(itemTaskControllers, Ref<ItemTaskController>(row));
    row.Owner().DestroyAfter(rowLeaves);
}

// Buying

void NotepadPanel::OnSpendStar(const std::string& itemId) {
    Send(KyxMessageType::OnBuyFurniture);
    OnHide();
    // The purchase goes on even when the item has no row.
    if (ItemTaskController* row = GetItemTaskController(itemId)) RemoveTaskItem(*row);

    const DataController& data = DataController::Instance();
    const RoomAddress address = RoomAddress::Parse(itemId);
    // Holds its own copy of the ID, because it runs after this function has returned.
    const Callback buy = [itemId] { SpawnStar(itemId); };
    // House and room must both match, as room numbers alone do not tell two houses apart.
    if (address.house == data.DecoCurrentHouse() && address.room == data.DecoCurrentRoom()) {
        Tween::Call(*this, starStarts, buy);
    } else {
        DecoController::Instance().ChangeRoom(address, {}, buy);
    }
}

void NotepadPanel::SpawnStar(const std::string& itemId) {
    DecoController& deco = DecoController::Instance();
    // Looked up only now, because a change of room may have come first and `dcr` has to be the
    // room that holds the item. Without such a slot the purchase is given up.
    if (ItemDecoController* slot = deco.dcr->GetItemDecoControllerByID(itemId)) {
        slot->OnNotepadUnlockItem();
    } else {
        deco.AbandonPurchase();
    }
}

void NotepadPanel::CheckNotificationNotepad() {
    // The rows must be current before they are asked. With no rows any_of is false, so both dots
    // go off and the button idles.
    InitListItemTask();
    const bool isAffordable =
        std::ranges::any_of(itemTaskControllers, [](const auto& row) { return row->IsAffordable(); });
    goNotification->SetActive(isAffordable);
    noificaionTabtoDo->SetActive(isAffordable);
    skeletonBtnSG->Play(isAffordable ? "on" : "idle");
}

void NotepadPanel::ChangeStarText() const {
    txtStar->SetText(DataController::Instance().GetCurrentStar());
}

void NotepadPanel::OnShowNotEnoughStar() {
    NotEnougStar->SetActive(true);
}

void NotepadPanel::OnHideNotEnoughStar() {
    NotEnougStar->Get<Animator>().Play("Disappear");
    // The popup stays active for 0.3 seconds so that its animation can be seen.
    Tween::Call(*this, popupLeaves, [this] { NotEnougStar->SetActive(false); });
}

void NotepadPanel::OnNotEnoughStarPlayClick() {
    OnHideNotEnoughStar();
    // Where there is no lobby, the tap just closes the popup.
    if (LobbyState* lobby = LobbyState::Find()) lobby->OnClickPlay();
}

void NotepadPanel::HideAddStarBtn() const {
    AnimAddStar->Play("AddStarBtnOff");
}

void NotepadPanel::ShowAddStarBtn() const {
    AnimAddStar->Play("AddStarBtnOn");
}

}  // namespace lumen
