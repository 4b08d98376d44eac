/*
 * Forwards taps on a tutorial's overlay to the handlers of the real controls, so that a tap there
 * runs the same code as one on the control itself. Targets are mostly looked up at the moment of
 * the tap and not kept, and a missing one is passed over. The furniture proxies reach their slot
 * through the current decoration controller and its room. Two lobby buttons are different: they
 * load a level's scene directly, without going through a lobby screen.
 */
#include "lobby/tutorials/TutorialProxies.h"

#include "decoration/DecoController.h"
#include "decoration/DecoRoomController.h"
#include "decoration/ItemDecoController.h"
#include "decoration/NotepadPanel.h"
#include "decoration/NotepadRows.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/boosts/BoostScript.h"
#include "level/screens/SecondChanceState.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/mainmenu/PlayPanelState.h"
#include "lobby/upgrades/UpgradePanelState.h"

namespace lumen {
namespace {

// A fixed scene name, so the button that uses it does not depend on which level is current.
constexpr const char* stagedFirstLevel = "Hotel_1_1";
// Counts in real time, while playDelay counts in game time and so stands still when the game is
// stopped.
constexpr double switchZoneDelay = 0.25;
constexpr double playDelay = 0.25;
/// Between two play taps of the boost tutorial, and after it starts, in seconds of game time.
constexpr double boostPlayGap = 1;

// Keeps the two direct play buttons on the same loading flags.
void LoadLevel(const std::string& sceneName) {
    SceneController::Instance().LoadScene(sceneName, false, true, true, false);
}

// Gives null without a controller, and without a room in it, so callers must test the result. It
// is asked anew on each tap, and so follows the room the controller holds at that time.
ItemDecoController* SlotOf(const std::string& furnitureId) {
    const DecoController* deco = DecoController::TryInstance();
    return deco && deco->dcr ? deco->dcr->GetItemDecoControllerByID(furnitureId) : nullptr;
}

}  // namespace

void LobbyTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClickPlayBtn", &LobbyTutorial::OnClickPlayBtn);
    d.Handler("OnClickNotepadBtn", &LobbyTutorial::OnClickNotepadBtn);
    d.Handler("OnClickSwitchZone", &LobbyTutorial::OnClickSwitchZone);
    d.Handler("OnClickRelaxConnerBtn", &LobbyTutorial::OnClickRelaxConnerBtn);
    d.Handler("OnClickDailyMissionBtn", &LobbyTutorial::OnClickDailyMissionBtn);
    d.Handler("OnClickPlayBtn1", &LobbyTutorial::OnClickPlayBtn1);
    d.Handler("OnClickPlayBtn2", &LobbyTutorial::OnClickPlayBtn2);
}

void LobbyTutorial::OnClickPlayBtn() const {
    if (LobbyState* lobby = FindFirst<LobbyState>()) lobby->OnClickPlay();
}

void LobbyTutorial::OnClickNotepadBtn() const {
    if (const LobbyState* lobby = FindFirst<LobbyState>()) lobby->OnClickNotepad();
}

Task<> LobbyTutorial::OnClickSwitchZone() {
    co_await RealSeconds(switchZoneDelay);
    // Looked up after the wait, so a lobby that went away meanwhile is not called. Nothing of this
    // component is used past the wait either, so it needs no check that it is still alive.
    if (LobbyState* lobby = FindFirst<LobbyState>()) lobby->OnClickChangeWorld();
}

void LobbyTutorial::OnClickRelaxConnerBtn() const {
    if (const LobbyState* lobby = FindFirst<LobbyState>()) lobby->OnClickRelaxConner();
}

void LobbyTutorial::OnClickDailyMissionBtn() const {
    if (const LobbyState* lobby = FindFirst<LobbyState>()) lobby->ShowQuestMissstion();
}

void LobbyTutorial::OnClickPlayBtn1() const {
    LoadLevel(stagedFirstLevel);
}

Routine LobbyTutorial::OnClickPlayBtn2() {
    co_await Seconds(playDelay);
    // The current level is read after the delay, so the scene is that of the level current when
    // loading starts.
    LevelDataController& levels = LevelDataController::Instance();
    LoadLevel(HotelDataController::Instance().SceneOf(levels.CurrentLevel()));
}

void PlayPanelTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClickPlayBtn", &PlayPanelTutorial::OnClickPlayBtn);
    d.Handler("OnClickUpgrade", &PlayPanelTutorial::OnClickUpgrade);
}

