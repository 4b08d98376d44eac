// The half of FirebaseServiceController that signs in and keeps the cloud copy of the save.

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/save/DataController.h"

namespace lumen {
namespace {

constexpr const char* facebookProvider = "facebook.com";
// Also tells `SignIn` which log lines to write, besides naming the provider.
constexpr const char* appleProvider = "apple.com";

// Callers may pass an empty callback, and calling an empty `std::function` would throw.
void Tell(const FirebaseServiceController::Report& callback, const std::string& text) {
    if (callback) callback(text);
}

// Progress is measured by the total level alone. On a tie, such as 42 against 42, the cloud is not
// further on and the local save stands.
bool IsFurtherOn(const GameData& cloud) {
    return cloud.GetTotalLevel() > DataController::Instance().Data().GetTotalLevel();
}

}  // namespace

Task<> FirebaseServiceController::SignInWithFBToken(std::string token, Report successCallback,
                                                    Report failCallback) {
    return SignIn({.providerId = facebookProvider, .accessToken = std::move(token)},
                  std::move(successCallback), std::move(failCallback));
}

Task<> FirebaseServiceController::SignInWithAppleId(std::string identityToken, std::string authorizationCode,
                                                    std::string rawNonce, Report successCallback,
                                                    Report failCallback) {
    // The values go in by position, so their order must follow the members of `Credential`.
    return SignIn(
        {appleProvider, "", std::move(identityToken), std::move(rawNonce), std::move(authorizationCode)},
        std::move(successCallback), std::move(failCallback));
}

// Each way out reports once, to one of the two callbacks. Until `FetchConfiguration` has set
// `firebaseAuth`, this ends in the failure callback. The parameters are taken by value because
// they must outlive the wait for the provider.
Task<> FirebaseServiceController::SignIn(Credential credential, Report successCallback, Report failCallback) {
    if (!firebaseAuth || (credential.accessToken.empty() && credential.idToken.empty())) {
        Log::Error("Could not start the sign-in: {}",
                   firebaseAuth ? "there is no token" : "the service is not available");
        co_return Tell(failCallback, "SignInWithCredentialAsync encountered an error:");
    }
    const bool isApple = credential.providerId == appleProvider;
    const Authentication::Result result = co_await firebaseAuth->SignIn(credential);
    // Tested before the error, so that a player who backs out is not told of a failure.
    if (result.isCancelled) {
        if (isApple) Log::Info("The Apple sign-in was cancelled");
        co_return Tell(failCallback, "SignInWithCredentialAsync was canceled.");
    }
    if (!result.error.empty()) {
        if (isApple) Log::Error("The Apple sign-in failed");
        co_return Tell(failCallback, "SignInWithCredentialAsync encountered an error: " + result.error);
    }
    // This kept copy tells the save methods below whose cloud record to use.
    firebaseUser = firebaseAuth->CurrentUser().value();
    if (isApple) {
        Log::Info("The Apple sign-in completed for the user {}", firebaseUser->id);
    } else {
        Log::Info("User signed in successfully: {0} ({1})", firebaseUser->displayName, firebaseUser->id);
    }
    Tell(successCallback, "Logged in successfully");
}

// `firebaseUser` stays set after this, which is why the save methods also ask `IsSignedInAs` and
// do not rely on it alone.
void FirebaseServiceController::SignOutAuth() {
    if (firebaseAuth) firebaseAuth->SignOut();
}

bool FirebaseServiceController::IsSignedInAs(const std::string& userId) const {
    return firebaseAuth && firebaseAuth->CurrentUser() && firebaseAuth->CurrentUser()->id == userId;
}

// There are three outcomes: an error text, a record, or neither, which means that the user has no
// cloud save yet. The database answers "null" for a node that does not exist.
Task<FirebaseServiceController::CloudRead> FirebaseServiceController::ReadCloud(std::string userId) {
    const HttpResponse response = co_await Database::Read(userId);
    if (!response.IsOk()) co_return CloudRead{response.Error()};
    if (Trim(response.body) == "null") co_return CloudRead{};
    // What is compared with the local save is what would be adopted.
    try {
        // A record that cannot be read becomes an error, not an absent save. Both callers stop on
        // an error, so they do not write over it.
        co_return CloudRead{"", std::make_shared<GameData>(
                                    DataController::Instance().Validated(GameData::FromJson(response.body)))};
    } catch (const std::exception& error) {
        Log::Warning("The cloud save was refused: {}", error.what());
        co_return CloudRead{"the cloud save cannot be read"};
    }
}

// Merges the two saves at login. With the cloud at 30 and the device at 25 the cloud save is
// adopted; the other way round nothing is copied here, and a later `PostData` sends the local
// save. The callback's second argument is true when there was no cloud save.
Task<> FirebaseServiceController::SaveDataToDatabase(SyncReport successCallback, Report failCallback) {
    if (!firebaseUser || !IsSignedInAs(firebaseUser->id)) {
        Log::Error("Could not read the cloud save: nobody is signed in");
        co_return Tell(failCallback, "Can't connect to database.");
    }
    const std::string userId = firebaseUser->id;
    CloudRead cloud = co_await ReadCloud(userId);
    // The player may have signed out or switched accounts during the read, so the id taken before
    // it is checked again.
    if (!IsSignedInAs(userId)) cloud.error = "the user has signed out";
    if (!cloud.error.empty()) co_return Tell(failCallback, "Can't connect to database: " + cloud.error);

    // Cleared only after a successful read. A failed one leaves the hold that `PostData` placed,
    // and the cloud save stays protected.
    userAwaitingMerge.clear();
    DataController& data = DataController::Instance();
    if (!cloud.record) {
        Database::Write(userId, data.Data().ToJson());
    } else if (IsFurtherOn(*cloud.record)) {
        // The house and room being decorated stay those of this device. They have to be copied
        // before `ReplaceData` puts the cloud record in place of the local one.
        cloud.record->DecoCurrentHouse = data.DecoCurrentHouse();
        cloud.record->DecoCurrentRoom = data.DecoCurrentRoom();
        data.ReplaceData(*cloud.record);
        data.SaveData();
    }
    if (successCallback) successCallback("Data has saved", !cloud.record);
}

// The node is read before every post, since another device may have played on since the last.
Task<> FirebaseServiceController::PostData() {
    // While a merge is awaited for this user, the method leaves before it even reads the cloud.
    if (!firebaseUser || !IsSignedInAs(firebaseUser->id) || firebaseUser->id == userAwaitingMerge) co_return;
    const std::string userId = firebaseUser->id;
    const CloudRead cloud = co_await ReadCloud(userId);
    if (!IsSignedInAs(userId)) co_return;

    if (!cloud.error.empty()) {
        Log::Warning("The save was not copied to the cloud: {}", cloud.error);
    } else if (cloud.record && IsFurtherOn(*cloud.record)) {
        Log::Warning("The cloud save is further on, and is kept until a login merges the two");
        // Holds back further posts for this user, which would replace the better save, until
        // `SaveDataToDatabase` clears it. Another user's id does not match, so that user's posts
        // go on.
        userAwaitingMerge = userId;
    } else {
        Database::Write(userId, DataController::Instance().Data().ToJson());
    }
}

}  // namespace lumen
