// What follows a placement: the progress bar, the two gifts, the room-complete sequence and the next room.

#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/Furniture.h"
#include "decoration/NewRoomPanel.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/daily/RewardPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

// Pixels.
constexpr float barWidth = 780, modeBarWidth = 771, barHeight = 42;
// The distance that a gift's marker can move along its bar: a gift due at the last piece sits 702
// to the right of the marker's start.
constexpr float markerTravel = 702;
constexpr Vec2 markerStart{150, 104}, modeMarkerStart{-30, 6};

// Seconds.
constexpr float barStays = 3;
// Serves twice: as the wait before the bar begins to fill, and as the wait between the start of
// ProgressBarOff and switching the bar off.
constexpr float barSlides = 0.5f;
constexpr float countPulses = 0.05f;
constexpr float giftSettles = 1.5f;
constexpr float roomGlitters = 2;

}  // namespace

void DecoController::DescribeProgress(Description& d) {
    using Self = DecoController;
    d.Field("ProgressBar", &Self::ProgressBar);
    d.Field("aniProgressBar", &Self::aniProgressBar);
    d.Field("btnHideProgressBar", &Self::btnHideProgressBar);
    d.Field("imgProgressBar", &Self::imgProgressBar);
    d.Field("txtFurnitureUnlockNumber", &Self::txtFurnitureUnlockNumber);
    d.Field("RectTransformGift1", &Self::RectTransformGift1);
    d.Field("RectTransformGift1Open", &Self::RectTransformGift1Open);
    d.Field("imgCFProgressBar", &Self::imgCFProgressBar);
    d.Field("txtCFFurnitureUnlockNumber", &Self::txtCFFurnitureUnlockNumber);
    d.Field("CFComplete", &Self::CFComplete);
    d.Field("RectTransformCFGift1", &Self::RectTransformCFGift1);
    d.Field("RectTransformCFGift1Open", &Self::RectTransformCFGift1Open);
    d.Field("goCFGift1Icon", &Self::goCFGift1Icon);
    d.Field("goCFGift2Icon", &Self::goCFGift2Icon);
    d.Field("rewardPanelPrefab", &Self::rewardPanelPrefab);
    d.Field("sgCompleteRoom", &Self::sgCompleteRoom);
    d.Field("CompleteRoomBlinkEffect", &Self::CompleteRoomBlinkEffect);
    d.Field("sfxCompleteRoom1", &Self::sfxCompleteRoom1);
    d.Field("sfxCompleteRoom2", &Self::sfxCompleteRoom2);
    d.Field("NewRoomPanel", &Self::NewRoomPanel);
    d.Field("NewApartment", &Self::NewApartment);
    d.Handler("HideProgressBar", &Self::HideProgressBar);
}

// Copies the selected room's data into DRD, which the bar and gift methods below read, so it has
// to run before them. A missing house or room leaves a default DRD. With gift 1 due at 3 of 9
// pieces, the markers move by 234, to x = 384 on the normal bar and x = 204 on the mode's bar.
void DecoController::InitProgRessBar() {
    const HouseData* house = GetHouseDataDefault(CurrentSelectedHouse);
    const DecoRoomData* room = house ? house->GetDecoRoomData(CurrentSelectedRoom) : nullptr;
    DRD = room ? *room : DecoRoomData();

    const Vec2 along(ShareOf(DRD.NumberGift1, DRD.TotalFurniture()) * markerTravel, 0);
    RectTransformGift1->position = RectTransformGift1Open->position = Vec3(markerStart + along, 0);
    RectTransformCFGift1->position = RectTransformCFGift1Open->position = Vec3(modeMarkerStart + along, 0);
    ResetProgRessBar();
}

