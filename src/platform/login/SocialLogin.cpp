/*
 * Logs a player in through the sheet and the login server, then makes requests as that user. The
 * token and user id in the secure storage are the only record of who is logged in: LogIn writes
 * them, LogOut removes them, and IsLoggedIn and Graph read them through CurrentAccount. The object
 * itself keeps just the initialized flag and the callback that Init stores, so Init has to run
 * before LogIn if the game is to hear about the sheet.
 */
#include "platform/login/SocialLogin.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/login/LoginSheet.h"
#include "platform/login/SecureStorage.h"

namespace lumen {
namespace {

// The names under which the package keeps its user in the secure storage.
constexpr const char* tokenName = "social_access_token";
constexpr const char* userName = "social_user_id";
constexpr const char* provider = "facebook.com";

std::string LoginAddress(const std::string& path) {
    return Use<Settings>().Address("login") + path;
}

}  // namespace

void SocialLogin::Init(const std::function<void()>& onInitialized, std::function<void(bool)> hide) {
    onGameShown = std::move(hide);
    // Set before the callback runs, so code called from it already sees an initialized login.
    isInitialized = true;
    if (onInitialized) onInitialized();
}

void SocialLogin::ActivateApp() {
    Log::Info("The social login has been told that the game is active");
}

bool SocialLogin::IsLoggedIn() {
    return CurrentAccount().has_value();
}

std::optional<SocialAccount> SocialLogin::CurrentAccount() {
    SecureStorage& storage = Use<SecureStorage>();
    auto token = storage.Get(tokenName);
    auto user = storage.Get(userName);
    // Both entries are needed: a token without a user id, or the reverse, counts as logged out.
    if (!token || !user) return {};
    return SocialAccount{std::move(*user), std::move(*token)};
}

Task<bool> SocialLogin::LogIn(std::vector<std::string> readPermissions) {
    if (onGameShown) onGameShown(false);
    const std::optional<std::string> account = co_await LoginSheet::Ask("test_login_social");
    // The game is told that it shows again as soon as the sheet is answered, also after a cancel,
    // and before the request is sent.
    if (onGameShown) onGameShown(true);
    // A cancel changes nothing in the storage, so the result is true if an earlier user is still
    // logged in.
    if (!account) co_return IsLoggedIn();

    HttpRequest request = HttpRequest::PostJson(
        LoginAddress("/token"),
        DumpJson({{"provider", provider}, {"account", *account}, {"scope", Join(readPermissions, ",")}}));
    // The reply is the token: it may come only over https, or from this machine.
    request.carriesCredential = true;
    const HttpResponse response = co_await Use<HttpClient>().Send(std::move(request));
    const Json reply = ParseJsonOrNull(response.body);
    const auto token = JsonMember<std::string>(reply, "token");
    const auto user = JsonMember<std::string>(reply, "user");
    // Nothing has been stored at this point, so a failed login leaves the earlier entries as they
    // were.
    if (!response.IsOk() || token.empty() || user.empty()) {
        Log::Warning("The social login failed: {}",
                     response.IsOk() ? "the reply names no user" : response.Error());
        co_return false;
    }
    SecureStorage& storage = Use<SecureStorage>();
    storage.Set(tokenName, token);
    storage.Set(userName, user);
    co_return true;
}

void SocialLogin::LogOut() {
    SecureStorage& storage = Use<SecureStorage>();
    storage.Remove(tokenName);
    storage.Remove(userName);
}

Task<SocialLogin::GraphResult> SocialLogin::Graph(std::string query) {
    const auto account = CurrentAccount();
    if (!account) co_return GraphResult{.error = "Nobody is logged in"};
    HttpRequest request =
        HttpRequest::Get(LoginAddress("/graph/" + query.substr(query.find_first_not_of('/'))));
    request.headers["Authorization"] = "Bearer " + account->accessToken;
    const HttpResponse response = co_await Use<HttpClient>().Send(std::move(request));
    Json reply = ParseJsonOrNull(response.body);
    // The server's own message, at error.message in the reply, is preferred; the response's error
    // is used when the reply has none.
    if (!response.IsOk())
        co_return GraphResult{.error =
                                  JsonMember(JsonMember<Json>(reply, "error"), "message", response.Error())};
    // A successful reply must still be an object: a list, or a body that does not parse, gives an
    // error and a null result.
    if (!reply.is_object()) co_return GraphResult{.error = "The reply is no dictionary"};
    co_return GraphResult{.result = std::make_shared<Json>(std::move(reply))};
}

// Needs no logged-in user and adds no token to the request, unlike Graph.
Task<std::optional<std::string>> SocialLogin::Download(std::string url) {
    const HttpResponse response = co_await Use<HttpClient>().Send(HttpRequest::Get(std::move(url)));
    if (!response.IsOk()) {
        Log::Warning("The picture could not be downloaded: {}", response.Error());
        co_return std::nullopt;
    }
    co_return response.body;
}

}  // namespace lumen