void PlayPanelTutorial::OnClickPlayBtn() const {
    if (PlayPanelState* panel = FindFirst<PlayPanelState>()) panel->OnClickPlay();
}

void PlayPanelTutorial::OnClickUpgrade() const {
    if (const PlayPanelState* panel = FindFirst<PlayPanelState>()) panel->OnClickUpgrade();
}

void UpgradePanelTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClickUpgradeBtn", &UpgradePanelTutorial::OnClickUpgradeBtn);
    d.Handler("OnClickCloseBtn", &UpgradePanelTutorial::OnClickCloseBtn);
}

void UpgradePanelTutorial::OnClickUpgradeBtn() const {
    if (UpgradePanelState* panel = FindFirst<UpgradePanelState>()) panel->OnClickUpgrade();
}

void UpgradePanelTutorial::OnClickCloseBtn() const {
    // Closing is a routine, and it is started on the panel and not on this overlay, so it does not
    // hang on the tutorial's own lifetime.
    if (UpgradePanelState* panel = FindFirst<UpgradePanelState>()) panel->StartRoutine(panel->OnClickClose());
}

void BoosterTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("booster", &BoosterTutorial::booster);
    d.Field("timeStamp", &BoosterTutorial::timeStamp);
    d.Handler("OnClickBooster", &BoosterTutorial::OnClickBooster);
    d.Handler("OnClickPlay", &BoosterTutorial::OnClickPlay);
}

void BoosterTutorial::OnClickBooster() const {
    // The toggle may be unset, and then the tap does nothing.
    if (booster) booster->OnClick();
}

void BoosterTutorial::OnClickPlay() {
    // Keeps a quick double tap from pressing play twice: after a tap taken at 10.0, one at 10.6 is
    // dropped and one at 11.2 is taken. A dropped tap does not move the stamp, so tapping on does
    // not lengthen the wait.
    if (GameTime() - timeStamp < boostPlayGap) return;
    timeStamp = GameTime();
    if (PlayPanelState* panel = FindFirst<PlayPanelState>()) panel->OnClickPlay();
}

void SecondChanceTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClickSecondChance", &SecondChanceTutorial::OnClickSecondChance);
}

void SecondChanceTutorial::OnClickSecondChance() const {
    if (SecondChanceState* screen = FindFirst<SecondChanceState>()) screen->OnClickBuy();
}

void DecorationTaskTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClick", &DecorationTaskTutorial::OnClick);
}

void DecorationTaskTutorial::OnClick() const {
    const DecoController* deco = DecoController::TryInstance();
    // The controller, its notepad and the row may each be missing; the tests run in that order, so
    // none is used before it is known to be there.
    ItemTaskController* row =
        deco && deco->NotepadPanel ? deco->NotepadPanel->GetItemTaskControllerTutorial() : nullptr;
    if (row) row->OnSpendStar();
}

void FurnitureConfirmTutorial::Describe(Description& d) {
    Component::Describe(d);
    d.Field("furnitureId", &FurnitureConfirmTutorial::furnitureId);
    d.Handler("OnClick", &FurnitureConfirmTutorial::OnClick);
}

void FurnitureConfirmTutorial::OnClick() const {
    if (ItemDecoController* slot = SlotOf(furnitureId)) slot->OnBtnConfirmClick();
}

void FurnitureSkinTutorial::Describe(Description& d) {
    // The base call also registers the furniture id and the plain OnClick, so picking a skin and
    // confirming it work on the same slot.
    FurnitureConfirmTutorial::Describe(d);
    d.Handler("OnClickChangeSkin0", &FurnitureSkinTutorial::OnClickChangeSkin0);
    d.Handler("OnClickChangeSkin1", &FurnitureSkinTutorial::OnClickChangeSkin1);
    d.Handler("OnClickChangeSkin2", &FurnitureSkinTutorial::OnClickChangeSkin2);
    d.Handler("OnClickConfirm", &FurnitureSkinTutorial::OnClickConfirm);
}

void FurnitureSkinTutorial::ChangeSkin(int index) const {
    // Passes on the choice only. Confirming is a separate tap, which goes through the inherited
    // OnClick.
    if (ItemDecoController* slot = SlotOf(furnitureId)) slot->OnPSIItemCLick(index);
}

}  // namespace lumen
