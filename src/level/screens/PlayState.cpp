/*
 * Keeps the clock, the counters and the objective's bar in step with the level, and carries out
 * the two item buttons. Refresh reads the game about once a second of game time and sets
 * targetMaskWidth, and OnUpdate moves the mask towards that width frame by frame. OnStart has to
 * record the full width before the first Refresh, since the target is worked out as a share of it.
 * The item handlers act directly on the stations and guests in the scene, and the second chance
 * screen calls them too.
 */
#include "level/screens/PlayState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "level/stations/RestRoom.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double refreshInterval = 1;
/// Pixels a frame.
constexpr float barSpeed = 5;

constexpr Vec3 hatOffset{0, 1, -1};
constexpr Vec3 candyOffset{0, 1.25f, -1};
/// A guest who has waited no longer than this needs no candy.
constexpr float shortestWait = 0.1f;
constexpr float propLifetime = 0.55f;
constexpr float propRiseTime = 0.75f;
constexpr float propEndAlpha = 0.75f;

bool IsHeld(BoostType item) {
    return DataController::Instance().GetCollectibleQuantity(item) >= 1;
}

}  // namespace

void PlayState::Describe(Description& d) {
    State::Describe(d);
    d.Field("mask", &PlayState::mask);
    d.Field("progress", &PlayState::progress);
    d.Field("progressFull", &PlayState::progressFull);
    d.Field("handSlots", &PlayState::handSlots);
    d.Field("candyProp", &PlayState::candyProp);
    d.Field("hatProp", &PlayState::hatProp);
    d.Field("objectiveIcon", &PlayState::targetIcon);
    d.Field("clockHand", &PlayState::clockHand);
    d.Field("clockForeground", &PlayState::clockForeground);
    d.Field("timeCountDown", &PlayState::timeCountDown);
    d.Field("customerCountDown", &PlayState::customerCountDown);
    d.Field("objectiveProgress", &PlayState::objectiveProgress);
    d.Field("objective", &PlayState::objective);
    d.Field("objtiveCompletedClip", &PlayState::objtiveCompletedClip);
    d.Field("useItemClip", &PlayState::useItemClip);
    d.Handler("OnClickPause", &PlayState::OnClickPause);
    d.Handler("OnClickMagicBtn", &PlayState::OnClickMagicBtn);
    d.Handler("OnClickCandyBtn", &PlayState::OnClickCandyBtn);
}

void PlayState::OnEnable() {
    objective->SetText(fmt::format("/{}", LevelDataController::Instance().CurrentLevel().objective));
    progress->SetActive(true);
    progressFull->SetActive(false);
    // The first enable finds false and starts the loop; later ones find true, so coming back to
    // this screen does not start the loop again.
    if (!std::exchange(isPlaying, true)) GameController::Instance().StartGameLoop();
    handSlots->SetActive(true);
}

void PlayState::OnDisable() {
    if (handSlots) handSlots->SetActive(false);
}

void PlayState::OnStart() {
    // Takes the width as laid out for the full bar, and leaves the mask at 1 so that the bar grows
    // from almost nothing.
    originMaskWidth = std::exchange(mask->size.x, 1);
    Refresh();
}

void PlayState::OnUpdate() {
    if (GameTime() - timeStamp > refreshInterval) Refresh();
    // A width of 98 with a target of 100 lands on 100, not 103. If the target falls below the
    // present width, the bar drops to it at once.
    mask->size.x = std::min(mask->size.x + barSpeed, targetMaskWidth);
}

std::string PlayState::ClockText(float seconds) {
    seconds = std::max(0.0f, seconds);
    return fmt::format("{}:{:02}", Utils::GetMinutes(seconds), Utils::GetSeconds(seconds));
}

