/*
 * Runs the decorated room behind the lobby: the table of houses, the room on screen and the
 * change-furniture mode. OnCreate reads the table and OnStart opens the saved current room; later
 * changes go through InitRoom, directly or under the fog of ChangeRoom. Loading is a routine, so
 * dcr is empty for a while after InitRoom, and the methods that call into it need a loaded room.
 * Furniture statuses live in the player's save and are reached through the selected house and
 * room.
 */
#include "decoration/DecoController.h"

#include "decoration/DecoRoomController.h"
#include "decoration/FurnitureEffects.h"
#include "decoration/NotepadPanel.h"
#include "decoration/UnlockFurniture.h"
#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "foundation/scenes/LoadSceneController.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/widgets/Toasts.h"
#include "platform/bundles/AssetBundles.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

/// Seconds that the fog takes to close, and to clear.
constexpr float fogMoves = 1;

// A Ref and not a plain pointer, so that it reads as null once the controller is gone with its
// scene.
struct Current {
    Ref<DecoController> instance;
};

// A missing resource is read as an empty array, which leaves no houses instead of an error.
std::vector<HouseData> BuiltInHouses() {
    return ParseDecorateConfig(LoadTextResource("DecorateConfig").value_or("[]"));
}

/// The numbers that the table keeps as texts are tried here, so that a bad one cannot stop a purchase later.
std::vector<HouseData> ConfiguredHouses() {
    // A remote table that cannot be parsed or fails the check is dropped as a whole, so its rows
    // are not mixed with built-in ones.
    try {
        auto houses = ParseDecorateConfig(FirebaseServiceController::Instance().GetDecorateConfig());
        CheckDecorateConfig(houses);
        return houses;
    } catch (const std::exception& error) {
        Log::Warning("The remote DecorateConfig cannot be used: {}", error.what());
        return BuiltInHouses();
    }
}

}  // namespace

void DecoController::Describe(Description& d) {
    using Self = DecoController;
    BasePanel::Describe(d);
    d.Field("Canvas", &Self::Canvas);
    d.Field("NotepadPanel", &Self::NotepadPanel);
    d.Field("pfStarFly", &Self::pfStarFly);
    d.Field("starIcon", &Self::starIcon);
    d.Field("furnitureByAdsPrefab", &Self::furnitureByAdsPrefab);
    d.Field("fogPanelPrefab", &Self::fogPanelPrefab);
    d.Field("blockCanvasPrefab", &Self::blockCanvasPrefab);
    d.Field("notificationMessagePrefab", &Self::notificationMessagePrefab);
    d.Field("goPanelChangeFurniture", &Self::goPanelChangeFurniture);
    d.Field("aniCFProgress", &Self::aniCFProgress);
    d.Field("countersBand", &Self::countersBand);
    d.Field("sfxItemApear", &Self::sfxItemApear);
    d.Field("sfxSelectItemDecor", &Self::sfxSelectItemDecor);
    d.Field("sfxUnlockFur", &Self::sfxUnlockFur);
    d.Field("sfx_item_select", &Self::sfx_item_select);
    d.Field("sfx_item_confirm", &Self::sfx_item_confirm);
    d.Field("sfxRefuse", &Self::sfxRefuse);
    d.Field("sfxFog", &Self::sfxFog);
    d.Handler("HideChangeFurniture", &Self::HideChangeFurniture);
    // RefusePrice picks one of these keys at run time.
    d.Shows({"deco_no_stars", "deco_no_gems"});
    DescribeProgress(d);
}

DecoController& DecoController::Instance() {
    return *Use<Current>().instance;
}

DecoController* DecoController::TryInstance() {
    return Use<Current>().instance.Get();
}

void DecoController::OnCreate() {
    // The first controller keeps the place; another takes it only when that one is gone.
    if (!TryInstance()) Use<Current>().instance = this;
    houseDatas = ConfiguredHouses();
}

void DecoController::OnStart() {
    const DataController& data = DataController::Instance();
    InitRoom(data.DecoCurrentHouse(), data.DecoCurrentRoom());
}

// The configuration

const HouseData* DecoController::GetHouseDataDefault(int id) {
    // The swap replaces all the rows, which is why pointers from earlier look-ups must not be
    // kept. An id that neither table has gives null.
    if (!FindRow(houseDatas, id, &HouseData::ID)) houseDatas = BuiltInHouses();
    return FindRow(houseDatas, id, &HouseData::ID);
}

// Searches the houses in table order and, unlike GetHouseDataDefault, does not fall back to the
// built-in table.
const DecoRoomData* DecoController::GetDecoRoomData(const std::string& roomId) const {
    for (const HouseData& house : houseDatas) {
        if (const DecoRoomData* room = FindRow(house.Rooms, roomId, &DecoRoomData::RoomID)) return room;
    }
    return nullptr;
}

