/*
 * Gets a credential, or the state of one, from the login server. LoginWithAppleId takes the
 * account from the sheet and QuickLogin takes it from the secure storage, and both then go through
 * Issue, which posts the request and remembers the account on success. No result is returned
 * directly: Deliver queues it in `arrived`, and Update runs that queue. A task from this client
 * therefore stays unfinished until Update is called after its answer was queued.
 */
#include "platform/login/AppleIdClient.h"

#include "engine/Application.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/login/LoginSheet.h"
#include "platform/login/SecureStorage.h"

namespace lumen {
namespace {

constexpr const char* provider = "apple.com";
/// Which account the device last signed in with: the client's own memory, kept with the credentials.
constexpr const char* lastAccount = "apple_client_account";

std::string LoginAddress(const std::string& path) {
    return Use<Settings>().Address("login") + path;
}

// A name that matches none of the three gives NotFound and no error.
AppleIdClient::CredentialState StateNamed(const std::string& name) {
    using enum AppleIdClient::CredentialState;
    return name == "authorized"    ? Authorized
           : name == "revoked"     ? Revoked
           : name == "transferred" ? Transferred
                                   : NotFound;
}

}  // namespace

bool AppleIdClient::IsSupported(Platform platform) {
    return platform == Platform::IOS;
}

template <class T>
Task<T> AppleIdClient::Deliver(T value) {
    // The queued callback holds a copy of the source, and finishing that copy completes the task
    // returned here.
    TaskSource<T> delivered;
    arrived.push_back([delivered, value = std::move(value)] { delivered.Finish(value); });
    return delivered.GetTask();
}

void AppleIdClient::Update() {
    // The queue is swapped out before it is run, so an answer queued by one of these callbacks
    // waits for the next Update and does not disturb the loop.
    for (auto due = std::exchange(arrived, {}); !due.empty(); due.pop_front()) due.front()();
}

Task<AppleIdClient::LoginResult> AppleIdClient::LoginWithAppleId(std::string nonce) {
    const std::optional<std::string> account = co_await LoginSheet::Ask("test_login_apple");
    if (!account)
        co_return co_await Deliver(LoginResult{.error = Error{"Canceled", "The login was cancelled"}});
    co_return co_await Issue(*account, std::move(nonce));
}

Task<AppleIdClient::LoginResult> AppleIdClient::QuickLogin(std::string nonce) {
    const std::optional<std::string> account = Use<SecureStorage>().Get(lastAccount);
    if (!account)
        co_return co_await Deliver(LoginResult{.error = Error{"Unknown", "No account was used here"}});
    co_return co_await Issue(*account, std::move(nonce));
}

Task<AppleIdClient::LoginResult> AppleIdClient::Issue(std::string account, std::string nonce) {
    HttpRequest request = HttpRequest::PostJson(
        LoginAddress("/token"), DumpJson({{"provider", provider}, {"account", account}, {"nonce", nonce}}));
    // The reply is the credential: it may come only over https, or from this machine.
    request.carriesCredential = true;
    const HttpResponse response = co_await Use<HttpClient>().Send(std::move(request));
    const Json reply = ParseJsonOrNull(response.body);
    Credential credential{JsonMember<std::string>(reply, "user"), JsonMember<std::string>(reply, "token"),
                          JsonMember<std::string>(reply, "code")};
    // A successful status is not enough, as the user and the token must both be present, while an
    // empty authorization code is let through. A successful reply without a token gives "The reply
    // holds no credential"; a failed request gives the response's own error.
    if (!response.IsOk() || credential.user.empty() || credential.identityToken.empty()) {
        co_return co_await Deliver(LoginResult{
            .error = Error{"Failed", response.IsOk() ? "The reply holds no credential" : response.Error()}});
    }
    // Stored only after the checks, so a failed login leaves the earlier account in place for
    // QuickLogin.
    Use<SecureStorage>().Set(lastAccount, account);
    co_return co_await Deliver(LoginResult{.credential = std::move(credential)});
}

Task<AppleIdClient::StateResult> AppleIdClient::GetCredentialState(std::string user) {
    const HttpResponse response = co_await Use<HttpClient>().Send(
        HttpRequest::PostJson(LoginAddress("/state"), DumpJson({{"user", user}})));
    // Here the state keeps its default of NotFound, so a caller has to look at `error` before it
    // believes the state.
    if (!response.IsOk()) co_return co_await Deliver(StateResult{.error = Error{"Failed", response.Error()}});
    co_return co_await Deliver(
        StateResult{StateNamed(JsonMember<std::string>(ParseJsonOrNull(response.body), "state"))});
}

}  // namespace lumen
