/*
 * Signs a user in with a provider's credential, keeps the tokens that come back, and sends
 * requests on that user's behalf. SignIn fills the user and both tokens; SendAsUser adds the id
 * token to a request and, on a 401, has Refresh trade the refresh token for a new one before it
 * tries again. The three remember the generation they started in and compare it after a reply
 * arrives, since a sign-in or sign-out may have replaced the shared tokens meanwhile. Database
 * goes through SendAsUser.
 */
#include "platform/remote/Authentication.h"

#include "engine/Application.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace lumen {
namespace {

constexpr int unauthorized = 401;

// An ordinary function, not a coroutine, so its reference parameters are read before it returns.
// The project's key is in the address, hence the credential mark.
Task<HttpResponse> Post(const std::string& server, const std::string& path, const std::string& type,
                        std::string body) {
    const Settings& settings = Use<Settings>();
    return Use<HttpClient>().Send(
        {.method = "POST",
         .url = settings.Address(server) + path + "?key=" + PercentEncode(settings.Get("project.apiKey")),
         .headers = {{"Content-Type", type}},
         .body = std::move(body),
         .carriesCredential = true});
}

std::string EncodeCredential(const Credential& credential) {
    std::vector<std::pair<std::string, std::string>> fields = {{"providerId", credential.providerId},
                                                               {"access_token", credential.accessToken},
                                                               {"id_token", credential.idToken},
                                                               {"nonce", credential.rawNonce},
                                                               {"code", credential.authorizationCode}};
    // Drops what the provider did not supply: an id token with a nonce leaves no access_token or
    // code field.
    std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
    return EncodeQuery(fields);
}

std::string NodeAddress(const std::string& key) {
    return Use<Settings>().Address("database") + "/" + PercentEncode(key) + ".json";
}

}  // namespace

Task<Authentication::Result> Authentication::SignIn(Credential credential) {
    const int own = ++generation;
    const Json body = {{"postBody", EncodeCredential(credential)},
                       {"requestUri", "http://localhost"},
                       {"returnSecureToken", true}};
    const HttpResponse response =
        co_await Post("auth", "/v1/accounts:signInWithIdp", "application/json", DumpJson(body));
    // A newer sign-in or a sign-out owns the state by now, and this reply must not touch it.
    if (own != generation) co_return Result{"cancelled", true};

    const Json reply = ParseJsonOrNull(response.body);
    if (!response.IsOk())
        co_return Result{JsonMember(JsonMember<Json>(reply, "error"), "message", response.Error())};
    const auto id = JsonMember<std::string>(reply, "localId");
    const auto token = JsonMember<std::string>(reply, "idToken");
    if (id.empty() || token.empty()) co_return Result{"the reply names no user"};

    // A second step, for requests that began while this sign-in was waiting: one that noted
    // generation 5 now finds 6, and will not refresh with the new user's tokens.
    ++generation;
    user = {id, JsonMember<std::string>(reply, "displayName")};
    idToken = token;
    refreshToken = JsonMember<std::string>(reply, "refreshToken");
    co_return Result{};
}

void Authentication::SignOut() {
    ++generation;
    user.reset();
    idToken.clear();
    refreshToken.clear();
}

Task<HttpResponse> Authentication::SendAsUser(HttpRequest request) {
    const int own = generation;
    const auto send = [&] {
        // Works on a copy, because the request may be sent twice. The token is read at each call,
        // so the second send uses the refreshed one.
        HttpRequest signedRequest = request;
        // The address must not have a query of its own yet.
        signedRequest.url += "?auth=" + PercentEncode(idToken);
        signedRequest.carriesCredential = true;
        return Use<HttpClient>().Send(std::move(signedRequest));
    };
    const HttpResponse response = co_await send();
    if (response.status != unauthorized || !user || own != generation) co_return response;
    const bool isRefreshed = co_await Refresh();
    co_return isRefreshed ? co_await send() : response;
}

Task<bool> Authentication::Refresh() {
    const int own = generation;
    const HttpResponse response =
        co_await Post("authToken", "/v1/token", "application/x-www-form-urlencoded",
                      EncodeQuery({{"grant_type", "refresh_token"}, {"refresh_token", refreshToken}}));
    const Json reply = ParseJsonOrNull(response.body);
    if (own != generation || !response.IsOk() || !reply.contains("id_token")) co_return false;
    idToken = JsonMember<std::string>(reply, "id_token");
    // Keeps the old refresh token when the reply brings none.
    refreshToken = JsonMember(reply, "refresh_token", refreshToken);
    co_return true;
}

Task<HttpResponse> Database::Read(const std::string& key) {
    return Use<Authentication>().SendAsUser(HttpRequest::Get(NodeAddress(key)));
}

Task<HttpResponse> Database::Write(const std::string& key, std::string json) {
    HttpRequest request = HttpRequest::PostJson(NodeAddress(key), std::move(json));
    // PUT replaces the node's value; a POST would add a child under a generated key.
    request.method = "PUT";
    return Use<Authentication>().SendAsUser(std::move(request));
}

}  // namespace lumen
