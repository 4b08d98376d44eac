/*
 * Signs the player in with an Apple ID in two steps: the platform client returns a credential for
 * a hashed nonce, and the Firebase service then receives that credential with the raw nonce. The
 * stored user id alone decides what IsLoggedIn answers, so it is written at a login and deleted at
 * a logout, on a revoked or unknown credential, and when the service refuses the stored one.
 * Results go to the transaction overlay if its controller still exists.
 */
#include "services/account/AppleSignInController.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "platform/login/SecureStorage.h"
#include "services/account/AccountTransactionController.h"

namespace lumen {
namespace {

constexpr const char* loginFailTitle = "Failed to log in using Apple ID . Try again later";
constexpr const char* mergeFailTitle = "Failed to log in using Apple ID. Try again later";
constexpr int rawNonceLength = 32;
/// What the authentication service answers for a provider's credential that it does not accept.
constexpr const char* refusal = "INVALID_IDP_RESPONSE";

void Show(const std::string& title, const std::string& message) {
    if (auto* front = AccountTransactionController::TryInstance()) front->ShowStatus(title, message);
}

}  // namespace

void AppleSignInController::Describe(Description& d) {
    ManagerBase::Describe(d);
    d.Handler("LoginWithAppleIdAndFirebase", &AppleSignInController::LoginWithAppleIdAndFirebase);
    d.Handler("QuickLoginWithFirebase", &AppleSignInController::QuickLoginWithFirebase);
}

bool AppleSignInController::IsLoggedIn() {
    return Prefs().HasKey(APPLE_USER_ID);
}

void AppleSignInController::OnRegistration() {
    // Returning here leaves appleAuthManager null, which turns the update and both login handlers
    // into no-ops.
    if (!AppleIdClient::IsSupported(App().Options().platform)) return;
    appleAuthManager = &Use<AppleIdClient>();
    if (IsLoggedIn()) CheckCredentialState();
}

void AppleSignInController::OnUpdate() {
    if (appleAuthManager) appleAuthManager->Update();
}

Task<> AppleSignInController::CheckCredentialState() {
    const AppleIdClient::StateResult answer =
        co_await appleAuthManager->GetCredentialState(Prefs().GetString(APPLE_USER_ID));
    // An error says nothing about the credential itself, so the user id stays and the player still
    // counts as signed in.
    if (answer.error) {
        Log::Warning("Error while trying to get credential state {} {}", answer.error->codeName,
                     answer.error->text);
        co_return;
    }
    using enum AppleIdClient::CredentialState;
    if (answer.state == Revoked || answer.state == NotFound) {
        Prefs().DeleteKey(APPLE_USER_ID);
    } else if (answer.state == Authorized) {
        SecureStorage& storage = Use<SecureStorage>();
        std::string code = storage.Get(APPLE_AUTH_CODE).value_or("");
        // This sign-in is silent: success runs an empty callback, and a failure goes to
        // ForgetRefusedUser, not to the overlay. The callback carries its own copy of the code, to
        // compare with whatever is stored when the answer comes.
        FirebaseServiceController::Instance().SignInWithAppleId(
            storage.Get(APPLE_TOKEN).value_or(""), code, storage.Get(APPLE_RAW_NONCE).value_or(""), {},
            [code](const std::string& message) { ForgetRefusedUser(code, message); });
    }
}

// The service turned the stored credential down, so nobody is signed in this way: the notepad must not say
// otherwise. A sign-in that failed on the way, or that a fresh login has overtaken, leaves the user stored.
void AppleSignInController::ForgetRefusedUser(const std::string& code, const std::string& message) {
    // Suppose code A is being checked while a fresh login stores code B: the refusal of A then no
    // longer matches the storage, and B's user is kept.
    if (message.find(refusal) == message.npos || Use<SecureStorage>().Get(APPLE_AUTH_CODE) != code) return;
    Log::Warning("The stored Apple sign-in was refused, and the player is signed out");
    Prefs().DeleteKey(APPLE_USER_ID);
}

void AppleSignInController::LoginWithAppleIdAndFirebase() {
    // LogIn uses the pointer without testing it, so the test has to happen here.
    if (appleAuthManager) LogIn();
}

void AppleSignInController::QuickLoginWithFirebase() {
    if (appleAuthManager) QuickLogIn();
}

Task<> AppleSignInController::LogIn() {
    AccountTransactionController::Instance().OpenTransactionOverlay();
    const std::string rawNonce = Utils::GenerateRandomString(rawNonceLength);
    // Only the hash goes to Apple, while the raw value goes on to SignInWith. Both must come from
    // the same string, or the nonce in the identity token will not match at the service.
    const AppleIdClient::LoginResult result =
        co_await appleAuthManager->LoginWithAppleId(Utils::GenerateSHA256NonceFromRawNonce(rawNonce));
    if (result.error) co_return Show(loginFailTitle, result.error->codeName + " " + result.error->text);
    if (result.credential) SignInWith(*result.credential, rawNonce);
}

// The overlay shows only once there is a result.
Task<> AppleSignInController::QuickLogIn() {
    const std::string rawNonce = Utils::GenerateRandomString(rawNonceLength);
    const AppleIdClient::LoginResult result =
        co_await appleAuthManager->QuickLogin(Utils::GenerateSHA256NonceFromRawNonce(rawNonce));
    // No overlay has been opened at this point; the interactive login opens it and makes a nonce
    // of its own.
    if (result.error) co_return LoginWithAppleIdAndFirebase();
    if (!result.credential) co_return;
    // An overlay that is already open is left alone, as opening it again would reset its text and
    // its timers.
    if (auto* front = AccountTransactionController::TryInstance(); front && !front->IsOpen())
        front->OpenTransactionOverlay();
    SignInWith(*result.credential, rawNonce);
}

void AppleSignInController::SignInWith(const AppleIdClient::Credential& credential,
                                       const std::string& rawNonce) {
    // Everything is stored before the service answers, so IsLoggedIn is true from here on, and a
    // sign-in that fails on the way can be repeated from storage by the check at the next start.
    Prefs().SetString(APPLE_USER_ID, credential.user);
    SecureStorage& storage = Use<SecureStorage>();
    storage.Set(APPLE_TOKEN, credential.identityToken);
    storage.Set(APPLE_AUTH_CODE, credential.authorizationCode);
    storage.Set(APPLE_RAW_NONCE, rawNonce);
    FirebaseServiceController::Instance().SignInWithAppleId(
        credential.identityToken, credential.authorizationCode, rawNonce,
        [](const std::string&) {
            // The front is looked up when the answer comes, since it may have gone in the
            // meantime.
            if (auto* front = AccountTransactionController::TryInstance())
                front->MergeCloudSave(mergeFailTitle);
        },
        [](const std::string& message) { Show(loginFailTitle, message); });
}

void AppleSignInController::LogOut() {
    Prefs().DeleteKey(APPLE_USER_ID);
    FirebaseServiceController::Instance().SignOutAuth();
}

}  // namespace lumen
