#pragma once

#include <optional>
#include <string>

#include "engine/time/Task.h"
#include "platform/http/Http.h"

namespace lumen {

/// What a login provider hands over as proof.
struct Credential {
    std::string providerId;
    std::string accessToken;
    std::string idToken;
    std::string rawNonce;
    std::string authorizationCode;
};

struct AuthUser {
    std::string id;
    std::string displayName;
};

/// The authentication service. Its tokens are held in memory only.
class Authentication {
public:
    struct Result {
        /// Why it failed, or empty.
        std::string error;
        /// A sign-out or another sign-in came first.
        bool isCancelled = false;
    };

    Task<Result> SignIn(Credential credential);
    void SignOut();
    const std::optional<AuthUser>& CurrentUser() const { return user; }

    /// Sends a request with the user's token as its `auth` parameter. A token that the server refuses is
    /// refreshed, and the request sent once more.
    Task<HttpResponse> SendAsUser(HttpRequest request);

private:
    Task<bool> Refresh();

    std::optional<AuthUser> user;
    std::string idToken;
    std::string refreshToken;
    /// Counts sign-ins and sign-outs, so that a late answer to an earlier one is dropped.
    int generation = 0;
};

/// The children of the realtime database's root, as JSON texts, reached as the signed-in user.
namespace Database {

/// The body is "null" for a node that is empty.
Task<HttpResponse> Read(const std::string& key);
Task<HttpResponse> Write(const std::string& key, std::string json);

}  // namespace Database

}  // namespace lumen
