// The login providers' tokens and profiles, authentication, and the database that holds the cloud saves.

#include "engine/system/Files.h"
#include "platform/Crypto.h"
#include "platform/Json.h"
#include "platform/http/Url.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

constexpr int idTokenLifetime = 3600;
constexpr int longLifetime = 60 * DateTime::secondsPerDay;
/// The game keeps the code and signs in with it again at every start, as a returning user does, so it lasts
/// as long as the identity token that comes with it.
constexpr int codeLifetime = longLifetime;
constexpr size_t userIdLength = 28;
constexpr size_t providerUserLength = 20;
/// Drawn for the stand-in profiles, at the size the game asks for.
constexpr const char* profilePicture = "/art/services/login/profile.png";
constexpr const char* signedUsers = "login_users";

/// A token issued for a hashed nonce is good only with the nonce itself.
std::string ProviderPurpose(const std::string& provider, const std::string& hashedNonce) {
    return "provider " + provider + " " + hashedNonce;
}

std::string CodePurpose(const std::string& provider) {
    return "code " + provider;
}

std::string ProviderUser(const std::string& provider, const std::string& account) {
    return Sha256Hex("user " + provider + "\n" + account).substr(0, providerUserLength);
}

/// Stands in for the providers' own servers: the account is whatever name the player typed. The second
/// provider also hands out an authorization code, and remembers its users for their credential state.
HttpResponse IssueProviderToken(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    const auto account = body.at("account").get<std::string>();
    const auto provider = body.at("provider").get<std::string>();
    if (account.empty()) return LocalServices::Refuse(400, "An account name is needed");
    const std::string purpose = ProviderPurpose(provider, JsonMember<std::string>(body, "nonce"));
    const std::string user = ProviderUser(provider, account);
    Json reply = {{"token", services.IssueToken(purpose, account, longLifetime)}, {"user", user}};
    if (body.contains("nonce")) {
        reply["code"] = services.IssueToken(CodePurpose(provider), account, codeLifetime);
        Json users = services.Load(signedUsers);
        users[user] = "authorized";
        services.Store(signedUsers, users);
    }
    return LocalServices::Reply(reply);
}

HttpResponse CredentialState(LocalServices& services, const Call& call) {
    const Json users = services.Load(signedUsers);
    return LocalServices::Reply(
        {{"state",
          JsonMember(users, call.Body().at("user").get<std::string>().c_str(), std::string("notFound"))}});
}

/// The profile of the account that the bearer token was issued to.
HttpResponse AnswerGraph(LocalServices& services, const Call& call) {
    const std::string bearer = call.request.Header("Authorization");
    const auto account = services.CheckToken(ProviderPurpose("facebook.com", ""),
                                             bearer.starts_with("Bearer ") ? bearer.substr(7) : "");
    if (!account) return LocalServices::Reply({{"error", {{"message", "Invalid OAuth access token"}}}}, 401);
    if (call.rest == "me" && call.Query("fields") == "name")
        return LocalServices::Reply({{"id", ProviderUser("facebook.com", *account)}, {"name", *account}});
    if (call.rest == "me/picture" && call.Query("redirect") == "false") {
        return LocalServices::Reply({{"data",
                                      {{"url", call.origin + "/login/picture/profile.png"},
                                       {"width", std::atoi(call.Query("width").c_str())},
                                       {"height", std::atoi(call.Query("height").c_str())}}}});
    }
    return LocalServices::Refuse(404, "Unknown field");
}

HttpResponse ServePicture(LocalServices& services, const Call& call) {
    if (call.rest != "profile.png") return LocalServices::Refuse(404, "Not found");
    return {200, ReadFile(services.AssetFolder() + profilePicture).value(), "image/png"};
}

HttpResponse SignInWithIdp(LocalServices& services, const Call& call) {
    auto credential = DecodeQuery(call.Body().at("postBody").get<std::string>());
    const std::string& provider = credential["providerId"];
    const std::string hashedNonce = credential.contains("nonce") ? Sha256Hex(credential["nonce"]) : "";
    const auto account =
        services.CheckToken(ProviderPurpose(provider, hashedNonce),
                            credential[credential.contains("id_token") ? "id_token" : "access_token"]);
    if (!account) return LocalServices::Refuse(400, "INVALID_IDP_RESPONSE");
    if (credential.contains("code") &&
        services.CheckToken(CodePurpose(provider), credential["code"]) != account)
        return LocalServices::Refuse(400, "INVALID_IDP_RESPONSE");

    const std::string userId = Sha256Hex(provider + "\n" + *account).substr(0, userIdLength);
    return LocalServices::Reply({{"localId", userId},
                                 {"displayName", *account},
                                 {"idToken", services.IssueToken("id", userId, idTokenLifetime)},
                                 {"refreshToken", services.IssueToken("refresh", userId, longLifetime)},
                                 {"expiresIn", std::to_string(idTokenLifetime)}});
}

HttpResponse RefreshToken(LocalServices& services, const Call& call) {
    const std::string refreshToken = DecodeQuery(call.request.body)["refresh_token"];
    const auto userId = services.CheckToken("refresh", refreshToken);
    if (!userId) return LocalServices::Refuse(400, "INVALID_REFRESH_TOKEN");
    return LocalServices::Reply({{"id_token", services.IssueToken("id", *userId, idTokenLifetime)},
                                 {"refresh_token", refreshToken},
                                 {"expires_in", std::to_string(idTokenLifetime)}});
}

/// A token reaches only its own user's node, so the file's name never comes from the caller.
HttpResponse AccessNode(LocalServices& services, const Call& call) {
    const auto userId = services.CheckToken("id", call.Query("auth"));
    if (!userId || call.rest != *userId + ".json")
        return LocalServices::Reply({{"error", "Permission denied"}}, 401);
    const std::string node = "database/" + *userId;
    if (call.request.method == "PUT") services.Store(node, {{"value", ParseJson(call.request.body)}});
    return LocalServices::Reply(services.Load(node)["value"]);
}

}  // namespace

void AddAccountRoutes(LocalServices& services) {
    services.Route("POST", "/login/token", IssueProviderToken);
    services.Route("POST", "/login/state", CredentialState);
    services.Route("GET", "/login/graph/*", AnswerGraph);
    services.Route("GET", "/login/picture/*", ServePicture);
    services.Route("POST", "/auth/v1/accounts:signInWithIdp", SignInWithIdp);
    services.Route("POST", "/authToken/v1/token", RefreshToken);
    services.Route("GET", "/database/*", AccessNode);
    services.Route("PUT", "/database/*", AccessNode);
}

}  // namespace lumen
