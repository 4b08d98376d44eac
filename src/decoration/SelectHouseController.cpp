/*
 * Runs the panel in which the player picks a house and then one of its rooms. Showing it refreshes
 * the house buttons, chooses a house and passes it to OnSelectHouse, which fills the room buttons
 * and scrolls to the furthest open room. The room buttons are reused from house to house, so a
 * hidden one can still hold the ID of another house's room. Their order must match the children of
 * the list, because the list reports a room by its index. Entering a room goes through
 * DecoController, which is given the closing of the panel as a callback.
 */
#include "decoration/SelectHouseController.h"

#include "decoration/DecoController.h"
#include "decoration/Furniture.h"
#include "decoration/PickerButtons.h"
#include "decoration/PickerWidgets.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

// Seconds.
constexpr float listFadesIn = 1;
constexpr float panelLeaves = 0.5f;

}  // namespace

void SelectHouseController::Describe(Description& d) {
    using Self = SelectHouseController;
    BasePanel::Describe(d);
    d.Field("goPanel", &Self::goPanel);
    d.Field("AniPanel", &Self::AniPanel);
    d.Field("AniDetailPanel", &Self::AniDetailPanel);
    d.Field("houseButtons", &Self::houseButtons);
    d.Field("txtRoomName", &Self::txtRoomName);
    d.Field("txtRoomDes", &Self::txtRoomDes);
    d.Field("Unlock", &Self::Unlock);
    d.Field("lockedNote", &Self::lockedNote);
    d.Field("Content", &Self::Content);
    d.Field("canvasGroupContent", &Self::canvasGroupContent);
    d.Field("list", &Self::list);
    d.Field("imgHouse", &Self::imgHouse);
    d.Field("openSound", &Self::openSound);
    d.Handler("OnSelectRoom", &Self::OnSelectRoom);
    d.Handler("OnFinishLoadRoom", &Self::OnFinishLoadRoom);
    d.Handler("OnRoomCentred", &Self::OnRoomCentred);
}

SelectHouseController& SelectHouseController::Find() {
    return *Ref<SelectHouseController>(FindFirst<SelectHouseController>());
}

void SelectHouseController::OnShowCurrentHouse() {
    // Drops the earlier selection; OnShow by itself starts from the house that was selected last.
    CurrentSelectHouse = DataController::Instance().DecoCurrentHouse();
    OnShow();
}

void SelectHouseController::OnShow() {
    OnShow(PanelType::SelectHouseController);
    LobbyState::HideAllMainMenuUI(false);
    // A panel reopened within half a second of closing would otherwise be switched off by the call
    // that OnHide left pending.
    hide.Stop();
    goPanel->SetActive(true);
    AniPanel->Play("PanelSelectRestaurantOn");
    PlaySfx(openSound);
    // The buttons are collected on the first showing and kept, so OnRoomCentred, which indexes
    // them, must not be reached before that.
    if (roomButtons.empty()) {
        for (RoomButton* button : Content->FindAllBelow<RoomButton>(true)) roomButtons.emplace_back(button);
    }
    // Has to come before OnSelectHouse, which relies on the isUnlock that is set here.
    for (const auto& button : houseButtons) button->SetUpData();

    DecoController& deco = DecoController::Instance();
    const int nextRoom = DataController::Instance().DecoCurrentRoom() + 1;
    // If the current room is number 3 and house 1 has no room 4, house 2 is selected, provided
    // that it exists. After the last house the selection stays as it is.
    if (!deco.HasRoom(CurrentSelectHouse, nextRoom) && deco.GetHouseDataDefault(CurrentSelectHouse + 1)) {
        ++CurrentSelectHouse;
    }
    OnSelectHouse(CurrentSelectHouse);
}

void SelectHouseController::OnSelectHouse(int id) {
    CurrentSelectHouse = id;
    for (const auto& button : houseButtons) button->ActiveSelect(button->ID == id);
    const HouseButton* selected = GetHouseButton(id);
    const HouseData* house =
        selected && selected->isUnlock ? DecoController::Instance().GetHouseDataDefault(id) : nullptr;
    // Reached with null when the house has no button, is locked or has no data. The marker has
    // already moved by then.
    if (!house) return;

    // SetUpData shows again only the buttons that are needed: with 12 buttons and 8 rooms, the
    // last 4 stay hidden.
    HideAllRoomButtons();
    Unlock->SetActive(true);
    lockedNote->SetActive(false);
    imgHouse->sprite = HousePicture(id);
    const DataController& data = DataController::Instance();
    // The list starts on the room that is being furnished, or else on the last.
    int furthest = 0;
    // Stops at the shorter of the two lists, so rooms beyond the number of buttons are not shown.
    for (size_t index = 0; index < std::min(house->Rooms.size(), roomButtons.size()); ++index) {
        roomButtons[index]->SetUpData(house->Rooms[index]);
        if (data.IsUnlockRoom(house->Rooms[index].RoomID)) furthest = static_cast<int>(index);
    }
    // Comes after the loop, because the layout must be arranged with this house's buttons showing.
    list->ScrollToItemImmediately(furthest);
    canvasGroupContent->alpha = 0;
    Tween::Fade(*canvasGroupContent, 1, listFadesIn);
}

void SelectHouseController::HideAllRoomButtons() const {
    for (const auto& button : roomButtons) button->Owner().SetActive(false);
}

void SelectHouseController::OnRoomCentred(int index) const {
    const RoomButton& button = *roomButtons.at(index);
    // The list can report a hidden button, whose ID may be left over from another house.
    if (button.Owner().IsActive()) OnSelectRoom(button.RoomID());
}

void SelectHouseController::OnSelectRoom(const std::string& roomId) const {
    // A locked room is described as any other: its tap says that it is locked.
    txtRoomName->SetKey("NAME_" + roomId);
    txtRoomDes->Owner().Parent()->SetActive(true);
    txtRoomDes->SetKey("DES_" + roomId);
    AniDetailPanel->PlayFrom("Appear");
}

void SelectHouseController::OnBtnEnterClick(const std::string& roomId) {
    DecoController& deco = DecoController::Instance();
    // A slot that is still wiping goes with its room, and would never give the screen back.
    deco.IsSelect1 = false;
    deco.ChangeRoom(RoomAddress::Parse(roomId), Guard([this] { OnHide(); }), {});
}

void SelectHouseController::OnHide() {
    BasePanel::OnHide();
    AniDetailPanel->Play("Disappear");
    AniPanel->Play("PanelSelectRestaurantOff");
    LobbyState::ShowAllMainMenuUI(false);
    // The panel stays active for half a second so that the closing animations can be seen. The
    // handle is kept for OnShow to cancel.
    hide = Tween::Call(*this, panelLeaves, [this] { goPanel->SetActive(false); });
}

void SelectHouseController::OnFinishLoadRoom() const {
    goPanel->SetActive(false);
    LobbyState::ShowAllMainMenuUI(false);
}

RoomButton* SelectHouseController::GetRoomButton(const std::string& roomId) const {
    for (const auto& button : roomButtons) {
        // Without the test for activity, a hidden button could match by the ID of a room from a
        // house shown earlier.
        if (button->Owner().IsActive() && button->RoomID() == roomId) return button.Get();
    }
    return nullptr;
}

HouseButton* SelectHouseController::GetHouseButton(int id) const {
    const auto* button = FindRow(houseButtons, id, &HouseButton::ID);
    return button ? button->Get() : nullptr;
}

}  // namespace lumen
