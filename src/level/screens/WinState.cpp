/*
 * Works out what a won level pays, counts the amounts up on the screen and leaves the total in
 * LevelDataController. OnOpen calls InitiatePanel with 1, and a watched video calls it again with
 * 2, which replaces the stored total instead of adding to it. ClickContinue only loads the menu
 * and leaves the payment to the lobby, whereas OnClickTutorialContinue pays the coins itself. The
 * exits pass StartClosing first, so a second click cannot pay or load twice.
 */
#include "level/screens/WinState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr int coinsPerLike = 2;
constexpr int coinsPerGuest = 5;
constexpr int lastLevelWithoutVideo = 3;
constexpr LevelKey secondLevel{1, 2};

constexpr float countDelay = 0.25f;
constexpr float partCountTime = 1;
constexpr float totalCountTime = 1.25f;
constexpr float starLandsAt = 0.6f;
constexpr float slideDelay = 0.15f;
constexpr float slideTime = 0.25f;
constexpr double rewardDelay = 0.15;
constexpr double leaveDelay = 0.15;

}  // namespace

void PayoutText::CountTo(int amount, float seconds) {
    // An earlier count may still be running, and two tweens would write to the same text by turns.
    // The new one starts from the number shown: after a video, 270 goes on to 540 without falling
    // back to 0.
    count.Stop();
    count = Tween::Value(*this, static_cast<float>(shown), static_cast<float>(amount), seconds,
                         [this](float value) { Show(Utils::ToInt(value)); })
                .Delay(countDelay)
                .InRealTime();
}

void PayoutText::Show(int amount) {
    // Has to follow each number put on the screen, because the next CountTo starts from it.
    shown = amount;
    Owner().Get<Text>().SetText(amount);
}

void WinState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("adsName", &WinState::adsName);
    d.Field("coinGain", &WinState::coinGain);
    d.Field("likeGain", &WinState::likeGain);
    d.Field("happyGain", &WinState::happyGain);
    d.Field("serveGain", &WinState::serveGain);
    d.Field("conditions", &WinState::conditions);
    d.Field("levelText", &WinState::levelText);
    d.Field("starGain", &WinState::starGain);
    d.Optional("x2RewardBtn", &WinState::x2RewardBtn);
    d.Field("continueBtn", &WinState::continueBtn);
    d.Field("starClip", &WinState::starClip);
    d.Field("coinsClip", &WinState::coinsClip);
    d.Field("conditionBonusMultiplier", &WinState::conditionBonusMultiplier);
    d.Handler("ClickContinue", &WinState::ClickContinue);
    d.Handler("ClickAd", &WinState::ClickAd);
    d.Handler("OnClickTutorialContinue", &WinState::OnClickTutorialContinue);
    d.Handler("OnClickMenuTutorialContinue", &WinState::OnClickMenuTutorialContinue);
    d.Shows({"level", "completed"});
}

void WinState::OnOpen() {
    const LevelData& level = Level();
    levelText->SetText(fmt::format("{} {} {}", Localize("level"), level.id, Localize("completed")));
    const LevelState* saved = DataController::Instance().GetLevelById(level.chapter, level.id);
    // A level saved as passed shows 0 stars when won again; one with no saved state shows its full
    // number.
    starGain->SetText(saved && saved->IsPassed() ? 0 : level.star);
    Tween::Call(*this, starLandsAt, [this] { PlaySfx(starClip); });
    InitiatePanel(1);

    const bool canOffer = x2RewardBtn && AdsController::Instance().CanOffer(adsName);
    if (canOffer) AdsController::LogOffer(adsName);
    // Only the id is compared, not the chapter: levels with id 1 to 3 drop the button even when a
    // video is ready.
    if (!canOffer || level.id <= lastLevelWithoutVideo) HideVideoOffer();

    Appear();
    AdsController::Instance().ShowInterstitial(InterstitialKind::Win);
    LogAnalytics("level_win");
    TrackLevel("win");
}

