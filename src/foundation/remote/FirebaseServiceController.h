#pragma once

#include "engine/scene/Manager.h"
#include "platform/remote/Authentication.h"

namespace lumen {

struct GameData;

/// The game's door to remote configuration, analytics, authentication and the cloud copy of the save.
/// It also drives start-up: "Splash" loads when the configuration has been fetched, or 7 s have passed.
class FirebaseServiceController : public Manager<FirebaseServiceController> {
public:
    /// A callback may be empty.
    using Report = std::function<void(const std::string&)>;
    /// Is also told whether the user had no cloud save yet.
    using SyncReport = std::function<void(const std::string&, bool)>;

    // A remote parameter, or else its built-in counterpart; empty when there is neither.
    std::string GetHotelData(const std::string& key) const;
    std::string GetLevelData(const std::string& key) const;
    std::string GetBoostsData() const;
    std::string GetPassHelperData() const;
    std::string GetPlayerClassifyData() const;
    std::string GetDecorateConfig() const;
    std::string GetVersion() const;
    std::string GetAdsInhouseUnlockData() const;
    bool ShouldShowGoodRate() const;
    /// The devices that get the cheat panel.
    std::vector<std::string> GetPlayTestIds() const;

    static void LogGoldEarn(const std::string& source, int amount);
    static void LogGoldSpend(const std::string& source, int amount);
    static void LogGemEarn(const std::string& source, int amount);
    static void LogGemSpend(const std::string& source, int amount);

    Task<> SignInWithFBToken(std::string token, Report successCallback, Report failCallback);
    Task<> SignInWithAppleId(std::string identityToken, std::string authorizationCode, std::string rawNonce,
                             Report successCallback, Report failCallback);
    void SignOutAuth();

    /// Merges the signed-in user's cloud save with the local one: that with more passed levels wins.
    Task<> SaveDataToDatabase(SyncReport successCallback, Report failCallback);
    /// Copies the save to the cloud, when signed in. It never replaces a cloud save that is further on.
    Task<> PostData();

    /// Set by a sign-in, and kept after a sign-out.
    std::optional<AuthUser> firebaseUser;

private:
    struct CloudRead {
        std::string error;
        /// Null for an empty node.
        std::shared_ptr<GameData> record;
    };

    void OnRegistration() override;
    Task<> FetchConfiguration();
    Routine LoadSplashAtLatest();
    void LoadSplashOnce();

    Task<> SignIn(Credential credential, Report successCallback, Report failCallback);
    static Task<CloudRead> ReadCloud(std::string userId);
    bool IsSignedInAs(const std::string& userId) const;

    /// Null until the services have been found usable.
    Authentication* firebaseAuth = nullptr;
    bool shouldAutoLoadSplash = false;
    /// The user whose cloud save was found to be further on; nothing is posted for them until a merge.
    std::string userAwaitingMerge;
};

}  // namespace lumen