// Not const, because merely asking can switch the configuration.
bool DecoController::HasRoom(int house, int room) {
    const HouseData* data = GetHouseDataDefault(house);
    return data && data->GetDecoRoomData(room);
}

std::string DecoController::GetRoomHasStm2Decor() const {
    const DataController& data = DataController::Instance();
    for (const HouseData& house : houseDatas) {
        // House 0 and finished houses are passed over without a look at their rooms.
        if (house.ID == 0 || data.GetInGameDecoHouse(house.ID).IsFinish()) continue;
        for (const DecoRoomData& room : house.Rooms) {
            if (!data.GetInGameDecoRoom(room.RoomID).IsFinish()) return room.RoomID;
        }
    }
    return "";
}

// The room on screen

void DecoController::InitRoom(int houseId, int roomId, Callback callback) {
    const bool isInstalled = Use<AssetBundles>().IsInstalled(RoomLabel(houseId, roomId));
    const DataController& data = DataController::Instance();
    // The save and the members get the same values, so they agree even after a fallback: house 3,
    // room 2 without its bundle becomes house 1, room 0 in both.
    data.DecoCurrentHouse() = CurrentSelectedHouse = isInstalled ? houseId : 1;
    data.DecoCurrentRoom() = CurrentSelectedRoom = isInstalled ? roomId : 0;

    for (Object* room : Canvas->Children()) room->Destroy();
    dcr = nullptr;
    // A load still running from an earlier call would otherwise go on and put its room on the
    // canvas beside the new one.
    roomLoad.Stop();
    roomLoad = StartRoutine(LoadRoom(std::move(callback)));
}

Routine DecoController::LoadRoom(Callback callback) {
    InitProgRessBar();
    const Template<DecoRoomController> room(
        fmt::format("rooms/{}_{}", CurrentSelectedHouse, CurrentSelectedRoom));
    dcr = room.Instantiate(*Canvas);
    // dcr is set from here on, but the room has no data until the next frame.
    co_await NextFrame();
    dcr->SetUpData(DRD);
    // The old room is gone by now, and its pictures are large.
    Use<Sprites>().ForgetUnused();
    Send(KyxMessageType::OnRoomLoaded);
    // Not awaited, so the routine ends here while the fog clears. Stopping roomLoad later does not
    // stop that task.
    HideAnimationChangeRoom(std::move(callback));
}

void DecoController::ChangeRoom(RoomAddress address, const Callback& onCovered, const Callback& callback) {
    ShowAnimationChangeRoom();
    // The old room stays until the fog has closed. InitRoom comes first, so onCovered sees the new
    // selection, though the room itself is not ready yet. The callbacks are captured by copy,
    // since the caller's references may be gone when the tween fires.
    Tween::Call(*this, fogMoves, [=, this] {
        InitRoom(address.house, address.room, callback);
        if (onCovered) onCovered();
    });
}

void DecoController::ShowAnimationChangeRoom() {
    PlaySfx(sfxFog);
    // Fog that is still up closes again, so a second one is not laid over it.
    if (activeFog) {
        activeFog->FadeIn();
    } else {
        activeFog = fogPanelPrefab.Instantiate();
    }
}

Task<> DecoController::HideAnimationChangeRoom(Callback callBack) {
    NotepadPanel->CheckNotificationNotepad();
    // Emptying the member makes a change of room that starts now spawn its own fog, instead of
    // fading in one that is about to be destroyed. Without fog, as on the first load, the waits
    // below still apply.
    if (const Ref<LoadSceneController> fog = std::exchange(activeFog, nullptr)) {
        fog->FadeOut();
        fog->Owner().DestroyAfter(fogMoves);
    }
    co_await RealSeconds(fogMoves);
    // The controller may have been destroyed during the wait, so no member may be used before this
    // check.
    if (!IsAlive()) co_return;
    if (callBack) callBack();
    co_await RealSeconds(fogMoves);
    // Two seconds after the room showed, and one after the callback, the player may already be
    // changing furniture, and then the menus stay as they are.
    if (IsAlive() && !isChangingFurniture) LobbyState::ShowAllMainMenuUI(false);
}

InGameDecoRoom& DecoController::SavedRoom() const {
    // Never kept, because a login may replace the whole save.
    InGameDecoHouse& house = DataController::Instance().GetInGameDecoHouse(CurrentSelectedHouse);
    return house.GetInGameDecoRoom(CurrentSelectedRoom);
}

std::string DecoController::GetFurnitureStatus(const std::string& furnitureId) const {
    return SavedRoom().GetFurnitureStatus(furnitureId);
}

