#pragma once

#include "engine/scene/Manager.h"
#include "platform/login/AppleIdClient.h"

namespace lumen {

/// The second login, on the platforms that have it: a login with a nonce, the quick login, and the check
/// of the stored user's credential state at start-up.
class AppleSignInController : public Manager<AppleSignInController> {
public:
    /// A stored setting; that it is there means that the player is signed in this way.
    static constexpr const char* APPLE_USER_ID = "apple_user_id";
    // Credentials, kept in the secure storage only.
    static constexpr const char* APPLE_TOKEN = "apple_token";
    static constexpr const char* APPLE_AUTH_CODE = "apple_auth_code";
    static constexpr const char* APPLE_RAW_NONCE = "apple_raw_nonce";

    static void Describe(Description& d);

    static bool IsLoggedIn();
    void LoginWithAppleIdAndFirebase();
    /// Without the account picker; falls back to the interactive login.
    void QuickLoginWithFirebase();
    void LogOut();

private:
    void OnRegistration() override;
    void OnUpdate() override;
    Task<> LogIn();
    Task<> QuickLogIn();
    Task<> CheckCredentialState();
    static void ForgetRefusedUser(const std::string& code, const std::string& message);
    /// Keeps the credential and signs in with it, then merges the cloud save.
    void SignInWith(const AppleIdClient::Credential& credential, const std::string& rawNonce);

    /// Absent where the platform has no such login.
    AppleIdClient* appleAuthManager = nullptr;
};

}  // namespace lumen
