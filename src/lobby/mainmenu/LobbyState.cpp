/*
 * Moves the lobby's menu groups in and out and answers its buttons. Showing a group, apart from
 * the top menu, passes through ShowGroup, which refuses while the decoration screen is up, whereas
 * hiding one plays its state directly. The static methods reach the lobby through Find and move
 * several groups for a caller that holds no lobby. Buttons open panels by changing the state of
 * one of two sub state machines, hand over to the decoration controllers, or start a timed
 * sequence.
 */
#include "lobby/mainmenu/LobbyState.h"

#include "decoration/DecoController.h"
#include "decoration/NotepadPanel.h"
#include "decoration/SelectHouseController.h"
#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/scenes/LoadSceneController.h"
#include "lobby/hearts/HeartTicker.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/NewHotelPanel.h"
#include "lobby/upgrades/UpgradeComplete.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/quests/QuestPanel.h"
#include "services/assets/DownloadAssetPanel.h"

namespace lumen {
namespace {

/// The decoration screen lays its own buttons over the room, where the lobby's groups stand: while it is up,
/// only the top menu may show.
bool IsDecorating() {
    // TryInstance may give null, and without a controller nothing is being decorated.
    const DecoController* decoration = DecoController::TryInstance();
    return decoration && decoration->isChangingFurniture;
}

/// Plays a group's state of showing, unless the decoration screen is up; says whether it did.
bool ShowGroup(Animator& group, const std::string& state) {
    // The result lets a caller tie further work to a real showing, as ShowBottomRight does with
    // its message.
    if (IsDecorating()) return false;
    group.Play(state);
    return true;
}

}  // namespace

void LobbyState::Describe(Description& d) {
    State::Describe(d);
    d.Field("blockLobby", &LobbyState::blockLobby);
    d.Field("switchWorldBtn", &LobbyState::switchWorldBtn);
    d.Field("heartTicker", &LobbyState::heartTicker);
    d.Field("upgradeCompleteController", &LobbyState::upgradeCompleteController);
    d.Field("levelText", &LobbyState::levelText);
    d.Field("playBtn", &LobbyState::playBtn);
    d.Field("playIcons", &LobbyState::playIcons);
    d.Field("musicClip", &LobbyState::musicClip);
    d.Field("subStateMachine", &LobbyState::subStateMachine);
    d.Field("dailyRewardPanel", &LobbyState::dailyRewardPanel);
    d.Field("dailyMissionPanel", &LobbyState::dailyMissionPanel);
    d.Field("starterPackController", &LobbyState::starterPackController);
    d.Field("weekendSalePackController", &LobbyState::weekendSalePackController);
    d.Field("dailySalePackController", &LobbyState::dailySalePackController);
    d.Field("fog", &LobbyState::fog);
    d.Field("raycastBlocker", &LobbyState::raycastBlocker);
    d.Field("sub2StateMachine", &LobbyState::sub2StateMachine);
    d.Field("downloadPanel", &LobbyState::downloadPanel);
    d.Field("rewardPanel", &LobbyState::rewardPanel);
    d.Field("newHotelPanel", &LobbyState::newHotelPanel);
    d.Field("ratePanels", &LobbyState::ratePanels);
    d.Field("firstDecorTut", &LobbyState::firstDecorTut);
    d.Field("signInPanel", &LobbyState::signInPanel);
    d.Field("secondDecorTut", &LobbyState::secondDecorTut);
    d.Field("upgradeTut", &LobbyState::upgradeTut);
    d.Field("relaxCornerTut", &LobbyState::relaxCornerTut);
    d.Field("dailyMissionTut", &LobbyState::dailyMissionTut);
    d.Field("menuLevel1Tut", &LobbyState::menuLevel1Tut);
    d.Field("switchWorldTut", &LobbyState::switchWorldTut);
    d.Field("AniTopLeft", &LobbyState::AniTopLeft);
    d.Field("AniLeft", &LobbyState::AniLeft);
    d.Field("AniRight", &LobbyState::AniRight);
    d.Field("AniButtonRight", &LobbyState::AniButtonRight);
    d.Field("AniBotLeft", &LobbyState::AniBotLeft);
    d.Field("AniBotRight", &LobbyState::AniBotRight);
    d.Field("AniTopRight", &LobbyState::AniTopRight);
    d.Field("AniCenter", &LobbyState::AniCenter);
    // The names are plain strings, so renaming a method leaves the name it is registered under
    // unchanged.
    d.Handler("OnClickPlay", &LobbyState::OnClickPlay);
    d.Handler("OnClickShop", &LobbyState::OnClickShop);
    d.Handler("OnClickSetting", &LobbyState::OnClickSetting);
    d.Handler("OnClickNotepad", &LobbyState::OnClickNotepad);
    d.Handler("OnClickSelectHouse", &LobbyState::OnClickSelectHouse);
    d.Handler("OnClickDecoration", &LobbyState::OnClickDecoration);
    d.Handler("OnClickBuyEnergy", &LobbyState::OnClickBuyEnergy);
    d.Handler("OnClickRelaxConner", &LobbyState::OnClickRelaxConner);
    d.Handler("ShowQuestMissstion", &LobbyState::ShowQuestMissstion);
    d.Handler("OnClickChangeWorld", &LobbyState::OnClickChangeWorld);
    d.Handler("CheckAndSpawnWorldTutorial", &LobbyState::CheckAndSpawnWorldTutorial);
}

LobbyState* LobbyState::Find() {
    return FindFirst<LobbyState>();
}

void LobbyState::OnStart() {
    // Taps are held off from the start, and the lobby then waits for word that loading is
    // complete.
    blockLobby->SetActive(true);
    // While the latest level is in hotel 1 there is no second hotel to switch to, so the button
    // stays hidden.
    switchWorldBtn->SetActive(LevelDataController::Instance().LatestKey().chapter > 1);
    Subscribe(this, KyxMessageType::OnLoadingCompleted);
}

void LobbyState::OnEnable() {
    const LevelDataController& levels = LevelDataController::Instance();
    // The chosen level goes before the latest one. With neither, the label and the play button
    // keep what they show.
    if (const LevelData* level = levels.currentLevel ? levels.currentLevel : levels.GetLastestLevel()) {
        ShowLevel(*level);
    }
}

void LobbyState::ShowLevel(const LevelData& level) const {
    levelText->SetText(level.id);
    // The difficulty is the index, so the list needs an icon for every value in use, and at throws
    // on one beyond its end.
    playBtn->sprite = playIcons.at(level.difficulty);
}

// Menu groups

void LobbyState::ShowTopMenu() const {
    // Played directly and not through ShowGroup, because this group may show over the decoration
    // screen.
    AniTopLeft->Play("TopLeftOn");
}

void LobbyState::HideTopMenu() const {
    AniTopLeft->Play("TopLeftOff");
}

void LobbyState::ShowLeft() const {
    ShowGroup(*AniLeft, "LeftOn");
}

void LobbyState::HideLeft() const {
    // Hiding asks nothing about the decoration screen, here and in the other single Hide methods.
    AniLeft->Play("LeftOff");
}

void LobbyState::ShowRight() const {
    ShowGroup(*AniRight, "RightOn");
}

void LobbyState::HideRight() const {
    AniRight->Play("RightOff");
}

void LobbyState::ShowButtonRight() const {
    ShowGroup(*AniButtonRight, "BtnRightIn");
}

void LobbyState::HideButtonRight() const {
    AniButtonRight->Play("BtnRightOut");
}

void LobbyState::ShowBottomLeft() const {
    ShowGroup(*AniBotLeft, "BottomLeftOn");
}

void LobbyState::HideBottomLeft() const {
    AniBotLeft->Play("BottomLeftOff");
}

void LobbyState::ShowBottomRight() const {
    // Sent only when the group was really shown, so listeners are not told of a showing that
    // ShowGroup refused.
    if (ShowGroup(*AniBotRight, "BottomRightOn")) Send(KyxMessageType::OnShowBottomRight);
}

void LobbyState::HideBottomRight() const {
    AniBotRight->Play("BottomRightOff");
    // Sent on every call, even when the group was already hidden, so a listener must bear repeats.
    Send(KyxMessageType::OnHideBottomRight);
}

void LobbyState::ShowTopRight() const {
    // Uses the same state names as the top left group, but on its own animator.
    ShowGroup(*AniTopRight, "TopLeftOn");
}

void LobbyState::HideTopRight() const {
    AniTopRight->Play("TopLeftOff");
}

void LobbyState::ShowCenter() const {
    ShowGroup(*AniCenter, "BottomCenterOn");
}

void LobbyState::HideCenter() const {
    AniCenter->Play("BottomCenterOff");
}

void LobbyState::ShowAllMainMenuUI(bool ignoreTopMenu) {
    const LobbyState* lobby = Find();
    if (!lobby) return;
    // With ignoreTopMenu set, the top menu is left as it is, neither shown nor hidden.
    if (!ignoreTopMenu) lobby->ShowTopMenu();
    // No test for decorating is needed before these calls, since each one makes it in ShowGroup.
    lobby->ShowLeft();
    lobby->ShowRight();
    lobby->ShowButtonRight();
    lobby->ShowBottomLeft();
    lobby->ShowBottomRight();
    lobby->ShowTopRight();
    lobby->ShowCenter();
}

void LobbyState::HideAllMainMenuUI(bool ignoreTopMenu) {
    const LobbyState* lobby = Find();
    // The test stands here because the single Hide methods lack it. While decorating, even the top
    // menu is left alone.
    if (!lobby || IsDecorating()) return;
    if (!ignoreTopMenu) lobby->HideTopMenu();
    lobby->HideLeft();
    lobby->HideRight();
    lobby->HideButtonRight();
    lobby->HideBottomRight();
    lobby->HideBottomLeft();
    lobby->HideTopRight();
    lobby->HideCenter();
}

void LobbyState::ShowSideMenus() {
    const LobbyState* lobby = Find();
    if (!lobby) return;
    lobby->ShowLeft();
    lobby->ShowRight();
    lobby->ShowCenter();
}

// Unlike HideAllMainMenuUI, this also plays the closing states while the decoration screen is up.
void LobbyState::HideSideMenus() {
    const LobbyState* lobby = Find();
    if (!lobby) return;
    lobby->HideLeft();
    lobby->HideRight();
    lobby->HideCenter();
}

// Buttons

void LobbyState::OnClickPlay() {
    // Asked first, so a refused tap neither starts the asset step nor offers the level.
    if (!playTaps.Admits()) return;
    // Without a current level the tap does nothing. Otherwise OfferLevel is handed on as the step
    // to follow the assets, and it is dropped if the lobby has gone by then.
    if (LevelDataController::Instance().currentLevel)
        HandleLoadAssetAsync(downloadPanel, Then(&LobbyState::OfferLevel));
}

void LobbyState::OfferLevel() {
    // This one is free, and needs no panel.
    constexpr LevelKey levelWithoutPanel{1, 3};
    const LevelDataController& levels = LevelDataController::Instance();
    // Looks at the latest level, not the current one: while 1-3 is the latest, play leads straight
    // to loading after a quarter of a second. In other cases the panel that fits the current level
    // opens.
    if (levels.LatestKey() == levelWithoutPanel) {
        StartRoutine(DelayLoadHotel());
    } else {
        subStateMachine->ChangeState(PanelBeforeLevel(levels.CurrentLevel()));
    }
}

Routine LobbyState::DelayLoadHotel() {
    co_await Seconds(0.25);
    LoadCurrentLevel();
}

void LobbyState::OnClickShop() const {
    // Passing false sends the top menu away too, which the settings button leaves in place.
    HideAllMainMenuUI(false);
    // The shop lives in the second machine, so opening it does not change the state of the one
    // that holds settings and refill.
    sub2StateMachine->ChangeState(LobbyPanel::shop);
    Send(KyxMessageType::OnOpenShop);
}

void LobbyState::OnClickSetting() const {
    HideSideMenus();
    subStateMachine->ChangeState(LobbyPanel::settings);
}

void LobbyState::OnClickNotepad() const {
    // A true result means that a gift left over took this tap, so the notepad stays closed. The
    // next two buttons give way in the same manner.
    if (DecoController::Instance().GrantGiftLeftOver()) return;
    DecoController::Instance().NotepadPanel->ShowPanel();
    HideCenter();
}

void LobbyState::OnClickSelectHouse() const {
    if (DecoController::Instance().GrantGiftLeftOver()) return;
    SelectHouseController::Find().OnShowCurrentHouse();
}

void LobbyState::OnClickDecoration() const {
    if (DecoController::Instance().GrantGiftLeftOver()) return;
    DecoController::Instance().ShowChangeFurniture(false);
}

void LobbyState::OnClickBuyEnergy() const {
    // When no refill is possible the tap is ignored, and the present panel state stays.
    if (Hearts::CanRefill()) subStateMachine->ChangeState(LobbyPanel::refill);
}

Task<> LobbyState::OnClickChangeWorld() {
    constexpr double fogCloses = 0.9, screenSettles = 0.1, fogClears = 1;
    const Ref<LoadSceneController> cover = fog.Instantiate();
    cover->FadeIn();
    // Lives as long as the fog, so that taps are held off through the whole change, about 2
    // seconds.
    const Ref<Object> blocker = raycastBlocker.Instantiate();
    co_await RealSeconds(fogCloses);
    // Each wait can outlast the lobby, so IsAlive is asked again after every one before going on.
    if (!IsAlive()) co_return;
    // Done only after the fog has had 0.9 seconds to close, so that the swap of screens happens
    // behind it.
    ChangeState("SelectHotelState");
    co_await RealSeconds(screenSettles);
    if (!IsAlive()) co_return;
    // The new screen gets 0.1 seconds to settle before the fog begins to clear.
    cover->FadeOut();
    co_await RealSeconds(fogClears);
    if (!IsAlive()) co_return;
    // Fog and blocker go together, once the second given to clearing has passed. Removing the
    // blocker earlier would let taps through a screen still half covered.
    cover->Owner().Destroy();
    blocker->Destroy();
}

}  // namespace lumen
