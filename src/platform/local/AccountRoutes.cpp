// The login providers' tokens, authentication, and the database that holds the cloud saves.

#include "platform/Crypto.h"
#include "platform/Json.h"
#include "platform/http/Url.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

constexpr int idTokenLifetime = 3600;
constexpr int longLifetime = 60 * DateTime::secondsPerDay;
constexpr size_t userIdLength = 28;

/// A token issued for a hashed nonce is good only with the nonce itself.
std::string ProviderPurpose(const std::string& provider, const std::string& hashedNonce) {
    return "provider " + provider + " " + hashedNonce;
}

HttpResponse IssueProviderToken(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    const auto account = body.at("account").get<std::string>();
    if (account.empty()) return LocalServices::Refuse(400, "An account name is needed");
    const std::string purpose = ProviderPurpose(body.at("provider"), JsonMember<std::string>(body, "nonce"));
    return LocalServices::Reply({{"token", services.IssueToken(purpose, account, longLifetime)}});
}

HttpResponse SignInWithIdp(LocalServices& services, const Call& call) {
    auto credential = DecodeQuery(call.Body().at("postBody").get<std::string>());
    const std::string& provider = credential["providerId"];
    const std::string hashedNonce = credential.contains("nonce") ? Sha256Hex(credential["nonce"]) : "";
    const auto account =
        services.CheckToken(ProviderPurpose(provider, hashedNonce),
                            credential[credential.contains("id_token") ? "id_token" : "access_token"]);
    if (!account) return LocalServices::Refuse(400, "INVALID_IDP_RESPONSE");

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
    services.Route("POST", "/auth/v1/accounts:signInWithIdp", SignInWithIdp);
    services.Route("POST", "/authToken/v1/token", RefreshToken);
    services.Route("GET", "/database/*", AccessNode);
    services.Route("PUT", "/database/*", AccessNode);
}

}  // namespace lumen