// With 100 coins, 10 likes, 4 happy and 6 served guests, 2 conditions and a bonus of 50, the total
// is 100 + 20 + 20 + 30 + 100 = 270. A multiply of 2 doubles each part and so gives 540.
void WinState::InitiatePanel(int multiply) {
    const GameController& game = GameController::Instance();
    const int likes = multiply * coinsPerLike * game.likeGain;
    const int happy = multiply * coinsPerGuest * game.happyGain;
    const int served = multiply * coinsPerGuest * game.servedGain;
    const int bonus = multiply * conditionBonusMultiplier;
    const int total = multiply * game.coinGain + likes + happy + served + bonus * game.TotalConditions();

    coinGain->CountTo(total, totalCountTime);
    likeGain->CountTo(likes, partCountTime);
    happyGain->CountTo(happy, partCountTime);
    serveGain->CountTo(served, partCountTime);
    // Each line shows the bonus of a single condition, while the total above counts it
    // TotalConditions() times.
    for (const Ref<PayoutText>& condition : conditions) condition->CountTo(bonus, partCountTime);
    // Due after 0.25 + 1.25 = 1.5 seconds, when the total's count reaches its end.
    Tween::Call(*this, countDelay + totalCountTime, [this] { PlaySfx(coinsClip); });

    LevelDataController& levels = LevelDataController::Instance();
    levels.lastestPassLevel = &Level();
    levels.totalCoinGain = total;
}

void WinState::HideVideoOffer() const {
    if (x2RewardBtn) x2RewardBtn->Owner().SetActive(false);
    // With the video button gone, the continue button slides to x = 0 and keeps its height.
    Tween::Move(*continueBtn, {0, continueBtn->position.y}, slideTime)
        .Delay(slideDelay)
        .Curve(Ease::InBack)
        .InRealTime();
}

Routine WinState::ClickAd() {
    // Only tests for closing and does not start it, since the screen stays open after the video
    // for the player to continue.
    if (IsClosing()) co_return;
    x2RewardBtn->interactable = false;
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    co_await Seconds(rewardDelay);
    HideVideoOffer();
    AdsController::Instance().OnWatchAdsCompleted(adsName);
    Send(KyxMessageType::OnWatchAds, adsName);
    InitiatePanel(2);
}

Routine WinState::ClickContinue() {
    if (!StartClosing()) co_return;
    co_await RealSeconds(leaveDelay);
    SceneController::Instance().LoadMenu();
}

Routine WinState::OnClickTutorialContinue(std::string sceneName) {
    if (!StartClosing()) co_return;
    DataController& save = DataController::Instance();
    LevelDataController& levels = LevelDataController::Instance();
    // Clearing the pointer keeps the lobby from granting the same win again. It must not be null
    // here, which holds once InitiatePanel has set it in OnOpen.
    const LevelKey won = std::exchange(levels.lastestPassLevel, nullptr)->Key();
    if (LevelState* state = save.GetLevelById(won.chapter, won.id)) state->level = 1;
    // The factor 1.0 makes the sum a double, so it cannot overflow an int before ToInt gets it.
    save.SetCoin(Utils::ToInt(1.0 * save.Coin() + levels.totalCoinGain));
    FirebaseServiceController::LogGoldEarn("level", levels.totalCoinGain);
    save.SetHeartQuietly(save.Heart() + 1);
    // Set before the scene is loaded below, so that the second level is already the current one by
    // then.
    levels.currentLevel = levels.GetLevelData(secondLevel.chapter, secondLevel.id);
    co_await SaveAndLoad(std::move(sceneName));
}

Routine WinState::OnClickMenuTutorialContinue(std::string sceneName) {
    if (StartClosing()) co_await SaveAndLoad(std::move(sceneName));
}

// Takes the name by value, so the routine holds its own copy through the wait; a reference could
// outlive the caller's string.
Routine WinState::SaveAndLoad(std::string sceneName) {
    co_await RealSeconds(leaveDelay);
    SceneController::Instance().LoadLevelScene(sceneName, true);
}

}  // namespace lumen
