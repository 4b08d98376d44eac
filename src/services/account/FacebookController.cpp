/*
 * Connects the social login to the game: it initializes the SDK, passes the account's access token
 * to Firebase, and saves the profile name and picture as files. An interactive login runs from the
 * overlay through the network's login and the Firebase sign-in to the cloud-save merge, with
 * failures shown on the overlay. The sign-in at start-up uses the same token call with empty
 * callbacks, so it shows nothing. Login state is not kept here but asked of SocialLogin each time.
 */
#include "services/account/FacebookController.h"

#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/Json.h"
#include "platform/login/SocialLogin.h"
#include "services/account/AccountTransactionController.h"

namespace lumen {
namespace {

constexpr const char* failTitle = "Failed to log in Facebook. Try again later";
constexpr double pictureSettleSeconds = 0.1;

/// The time scale found when the login's screen came over the game.
struct CoveredTimeScale {
    // Starting at 1 means that a "shown" notice with no "hidden" one before it sets normal speed.
    float found = 1;
};

}  // namespace

std::string FacebookController::ProfilePath(std::string_view file) {
    return DataPath(file);
}

void FacebookController::Describe(Description& d) {
    ManagerBase::Describe(d);
    d.Handler("LoginWithFaceBook", &FacebookController::LoginWithFaceBook);
}

void FacebookController::OnRegistration() {
    SocialLogin& login = Use<SocialLogin>();
    // An SDK that is already initialized skips Init, but the activation and the silent sign-in
    // still have to run.
    if (login.IsInitialized()) return OnInitComplete();
    login.Init(Guard([this] { OnInitComplete(); }), OnGameShown);
    if (!login.IsInitialized()) Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookController::OnInitComplete() const {
    SocialLogin& login = Use<SocialLogin>();
    login.ActivateApp();
    if (const auto account = login.CurrentAccount())
        FirebaseServiceController::Instance().SignInWithFBToken(account->accessToken, {}, {});
}

// A time scale that a pause screen had set is given back, not replaced by 1.
void FacebookController::OnGameShown(bool isGameShown) {
    CoveredTimeScale& covered = Use<CoveredTimeScale>();
    if (!isGameShown) {
        // The scale must be read before it is set to 0, or the game would stay frozen on return.
        covered.found = TimeScale();
        SetTimeScale(0);
    } else {
        SetTimeScale(covered.found);
    }
}

bool FacebookController::IsLoggedIn() {
    return Use<SocialLogin>().IsLoggedIn();
}

std::string FacebookController::UserIdOrNull() {
    const auto account = Use<SocialLogin>().CurrentAccount();
    return account ? account->userId : "null";
}

void FacebookController::LoginWithFaceBook() {
    LogIn();
}

Task<> FacebookController::LogIn() {
    AccountTransactionController::Instance().OpenTransactionOverlay();
    SocialLogin& login = Use<SocialLogin>();
    const bool isLoggedIn = co_await login.LogIn({"public_profile"});
    // Looked up after the wait, because the front may have been destroyed while the login's screen
    // was up.
    AccountTransactionController* front = AccountTransactionController::TryInstance();
    if (!front) co_return;
    const auto account = login.CurrentAccount();
    // A login reported as successful but without an account is treated as failed, since the access
    // token comes from the account.
    if (!isLoggedIn || !account) co_return front->ShowStatus(failTitle, "");

    // The callbacks run later, so they hold this reference and test it before each use instead of
    // keeping the raw pointer.
    const Ref<AccountTransactionController> overlay = front;
    FirebaseServiceController::Instance().SignInWithFBToken(
        account->accessToken,
        [overlay](const std::string&) {
            if (overlay) overlay->MergeCloudSave(failTitle);
        },
        [overlay](const std::string& message) {
            if (overlay) overlay->ShowStatus(failTitle, message);
        });
}

void FacebookController::LogOutFacebook() {
    Use<SocialLogin>().LogOut();
    FirebaseServiceController::Instance().SignOutAuth();
}

void FacebookController::GetFacebookProfileName(Callback callback) {
    FetchName(std::move(callback));
}

void FacebookController::GetFacebookProfilePicture(Callback callback) {
    FetchPicture(std::move(callback));
}

Task<> FacebookController::FetchName(Callback callback) {
    const SocialLogin::GraphResult answer = co_await Use<SocialLogin>().Graph("me?fields=name");
    // Without an answer the name file from an earlier fetch stays as it was.
    if (!answer.result) co_return;
    const auto name = JsonMember<std::string>(*answer.result, "name");
    Log::Info("fbName: {}", name);
    if (!ReplaceFile(ProfilePath(profileNameFile), name)) co_return;
    if (callback) callback();
}

Task<> FacebookController::FetchPicture(Callback callback) {
    const SocialLogin::GraphResult answer =
        co_await Use<SocialLogin>().Graph("/me/picture?redirect=false&width=512&height=512");
    if (!answer.result || !answer.error.empty() || answer.isCancelled) co_return;
    const auto url = JsonMember<std::string>(JsonMember<Json>(*answer.result, "data"), "url");
    const std::optional<std::string> bytes = co_await SocialLogin::Download(url);
    const std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes, longestPictureSide) : std::nullopt;
    // A failed download, a refused image and a failed write all end here, before the callback. The
    // picture is encoded again, so the file is PNG whatever format was downloaded.
    if (!picture || !ReplaceFile(ProfilePath(profilePictureFile), picture->EncodePng())) co_return;
    co_await Seconds(pictureSettleSeconds);
    if (callback) callback();
}

}  // namespace lumen