// Draws both bars straight from the saved room, without animation. With 4 of 9 pieces placed, the
// fill is about 347 wide on the normal bar and 343 on the mode's bar.
void DecoController::ResetProgRessBar() const {
    const InGameDecoRoom& saved = SavedRoom();
    const int placed = saved.NumberFurnitureUnlock(), total = DRD.TotalFurniture();
    RectTransformGift1->SetActive(!saved.IsRecieveGift1);
    RectTransformGift1Open->SetActive(saved.IsRecieveGift1);
    txtFurnitureUnlockNumber->SetText(CountOf(placed, total));
    imgProgressBar->size = {ShareOf(placed, total) * barWidth, barHeight};

    goCFGift1Icon->SetActive(!saved.IsRecieveGift1);
    goCFGift2Icon->SetActive(!saved.IsRecieveGift2);
    // At the full count CFComplete takes the place of the open gift and of the count, hence the
    // tests against the total.
    RectTransformCFGift1Open->SetActive(saved.IsRecieveGift1 && placed != total);
    txtCFFurnitureUnlockNumber->SetText(CountOf(placed, total));
    txtCFFurnitureUnlockNumber->Owner().SetActive(placed != total);
    imgCFProgressBar->size = {ShareOf(placed, total) * modeBarWidth, barHeight};
    CFComplete->SetActive(placed == total);
}

// The reset draws the final state, and RunProgressBar then sets the normal bar back by one piece
// to fill it again, so the reset has to come first. The tween serves only as a clock: after 3
// seconds, the slide-in included, it closes the bar unless the button has done so earlier.
void DecoController::ShowProgressBar() {
    LobbyState::HideAllMainMenuUI(false);
    btnHideProgressBar->interactable = false;
    ProgressBar->SetActive(true);
    aniProgressBar->PlayFrom("ProgressBarOn");
    barHide = Tween::Value(*this, 0, 1, barStays, [](float) {}).OnComplete([this] { HideProgressBar(); });
    ResetProgRessBar();
    StartRoutine(RunProgressBar());
}

Routine DecoController::RunProgressBar() {
    constexpr float framesPerItem = 10, pulseScale = 1.2f;
    const int placed = SavedRoom().NumberFurnitureUnlock(), total = DRD.TotalFurniture();
    txtFurnitureUnlockNumber->SetText(CountOf(placed - 1, total));
    imgProgressBar->size.x = ShareOf(placed - 1, total) * barWidth;
    co_await RealSeconds(barSlides);

    btnHideProgressBar->interactable = true;
    const float target = ShareOf(placed, total) * barWidth;
    // One piece takes about ten frames, whatever the room's size: with 9 pieces a step is 780 / 9
    // / 10, or about 8.7. The min below keeps the last step from passing the target.
    const float step = ShareOf(1, total) * barWidth / framesPerItem;
    while (imgProgressBar->size.x < target) {
        imgProgressBar->size.x = std::min(target, imgProgressBar->size.x + step);
        co_await NextFrame();
    }
    txtFurnitureUnlockNumber->SetText(CountOf(placed, total));
    Tween::Scale(txtFurnitureUnlockNumber->Owner(), pulseScale, countPulses);
    Tween::Scale(txtFurnitureUnlockNumber->Owner(), 1, countPulses).Delay(countPulses);
}

// Reached both from the button and from ShowProgressBar's timer. The flag lets the first call
// through and drops repeats until the slide-out has ended. A gift is granted only then, so that
// its panel does not open over the bar.
void DecoController::HideProgressBar() {
    if (std::exchange(isHideProgressBar, true)) return;
    barHide.Stop();
    LobbyState::ShowAllMainMenuUI(false);
    aniProgressBar->Play("ProgressBarOff");
    Tween::Call(*this, barSlides, [this] {
        ProgressBar->SetActive(false);
        isHideProgressBar = false;
        GrantDueGift();
        if (isChangingFurniture) ShowChangeFurniture(false);
    });
}

bool DecoController::IsGiftDue() const {
    const InGameDecoRoom& saved = SavedRoom();
    const int placed = saved.NumberFurnitureUnlock(), total = DRD.TotalFurniture();
    // A room with nothing to place earns nothing.
    if (total == 0) return false;
    // Gift 1 is due from its count upwards, so it is still found when more pieces have been placed
    // since. Gift 2 needs the full count.
    return (placed >= DRD.NumberGift1 && !saved.IsRecieveGift1) || (placed == total && !saved.IsRecieveGift2);
}

bool DecoController::GrantGiftLeftOver() {
    // Between a placement and its gift, the bar or the blocker is up.
    const bool isPlacing = IsSelect1 || isHideProgressBar || ProgressBar->IsActive() || activeBlockCanvas;
    if (!dcr || isPlacing || !IsGiftDue()) return false;
    GrantDueGift();
    return true;
}

