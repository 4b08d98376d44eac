/*
 * Runs the pause screen and the quit question that can follow it. Opening the pause screen stops
 * time and mutes the effects, so its waits run in real seconds. Each way out passes StartClosing,
 * settles the picked boosts, waits closeTime and only then changes state. Continue and close both
 * end in Resume, which brings time and sound back, while quit hands over to the question with time
 * still stopped.
 */
#include "level/screens/PauseState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/boosts/BoostScript.h"
#include "level/loop/GameController.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double appearDelay = 0.1;
// OnStart puts the sliders at 0 or 1, but they report what lies between as well: 0.7 counts as on,
// and exactly 0.5 as off.
constexpr float switchMidpoint = 0.5f;

}  // namespace

void PauseState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("layer0", &PauseState::layer0);
    d.Field("layer0Sprites", &PauseState::layer0Sprites);
    d.Field("levelText", &PauseState::levelText);
    d.Field("difficultyText", &PauseState::difficultyText);
    d.Field("boosts", &PauseState::boosts);
    d.Field("musicSlider", &PauseState::musicSlider);
    d.Field("sfxSlider", &PauseState::sfxSlider);
    d.Handler("ChangeMusic", &PauseState::ChangeMusic);
    d.Handler("ChangeSfx", &PauseState::ChangeSfx);
    d.Handler("ClickContinue", &PauseState::ClickContinue);
    d.Handler("OnClickClose", &PauseState::OnClickClose);
    d.Handler("ClickQuit", &PauseState::ClickQuit);
    d.Shows({"level", "difficulty_0", "difficulty_1", "difficulty_2"});
}

void PauseState::OnOpen() {
    layer0->sprite = AtLevel(layer0Sprites, Level().difficulty + 1);
    difficultyText->SetText(Localize(fmt::format("difficulty_{}", Level().difficulty), "Normal"));
    levelText->SetText(fmt::format("{} {}", Localize("level"), Level().id));
    PlaySfx(openClip);
    // Stays at 0 until Resume or ClickQuit sets it back to 1, so a new way out of this screen has
    // to do the same.
    AudioController::Instance().SetSfxVolume(0);
    LogAnalytics("level_pause");
    SetTimeScale(0);
    AdsController::Instance().ShowInterstitial(InterstitialKind::Pause);
    StartRoutine(AppearLater());
}

void PauseState::OnStart() {
    musicSlider->SetValue(AudioController::Instance().Music() ? 1 : 0);
    sfxSlider->SetValue(AudioController::Instance().SFX() ? 1 : 0);
}

Routine PauseState::AppearLater() {
    co_await RealSeconds(appearDelay);
    // The player may have clicked a way out during the delay, and "Appear" must not start over a
    // closing screen.
    if (!IsClosing()) Owner().Get<Animator>().Play("Appear");
}

void PauseState::ChangeMusic(float value) const {
    AudioController::Instance().SetMusic(value > switchMidpoint);
}

void PauseState::ChangeSfx(float value) const {
    AudioController::Instance().SetSFX(value > switchMidpoint);
}

void PauseState::LockBoosts() const {
    for (const Ref<BoostScript>& boost : boosts) {
        // The order of the two tests matters: a boost that was not picked is skipped before
        // std::exchange can lock it. For a picked one, exchange returns the old flag, so the first
        // continue gets false and takes one from the stock, and a later continue gets true and
        // charges nothing.
        if (!LevelDataController::Instance().HasBoost(boost->type) || std::exchange(boost->isLocked, true))
            continue;
        DataController::Instance().UseCollectible(boost->type, 1);
        LogAnalytics("booster_use", {{std::to_string(IdOf(boost->type)), 1}});
    }
    DataController::Instance().SaveData();
}

void PauseState::UnlockBoosts() const {
    for (const Ref<BoostScript>& boost : boosts) {
        // A locked boost has already been paid for in LockBoosts, so it stays in the level's list;
        // the other picks are taken out.
        if (!boost->isLocked) std::erase(LevelDataController::Instance().boosts, boost->type);
    }
}

Routine PauseState::ClickContinue() {
    if (!StartClosing()) co_return;
    LockBoosts();
    co_await RealSeconds(closeTime);
    Send(KyxMessageType::OnGamePlay);
    Send(KyxMessageType::OnDataChange);
    Resume();
}

Routine PauseState::OnClickClose() {
    if (!StartClosing()) co_return;
    UnlockBoosts();
    co_await RealSeconds(closeTime);
    Send(KyxMessageType::OnGamePlay);
    Resume();
}

Routine PauseState::ClickQuit() {
    if (!StartClosing()) co_return;
    UnlockBoosts();
    co_await RealSeconds(closeTime);
    Send(KyxMessageType::OnGamePlay);
    Send(KyxMessageType::OnDataChange);
    // Resume is not used here because it would also start time and go to the play screen. The time
    // scale stays at 0 until QuitState::ClickConfirm, or Resume after a cancel, sets it to 1.
    AudioController::Instance().SetSfxVolume(1);
    ChangeState("QuitState");
}

void PauseState::Resume() const {
    SetTimeScale(1);
    AudioController::Instance().SetSfxVolume(1);
    ChangeState("PlayState");
}

void QuitState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Handler("ClickConfirm", &QuitState::ClickConfirm);
    d.Handler("ClickCancel", &QuitState::ClickCancel);
}

void QuitState::OnOpen() {
    Appear();
    AdsController::Instance().ShowInterstitial(InterstitialKind::GiveUp);
}

Routine QuitState::ClickConfirm() {
    if (!StartClosing()) co_return;
    LogAnalytics("level_quit");
    // Time runs again until the scene goes, and the level must neither be won nor lost in it.
    GameController::Instance().StopAllRoutines();
    SetTimeScale(1);
    co_await RealSeconds(closeTime);
    SceneController::Instance().LoadMenu();
    TrackLevel("quit");
}

Routine QuitState::ClickCancel() {
    if (!StartClosing()) co_return;
    co_await RealSeconds(closeTime);
    ChangeState("PauseState");
}

}  // namespace lumen
