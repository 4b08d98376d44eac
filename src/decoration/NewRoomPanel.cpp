/*
 * Announces a newly opened room or house and then moves the player on. SetUpData fills the room
 * panel, and its two buttons both go through Leave, which closes it and starts the chosen next
 * step once it is gone. The house announcement has two steps: the first stores the house number,
 * and the second passes that number to DecoController and destroys the object.
 */
#include "decoration/NewRoomPanel.h"

#include "decoration/DecoController.h"
#include "decoration/Furniture.h"
#include "decoration/SelectHouseController.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

// Seconds.
constexpr float effectStarts = 0.2f;
constexpr float panelLeaves = 0.3f;
// Must stay longer than panelLeaves, so that the next screen starts after the panel is destroyed.
constexpr float nextStarts = 0.32f;

}  // namespace

void NewRoomPanel::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("backgroundSound", &NewRoomPanel::backgroundSound);
    d.Field("Effect", &NewRoomPanel::Effect);
    d.Field("txtRoomName", &NewRoomPanel::txtRoomName);
    d.Field("txtDes", &NewRoomPanel::txtDes);
    d.Field("Icon", &NewRoomPanel::Icon);
    d.Field("anim", &NewRoomPanel::anim);
    d.Handler("OnBackClick", &NewRoomPanel::OnBackClick);
    d.Handler("OnGotoRoomList", &NewRoomPanel::OnGotoRoomList);
    d.Plays({"Popup", "Popdown"});
}

void NewRoomPanel::SetUpData(const std::string& roomId, bool isNewHouse) {
    OnShow(PanelType::NewRoomPanel);
    isNewCH = isNewHouse;
    anim->Play("Popup");
    Use<Analytics>().SetUserProperty("ch_room", roomId);
    txtRoomName->SetKey("NAME_" + roomId);
    txtDes->SetKey("DES_" + roomId);
    Icon->sprite = RoomPicture(roomId, false);
    PlaySfx(backgroundSound);
    // The player may leave within these 0.2 seconds; testing isLeaving when the call runs keeps
    // the effect from coming back on a closing panel.
    Tween::Call(*this, effectStarts, [this] { Effect->SetActive(!isLeaving); });
    Prefs().SetString("NewRoomRate", roomId);
    Prefs().Save();
}

void NewRoomPanel::OnHide() {
    BasePanel::OnHide();
    anim->Play("Popdown");
    Owner().DestroyAfter(panelLeaves);
}

void NewRoomPanel::OnBackClick() {
    Leave([] { LobbyState::ShowAllMainMenuUI(false); });
}

void NewRoomPanel::OnGotoRoomList() {
    Leave([] { SelectHouseController::Find().OnShowCurrentHouse(); });
}

void NewRoomPanel::Leave(Callback next) {
    if (std::exchange(isLeaving, true)) return;
    Effect->SetActive(false);
    OnHide();
    // Runs on DecoController because the panel is destroyed at 0.3 seconds and `next` is due at
    // 0.32.
    Tween::Call(DecoController::Instance(), nextStarts, std::move(next));
}

void NewApartment::Describe(Description& d) {
    Component::Describe(d);
    d.Field("backgroundSound", &NewApartment::backgroundSound);
    d.Field("Obj2", &NewApartment::Obj2);
    d.Field("txtAparmentName", &NewApartment::txtAparmentName);
    d.Field("imgApartmentIcon", &NewApartment::imgApartmentIcon);
    // The name is overloaded, and the cast picks the version without a parameter.
    d.Handler("ShowNewApartment", static_cast<void (NewApartment::*)()>(&NewApartment::ShowNewApartment));
}

void NewApartment::ShowNewApartment(int house) {
    CHID = house;
    txtAparmentName->SetKey(fmt::format("NAME_CH{}", house));
    imgApartmentIcon->sprite = HousePicture(house);
    PlaySfx(backgroundSound);
    Obj2->SetActive(true);
}

void NewApartment::ShowNewApartment() {
    DecoController::Instance().ShowNew1stRoom(CHID);
    Owner().Destroy();
}

}  // namespace lumen