void PlayState::Refresh() {
    timeStamp = GameTime();
    const GameController& game = GameController::Instance();
    const int gain = game.GetObjectiveGain();
    const int target = LevelDataController::Instance().CurrentLevel().objective;

    timeCountDown->SetText(ClockText(game.RemainTime()));
    // Counts the guests who have yet to appear, not those who have yet to be served.
    customerCountDown->SetText(game.TotalCustomers() - CustomerFactory::Instance().totalSpawnedCustomer);
    objectiveProgress->SetText(gain);
    // With a full width of 200, a gain of 15 out of 60 gives 50. An objective of 0 is divided by
    // as 1.
    targetMaskWidth = originMaskWidth * static_cast<float>(gain) / static_cast<float>(std::max(1, target));
    // With 45 of 180 seconds left this is 0.75, which fills three quarters of the face and puts
    // the hand at -270 degrees.
    const float elapsed = 1 - game.RemainTime() / static_cast<float>(std::max(1, game.TotalTime()));
    clockForeground->fillAmount = elapsed;
    clockHand->rotation = -360 * elapsed;

    // The active state of progressFull also records that the clip has been played, so later
    // refreshes pass by. OnEnable hides it again, and the first refresh after that makes the
    // switch anew.
    if (gain >= target && !progressFull->IsActive()) {
        PlaySfx(objtiveCompletedClip);
        progressFull->SetActive(true);
        progress->SetActive(false);
    }
}

void PlayState::OnClickPause() const {
    ChangeState("PauseState");
}

void PlayState::OnClickMagicBtn() const {
    if (!IsHeld(BoostType::Magic)) return;
    const auto finish = [this](MachineBase& station) {
        station.CompleteWork();
        SpawnItemProp(hatProp, station.Owner().WorldPosition() + hatOffset);
    };
    // Rest rooms get a pass of their own because only dirty ones are to be finished. The ids of
    // all of them are noted, clean or not, so that the second pass leaves them alone: a clean room
    // with id 4 is listed here and skipped there.
    std::vector<int> roomIds;
    for (RestRoom* room : FindAll<RestRoom>()) {
        roomIds.push_back(room->id);
        if (room->state == RoomState::Dirt) finish(*room);
    }
    for (MachineBase* station : FindAll<MachineBase>()) {
        if (!Contains(roomIds, station->id)) finish(*station);
    }
    PlaySfx(useItemClip);
}

void PlayState::OnClickCandyBtn() const {
    if (!IsHeld(BoostType::Candy)) return;
    for (CustomerController* guest : FindAll<CustomerController>()) {
        if (guest->timeEslapse <= shortestWait) continue;
        guest->timeEslapse = 0;
        Cheer(*guest);
    }
    // Guests in a rest room are reached through the room. Its timer starts again even when nobody
    // is inside, and only a present guest is cheered.
    for (RestRoom* room : FindAll<RestRoom>()) {
        room->timeEslapse = 0;
        if (room->currentCustomer) Cheer(*room->currentCustomer);
    }
    PlaySfx(useItemClip);
}

void PlayState::Cheer(CustomerController& guest) const {
    guest.isLike = true;
    guest.PlayAnimation("Idle", false);
    SpawnItemProp(candyProp, guest.Owner().WorldPosition() + candyOffset);
}

void PlayState::SpawnItemProp(const Template<>& prop, Vec3 position) {
    Object& copy = prop.InstantiateAt(position);
    copy.scale = Vec2(0);
    // The copy goes after 0.55 seconds, before its 0.75 second tweens end. OutQuad is quick at
    // first, so by then it has covered about 93% of the rise and of the growth from 0 to 1.
    copy.DestroyAfter(propLifetime);
    Tween::MoveInWorld(copy, position + Vec3(0, 1, 0), propRiseTime).Curve(Ease::OutQuad);
    Tween::Scale(copy, 1, propRiseTime).Curve(Ease::OutQuad);
    Tween::Fade(copy, propEndAlpha, propRiseTime).Curve(Ease::OutQuad);
}

}  // namespace lumen