// Grants at most one gift per call. A gift's flag is set before its panel opens, so a repeated
// call cannot grant it twice, and the count is tested first, so the flag is not set before the
// gift is earned. Closing gift 1 calls this again: if the last piece made both due, gift 2
// follows.
void DecoController::GrantDueGift() {
    InGameDecoRoom& saved = SavedRoom();
    const int placed = saved.NumberFurnitureUnlock();
    if (placed >= DRD.NumberGift1 && !std::exchange(saved.IsRecieveGift1, true)) {
        GrantGift(DRD.Gift1, Guard([this] { GrantDueGift(); }));
    } else if (placed == DRD.TotalFurniture() && !std::exchange(saved.IsRecieveGift2, true)) {
        GrantGift(DRD.Gift2, Guard([this] { OnFinishReceiveFinalGift(); }));
    }
}

void DecoController::GrantGift(const std::vector<KeyValuePair>& gift, Callback onClose) const {
    // The configuration's gifts were found grantable when it was read.
    RewardPanel::Spawn(rewardPanelPrefab, GiftPack(gift), {.onClose = std::move(onClose)});
}

// Starts the closing sequence: the "start" animation, AnimationState_Complete, the refurnishing of
// the room, ShowCompleteRoomBlinkEffect and DoNewRoom. The block screen spawned here stays until
// DoNewRoom removes it, so each step has to lead to the next.
Task<> DecoController::OnFinishReceiveFinalGift() {
    // The room's sequence keeps the lobby's menus away, until the next room is offered.
    if (isChangingFurniture) LeaveChangeFurniture();
    SpawnBlockScreen();
    co_await RealSeconds(giftSettles);
    // The controller may be gone after the wait, so no member is touched before this test.
    if (!IsAlive()) co_return;
    PlaySfx(sfxCompleteRoom1);
    sgCompleteRoom->Owner().Parent()->SetActive(true);
    // Added before the animation starts, and removed in AnimationState_Complete, so that a later
    // run does not find an old listener still in place.
    sgCompleteRoom->onComplete.Add(*this, [this](const std::string&) { AnimationState_Complete(); });
    sgCompleteRoom->SetAnimation("start", false);
    dcr->PrepareCompleteRoomAnimation();
    LobbyState::HideAllMainMenuUI(false);
}

void DecoController::AnimationState_Complete() {
    sgCompleteRoom->onComplete.Remove(*this);
    sgCompleteRoom->Owner().Parent()->SetActive(false);
    dcr->DoCompleteRoomAnimation();
}

void DecoController::ShowCompleteRoomBlinkEffect() {
    PlaySfx(sfxCompleteRoom2);
    CompleteRoomBlinkEffect->SetActive(true);
    Tween::Call(*this, roomGlitters, [this] {
        CompleteRoomBlinkEffect->SetActive(false);
        DoNewRoom();
    });
}

// Tries the next room of this house, then the next house. The menus come back here only when there
// is neither, since otherwise a panel for the new place opens.
void DecoController::DoNewRoom() {
    DespawnBlockScreen();
    if (HasRoom(CurrentSelectedHouse, CurrentSelectedRoom + 1)) {
        OfferRoom(CurrentSelectedHouse, CurrentSelectedRoom + 1, false);
    } else if (GetHouseDataDefault(CurrentSelectedHouse + 1)) {
        NewApartment.Instantiate().ShowNewApartment(CurrentSelectedHouse + 1);
    } else {
        LobbyState::ShowAllMainMenuUI(false);
    }
}

void DecoController::ShowNew1stRoom(int house) {
    if (HasRoom(house, 0)) {
        OfferRoom(house, 0, true);
    } else {
        LobbyState::ShowAllMainMenuUI(false);
    }
}

// Uses the house and the room without a null test, so both must exist: DoNewRoom and
// ShowNew1stRoom ask HasRoom first.
void DecoController::OfferRoom(int house, int room, bool isNewHouse) {
    NewRoomPanel.Instantiate().SetUpData(GetHouseDataDefault(house)->GetDecoRoomData(room)->RoomID,
                                         isNewHouse);
}

}  // namespace lumen
