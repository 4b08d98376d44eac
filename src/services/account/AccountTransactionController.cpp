/*
 * Runs the login overlay from opening to close: opening shows "Processing", a result arms it
 * through autoClose, and the update then closes it on a double tap or a timeout. Closing either
 * spawns the reward panel or loads the menu, depending on isFirstTimeLoggedIn, which the
 * cloud-save merge sets. The sign-in controllers open the overlay first and report to it
 * afterwards.
 */
#include "services/account/AccountTransactionController.h"

#include "engine/Engine.h"
#include "engine/ui/Input.h"
#include "foundation/Foundation.h"
#include "rewards/daily/RewardPanel.h"
#include "services/account/AppleSignInController.h"
#include "services/account/FacebookController.h"

namespace lumen {
namespace {

constexpr int armAfterMilliseconds = 15000;
constexpr double closeAfterSeconds = 60;
constexpr double doubleTapSeconds = 0.25;
constexpr float disappearSeconds = 0.25f;
constexpr int loginRewardGems = 50;
constexpr const char* closeHint = "\n\n<color=#005ed2>Double tap to close.</color>";
/// What the first-login reward's gems are logged as coming from.
constexpr const char* rewardSource = "default";

Pack LoginReward() {
    return {.id = AccountTransactionController::loginRewardId,
            .items = {static_cast<int>(BoostType::Gem)},
            .amounts = {loginRewardGems}};
}

}  // namespace

void AccountTransactionController::Describe(Description& d) {
    ManagerBase::Describe(d);
    d.Field("transactionStatus", &AccountTransactionController::transactionStatus);
    d.Field("detailStatus", &AccountTransactionController::detailStatus);
    d.Field("panel", &AccountTransactionController::panel);
    d.Field("rewardPanel", &AccountTransactionController::rewardPanel);
    d.Field("animator", &AccountTransactionController::animator);
    d.Handler("OnTapOverlay", &AccountTransactionController::OnTapOverlay);
}

bool AccountTransactionController::IsOpen() const {
    // The panel stays active while it animates away, so a running hide routine already counts as
    // closed.
    return panel->IsActive() && !hiding.IsRunning();
}

void AccountTransactionController::OpenTransactionOverlay() {
    // Reopening within 0.25 s of a close would otherwise let the earlier HideLater switch the new
    // overlay off.
    hiding.Stop();
    transactionStatus->SetText("Processing");
    detailStatus->SetText("");
    panel->SetActive(true);
    animator->Play("Appear");
    timeStamp = GameTime();
    autoClose = false;
    ArmLater(++openings);
}

Task<> AccountTransactionController::ArmLater(int opening) {
    co_await RealSeconds(armAfterMilliseconds / 1000.0);
    // Much can change during the wait: the controller may be gone, the overlay closed, opened
    // again (opening 1 against openings 2), or armed by a result whose time stamps must stay.
    // timeStamp is left at the opening, so at normal game speed the timeout comes about 45 s after
    // this arming.
    if (IsAlive() && opening == openings && IsOpen() && !autoClose) {
        autoClose = true;
        clickTimeStamp = -closeAfterSeconds;
    }
}

// A result that comes once the player has closed the overlay is not shown: arming a closed overlay would
// reload the lobby at their next double tap, wherever they had gone on to.
void AccountTransactionController::ShowStatus(const std::string& tittle, const std::string& message) {
    if (!IsOpen()) return Log::Info("The overlay was closed before the login's result: {}", tittle);
    transactionStatus->SetText(tittle);
    detailStatus->SetText(message + closeHint);
    timeStamp = GameTime();
    autoClose = true;
    // Puts the previous tap 60 s before time zero, so that a first tap never passes for the second
    // of a pair: at game time 10 the gap is 70 s, far above 0.25.
    clickTimeStamp = -closeAfterSeconds;
}

void AccountTransactionController::MergeCloudSave(const std::string& failTitle) {
    FirebaseServiceController::Instance().SaveDataToDatabase(
        Guard([this](const std::string& message, bool isEmpty) {
            if (IsOpen()) {
                ShowStatus(isEmpty ? "Logged in successfull" : "Welcome back", message);
                // Set on both outcomes, so a found cloud save also clears the flag; Close reads it
                // later.
                isFirstTimeLoggedIn = isEmpty;
            } else {
                // Too late for the overlay: a first login's gems come without the reward screen, and the
                // counters show a cloud save that was taken in its place.
                if (isEmpty) GrantPack(LoginReward(), rewardSource);
                Send(KyxMessageType::OnDataChange);
            }
        }),
        Guard([this, failTitle](const std::string& message) { ShowStatus(failTitle, message); }));
}

void AccountTransactionController::OnUpdate() {
    if (!autoClose) return;
    const double now = GameTime();
    bool shouldClose = now - timeStamp > closeAfterSeconds;
    if (Use<Input>().WasPointerPressed()) {
        // The gap has to be measured before the stamp is overwritten. Taps at 5.0 and 5.2 close
        // the overlay; with taps at 5.0 and 5.3 the second only becomes the new first tap.
        shouldClose = shouldClose || now - clickTimeStamp < doubleTapSeconds;
        clickTimeStamp = now;
    }
    if (shouldClose) Close();
}

void AccountTransactionController::Close() {
    autoClose = false;
    // Reading and clearing the flag in one step keeps a later close from offering the same reward
    // again.
    if (std::exchange(isFirstTimeLoggedIn, false)) {
        RewardPanel::Spawn(rewardPanel, LoginReward(),
                           {.shouldClaim = true, .canShowAds = false, .adsName = rewardSource, .skin = 2});
    } else {
        SceneController::Instance().LoadMenu();
    }
    animator->Play("Disappear");
    // From here IsOpen() answers false, so a late status is logged and not written over the fading
    // panel.
    hiding = StartRoutine(HideLater());
}

// The overlay goes once its animation has played.
Routine AccountTransactionController::HideLater() {
    co_await RealSeconds(disappearSeconds);
    panel->SetActive(false);
}

bool AccountTransactionController::IsLoggedIn() {
    return FacebookController::IsLoggedIn() || AppleSignInController::IsLoggedIn();
}

void AccountTransactionController::LogOut() {
    // The two logins are tested separately because a player may be signed in both ways at once.
    if (FacebookController::IsLoggedIn()) FacebookController::Instance().LogOutFacebook();
    if (AppleSignInController::IsLoggedIn()) AppleSignInController::Instance().LogOut();
    SceneController::Instance().LoadMenu();
}

}  // namespace lumen
