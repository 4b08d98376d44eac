/*
 * Fills the panel from the current level each time it is enabled, and turns its buttons into moves
 * to another lobby panel or into the level. Play goes through HandleLoadAssetAsync first and then
 * runs SetOff, which takes a heart, plays the closing animation and loads the level. SetOff,
 * OnClickUpgrade and OnClickClose share isLeaving: once it is set they do nothing more, until
 * OnEnable clears it.
 */
#include "lobby/mainmenu/PlayPanelState.h"

#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "foundation/Foundation.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "services/assets/DownloadAssetPanel.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double closeSeconds = 0.25;
constexpr double infoStaysAtLeast = 0.5;

}  // namespace

void PlayPanelState::Describe(Description& d) {
    PanelState::Describe(d);
    d.Field("objectiveText", &PlayPanelState::objectiveText);
    d.Field("objectiveCaption", &PlayPanelState::objectiveCaption);
    d.Field("objectiveHelp", &PlayPanelState::objectiveHelp);
    d.Field("levelText", &PlayPanelState::levelText);
    d.Field("difficultyText", &PlayPanelState::difficultyText);
    d.Field("objectiveIcon", &PlayPanelState::objectiveIcon);
    d.Field("difficultyIcon", &PlayPanelState::difficultyIcon);
    d.Field("layer0", &PlayPanelState::layer0);
    d.Field("objectiveSprites", &PlayPanelState::objectiveSprites);
    d.Field("objectiveCaptions", &PlayPanelState::objectiveCaptions);
    d.Field("objectiveHelps", &PlayPanelState::objectiveHelps);
    d.Field("layer0Sprites", &PlayPanelState::layer0Sprites);
    d.Field("difficultySprites", &PlayPanelState::difficultySprites);
    d.Field("conditions", &PlayPanelState::conditions);
    d.Field("conditionHelps", &PlayPanelState::conditionHelps);
    d.Field("objectiveInfo", &PlayPanelState::objectiveInfo);
    d.Field("boostInfo", &PlayPanelState::boostInfo);
    d.Field("downloadPanel", &PlayPanelState::downloadPanel);
    d.Field("startClip", &PlayPanelState::startClip);
    d.Handler("OnClickObjectiveInfo", &PlayPanelState::OnClickObjectiveInfo);
    d.Handler("OnClickBoostInfo", &PlayPanelState::OnClickBoostInfo);
    d.Handler("OnClickPlay", &PlayPanelState::OnClickPlay);
    d.Handler("OnClickUpgrade", &PlayPanelState::OnClickUpgrade);
    d.Handler("OnClickClose", &PlayPanelState::OnClickClose);
    d.Shows({"level", "difficulty_0", "difficulty_1", "difficulty_2"});
}

void PlayPanelState::OnEnable() {
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    layer0->sprite = layer0Sprites.at(level.difficulty);
    difficultyIcon->sprite = difficultySprites.at(level.difficulty);
    // The parent is switched rather than the text, so that whatever else hangs under it disappears
    // too at difficulty 0.
    difficultyText->Owner().Parent()->SetActive(level.difficulty > 0);
    difficultyText->SetText(Localize(fmt::format("difficulty_{}", level.difficulty), "Normal"));
    levelText->SetText(fmt::format("{} {}", Localize("level"), level.id));

    objectiveIcon->sprite = objectiveSprites.at(level.objectiveId);
    objectiveCaption->SetKey(objectiveCaptions.at(level.objectiveId).name);
    objectiveHelp->SetKey(objectiveHelps.at(level.objectiveId).name);
    objectiveText->SetText(level.objective);
    // A level lists its conditions by index: with {0, 2}, entries 0 and 2 are switched on and
    // entry 1 off. Each entry is set either way, because the panel may still show the conditions
    // of the level before. There must be at least as many conditionHelps as conditions, or at()
    // throws.
    for (int i = 0; i < std::ssize(conditions); ++i) {
        const bool applies = std::ranges::count(level.conditions, i) > 0;
        conditions[i]->SetActive(applies);
        conditionHelps.at(i)->SetActive(applies);
    }

    // Without this, a panel that is enabled again after leaving would ignore its buttons.
    isLeaving = false;
    HideInfos();
    PanelState::OnEnable();
}

void PlayPanelState::OnUpdate() {
    // A press closes the open information, but not during its first half second, so the press that
    // opened it cannot close it at once. If it opened at game time 10.0, presses count after 10.5.
    if (Use<Input>().WasPointerPressed() && GameTime() > timeStamp + infoStaysAtLeast) HideInfos();
}

// Hiding both popups first keeps at most one of them open. The time stamp starts the half second
// that OnUpdate waits for.
void PlayPanelState::ShowInfo(Object& info) {
    HideInfos();
    info.SetActive(true);
    info.Get<Animator>().Play("Appear");
    timeStamp = GameTime();
}

void PlayPanelState::HideInfos() const {
    objectiveInfo->SetActive(false);
    boostInfo->SetActive(false);
}

// SetOff starts only from the callback, so no heart is taken before HandleLoadAssetAsync calls
// back.
void PlayPanelState::OnClickPlay() {
    // The refill panel leads here too, and nobody has looked for the hotel on that way.
    HandleLoadAssetAsync(downloadPanel, Guard([this] { StartRoutine(SetOff()); }));
}

Routine PlayPanelState::SetOff() {
    if (isLeaving) co_return;
    // Unlimited hearts skip both the test and the charge. Otherwise 3 hearts become 2, while 0
    // hearts lead to the refill panel with isLeaving still unset, so that the player can try
    // again.
    if (DataController& data = DataController::Instance(); !Hearts::AreUnlimited()) {
        if (data.Heart() <= 0) co_return ChangeState(LobbyPanel::refill);
        data.SetHeart(data.Heart() - 1);
    }
    // Set before the wait, because clicks can still arrive during the closing animation; a second
    // run of SetOff would take another heart.
    isLeaving = true;
    PlaySfx(startClip);
    Owner().Get<Animator>().Play("Disappear");
    co_await Seconds(closeSeconds);
    LoadCurrentLevel();
}

void PlayPanelState::OnClickUpgrade() const {
    if (!isLeaving) ChangeState(LobbyPanel::upgrade);
}

Routine PlayPanelState::OnClickClose() {
    // The exchange tests and sets the flag in one step, so only the first click closes the panel,
    // and none does once a level is starting.
    if (!std::exchange(isLeaving, true)) co_await Close(closeSeconds);
}

}  // namespace lumen