void DecoController::SetFurnitureStatus(const std::string& furnitureId, const std::string& status) const {
    SavedRoom().SetFurnitureStatus(furnitureId, status);
}

// Change-furniture mode

void DecoController::ShowChangeFurniture(bool addPanelType) {
    if (addPanelType) OnShow(PanelType::ChangeFurniture);
    // The lobby ignores this once the mode is on. The counters stay for the whole visit, as every later show
    // of the menus brings them back.
    LobbyState::HideAllMainMenuUI(true);
    isChangingFurniture = true;
    LobbyState::ShowAllMainMenuUI(false);
    // Leaving the mode less than 0.3 seconds ago has left a tween pending, which would switch off
    // the panel and band shown below.
    modeHide.Stop();
    goPanelChangeFurniture->SetActive(true);
    aniCFProgress->PlayFrom("MainMenuOn");
    countersBand->Owner().SetActive(true);
    countersBand->Play("BandOn");
    dcr->ShowChangeFurnitureItem();
    ResetProgRessBar();
}

// The mode itself stays on: isChangingFurniture and the band are left as they are.
void DecoController::SuspendChangeFurniture(const std::string& furnitureId) const {
    dcr->HideChangeFurnitureItem2(furnitureId);
    goPanelChangeFurniture->SetActive(false);
}

void DecoController::OnHide() {
    // Comes first, so that the mode is already off when the lobby brings its menus back.
    LeaveChangeFurniture();
    LobbyState::ShowAllMainMenuUI(false);
}

void DecoController::LeaveChangeFurniture() {
    constexpr float panelLeaves = 0.3f;
    // Named explicitly, because a plain OnHide would reach the override, which calls this method
    // again without end.
    BasePanel::OnHide();
    isChangingFurniture = false;
    dcr->HideChangeFurnitureItem();
    aniCFProgress->Play("MainMenuOff");
    countersBand->Play("BandOff");
    // The panel and band stay active while their closing animations play. The handle is kept so
    // that ShowChangeFurniture can cancel the switch-off.
    modeHide = Tween::Call(*this, panelLeaves, [this] {
        goPanelChangeFurniture->SetActive(false);
        countersBand->Owner().SetActive(false);
    });
}

void DecoController::ActiveChangeFurnitureItemButton(bool active) const {
    dcr->ActiveChangeFurnitureItemButton(active);
}

void DecoController::ShowCounters(bool shown) const {
    if (const LobbyState* lobby = LobbyState::Find()) shown ? lobby->ShowTopMenu() : lobby->HideTopMenu();
    // Outside the mode the band is switched off, so only the lobby's counters are moved.
    if (isChangingFurniture) countersBand->Play(shown ? "BandOn" : "BandOff");
}

// For the slots and panels

void DecoController::SpawnBlockScreen() {
    // The member holds one blocker, so an older one would stay on screen with nothing left to
    // remove it.
    DespawnBlockScreen();
    activeBlockCanvas = blockCanvasPrefab.Instantiate();
}

void DecoController::DespawnBlockScreen() {
    if (activeBlockCanvas) activeBlockCanvas->Destroy();
}

void DecoController::AbandonPurchase() {
    // Both locks go together: the flag makes the other slots wait, and the blocker covers the
    // screen.
    IsSelect1 = false;
    DespawnBlockScreen();
}

void DecoController::SpawnAdsUnlockFurniture(const Sprite& preview, Callback onUserUsedGem,
                                             Callback onUserEarnedReward, Callback onAdClosed) const {
    UnlockFurniture::Spawn(furnitureByAdsPrefab, std::move(onUserUsedGem), std::move(onUserEarnedReward),
                           std::move(onAdClosed))
        .SetPreview(preview);
}

void DecoController::Refuse(const std::string& message) const {
    PlaySfx(sfxRefuse);
    NotificationMessage::Spawn(notificationMessagePrefab, message);
}

void DecoController::RefusePrice(const FurnitureItem& item) const {
    // An item that does not cost stars is taken to cost gems.
    Refuse(Localize(item.CostsStars() ? "deco_no_stars" : "deco_no_gems"));
}

void DecoController::PlaySoundItemApear() const {
    PlaySfx(sfxItemApear);
}

void DecoController::PlaySoundSelectItemDecor() const {
    PlaySfx(sfxSelectItemDecor);
}

void DecoController::PlaySoundUnlockItem() const {
    PlaySfx(sfxUnlockFur);
}

void DecoController::PlaySoundSelect1ItemDecor() const {
    PlaySfx(sfx_item_select);
}

void DecoController::PlaySoundConfirmItemDecor() const {
    PlaySfx(sfx_item_confirm);
}

}  // namespace lumen
