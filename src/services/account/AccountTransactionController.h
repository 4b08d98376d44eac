#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Manager.h"

namespace lumen {

class Animator;
class RewardPanel;
class Text;

/// The front of the account login: the modal overlay that shows a login's progress and result, the
/// first-login reward, and the sign-out. The login state itself is the two logins' own.
class AccountTransactionController : public Manager<AccountTransactionController> {
public:
    static constexpr const char* loginRewardId = "login_reward";

    static void Describe(Description& d);

    /// Shows "Processing". If no result comes within 15 s, a double tap may close it.
    void OpenTransactionOverlay();
    /// Shows a result; from now on a double tap closes the overlay, and it closes by itself after 60 s.
    void ShowStatus(const std::string& tittle, const std::string& message);
    /// Merges the cloud save after a sign-in, and shows how that went; `failTitle` titles a failure.
    void MergeCloudSave(const std::string& failTitle);

    static bool IsLoggedIn();
    /// Signs out of both logins, then reloads the lobby.
    void LogOut();

    bool IsOpen() const;
    /// The overlay takes taps anywhere on it; the update counts them towards a double tap.
    void OnTapOverlay() {}

    /// Set by a login whose merge found no cloud save; the overlay's close then grants the reward.
    bool isFirstTimeLoggedIn = false;

private:
    void OnUpdate() override;
    Task<> ArmLater(int opening);
    Routine HideLater();
    void Close();

    Ref<Text> transactionStatus, detailStatus;
    Ref<Object> panel;
    Template<RewardPanel> rewardPanel;
    Ref<Animator> animator;
    bool autoClose = false;
    double timeStamp = 0;
    double clickTimeStamp = 0;
    /// Counts the openings, so that the fallback of an earlier one leaves a later one alone.
    int openings = 0;
    RoutineHandle hiding;
};

}  // namespace lumen
