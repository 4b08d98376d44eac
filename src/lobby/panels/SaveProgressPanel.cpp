/*
 * Passes the chosen login or logout on to its controller and dismisses the popup, and fills two
 * profile widgets with the player's name and picture. The widgets work from files: when shown,
 * each reads its file if there is one, and otherwise asks FacebookController for it and reads it
 * in the callback. The callback receives no data, so the file must be in place by the time it
 * runs.
 */
#include "lobby/panels/SaveProgressPanel.h"

#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/system/Files.h"
#include "lobby/panels/PanelState.h"
#include "platform/login/AppleIdClient.h"
#include "services/account/AccountTransactionController.h"
#include "services/account/AppleSignInController.h"
#include "services/account/FacebookController.h"

namespace lumen {

void SaveProgressPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Optional("appleSignInButton", &SaveProgressPanel::appleSignInButton);
    d.Handler("OnClickSignIn", &SaveProgressPanel::OnClickSignIn);
    d.Handler("OnClickSignOut", &SaveProgressPanel::OnClickSignOut);
    d.Handler("OnClickAppleSignIn", &SaveProgressPanel::OnClickAppleSignIn);
    d.Handler("OnClickClose", &SaveProgressPanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void SaveProgressPanel::OnEnable() {
    Owner().Get<Animator>().Play("Appear");
    // The button may be unset, so it is tested before it is shown or hidden.
    if (appleSignInButton) appleSignInButton->SetActive(AppleIdClient::IsSupported(App().Options().platform));
}

void SaveProgressPanel::OnClickSignIn() {
    FacebookController::Instance().LoginWithFaceBook();
    // The popup goes at once and does not wait for the outcome of the login.
    OnClickClose();
}

void SaveProgressPanel::OnClickSignOut() {
    AccountTransactionController::Instance().LogOut();
    OnClickClose();
}

void SaveProgressPanel::OnClickAppleSignIn() {
    // Repeats the test of OnEnable, which hides nothing when the button reference is unset.
    if (!AppleIdClient::IsSupported(App().Options().platform)) return;
    AppleSignInController::Instance().LoginWithAppleIdAndFirebase();
    OnClickClose();
}

void SaveProgressPanel::OnClickClose() {
    DismissPopup(Owner());
}

void ProfileNameController::Describe(Description& d) {
    Component::Describe(d);
}

void ProfileNameController::OnEnable() {
    // Set before any branch, since LoadProfileText writes through it, now or later from the
    // callback.
    textMeshPro = &Owner().Get<Text>();
    if (!FacebookController::IsLoggedIn()) return textMeshPro->SetText(defaultName);
    if (FileExists(FacebookController::ProfilePath(FacebookController::profileNameFile)))
        return LoadProfileText();
    FacebookController::Instance().GetFacebookProfileName(Guard([this] { LoadProfileText(); }));
}

void ProfileNameController::LoadProfileText() {
    // A file that cannot be read gives the default name, so the text is set in either case.
    textMeshPro->SetText(
        ReadFile(FacebookController::ProfilePath(FacebookController::profileNameFile)).value_or(defaultName));
}

void ProfilePicController::Describe(Description& d) {
    Component::Describe(d);
}

void ProfilePicController::OnEnable() {
    profilePic = &Owner().Get<Image>();
    // Signed out, the sprite is left as it is, which keeps the default picture.
    if (!FacebookController::IsLoggedIn()) return;
    if (FileExists(FacebookController::ProfilePath(FacebookController::profilePictureFile)))
        return LoadProfilePicture();
    FacebookController::Instance().GetFacebookProfilePicture(Guard([this] { LoadProfilePicture(); }));
}

void ProfilePicController::LoadProfilePicture() {
    const auto bytes = ReadFile(FacebookController::ProfilePath(FacebookController::profilePictureFile));
    // The sprite changes only if the file was both read and decoded; if either fails, the present
    // picture stays.
    if (auto picture = bytes ? Bitmap::Decode(*bytes, FacebookController::longestPictureSide) : std::nullopt)
        profilePic->sprite = Sprite::FromBitmap(std::move(*picture));
}

}  // namespace lumen
