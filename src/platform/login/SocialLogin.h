#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/Task.h"

namespace lumen {

struct SocialAccount {
    std::string userId;
    /// A credential: it lives in the secure storage only.
    std::string accessToken;
};

/// The social network's login, as its phone package behaves, in a stand-in of our own: a `LoginSheet` names
/// the account, and the login server issues the token. The logged-in user outlives the run.
class SocialLogin {
public:
    struct GraphResult {
        /// The reply's dictionary; null when there is none.
        std::shared_ptr<nlohmann::ordered_json> result;
        std::string error;
        bool isCancelled = false;
    };

    bool IsInitialized() const { return isInitialized; }
    /// `onInitialized` runs once it is ready; `onGameShown` is told false when the package's screen
    /// covers the game, and true when the game shows again.
    void Init(const std::function<void()>& onInitialized, std::function<void(bool)> onGameShown);
    void ActivateApp();

    bool IsLoggedIn();
    std::optional<SocialAccount> CurrentAccount();
    /// Shows the sheet. True when a user is logged in afterwards.
    Task<bool> LogIn(std::vector<std::string> readPermissions);
    void LogOut();

    /// A GET of the graph as the logged-in user, such as "me?fields=name".
    Task<GraphResult> Graph(std::string query);
    /// The bytes at an address that the graph gave.
    static Task<std::optional<std::string>> Download(std::string url);

private:
    bool isInitialized = false;
    std::function<void(bool)> onGameShown;
};

}  // namespace lumen
