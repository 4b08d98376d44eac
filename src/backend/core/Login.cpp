// How the client logs in and stays so, and what it knows of the user.

#include <algorithm>
#include <cctype>

#include "backend/core/Constants.h"
#include "backend/core/DomainHelper.h"
#include "backend/core/ZenqClient.h"
#include "backend/events/OfflineFiles.h"
#include "backend/services/ZenqApp.h"
#include "backend/services/ZenqUser.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/Preferences.h"
#include "engine/time/Tween.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {
namespace {

constexpr const char* countryKey = "CountryCode";
constexpr const char* installChannelKey = "zenq_install_channel";

/// Attempts that each `Init` allows.
constexpr int loginRetry = 10;
constexpr float loginRetryDelay = 10;
constexpr double reloginCheckInterval = 0.1;
constexpr int retryAdjustNum = 5;
constexpr float adjustInvokeTime = 30;

/// A country is named by two letters; anything else from the lookup or a planted file is no code at all, so
/// that it is neither kept nor sent, and the next login looks the country up again.
std::string CountryCodeOrEmpty(const std::string& text) {
    constexpr size_t codeLength = 2;
    const bool isCode = text.size() == codeLength && std::ranges::all_of(text, [](char letter) {
                            return std::isalpha(static_cast<unsigned char>(letter));
                        });
    return isCode ? text : "";
}

void ReplaceIfPositive(int& tunable, int value) {
    if (value > 0) tunable = value;
}

}  // namespace

LoginInfo& ZenqClient::GetLoginInfo() {
    if (!loginInfo) loginInfo = GetLoginInfo(appId);
    loginInfo->userClassify = userClassify;
    return *loginInfo;
}

void ZenqClient::Init(const std::string& deviceId) {
    loginInfo = GetLoginInfo(appId);
    loginInfo->deviceId = deviceId;
    Init();
}

void ZenqClient::Init() {
    sdkVersion.zenqSdk = GetZenqSDKVersion();
    Log("Zenq Environment: " + NameOf(environment));
    GetLoginInfo().installChannel = GetInstallChannel();
    Use<DomainHelper>().SetDomain(environment);
    zenqToken.clear();
    retryCount = loginRetry;
    Login();
    StartRoutine(IETryRelogin());
}

void ZenqClient::Login() {
    if (!loginInfo) return;
    loginInfo->appId = std::string(Trim(loginInfo->appId));
    if (!loginInfo->IsValid() || retryCount <= 0) return;
    --retryCount;

    loginInfo->countryCode = CountryCodeOrEmpty(Prefs().GetString(countryKey));
    if (loginInfo->countryCode.empty()) {
        StartRoutine(LoginAfterCountryLookup());
        return;
    }
    StartRoutine(SendLogin([this](int status, const std::string&) {
        RecordFailedLogin();
        if (status == Status::failure) retryCount = 0;
        LoginLater();
    }));
}

Routine ZenqClient::LoginAfterCountryLookup() {
    const std::string code = co_await GetCountryCode();
    loginInfo->countryCode = code;
    Prefs().SetString(countryKey, code);
    co_await SendLogin([this](int status, const std::string& message) {
        RecordFailedLogin();
        if (logRuntime) Log::Error("Fail to login: {} {}", status, message);
        LoginLater();
    });
}

Task<std::string> ZenqClient::GetCountryCode() {
    HttpRequest request = HttpRequest::Get(Use<Settings>().Address("geolocation") + "/json");
    if (requestTimeOut > 0) request.timeout = requestTimeOut;
    const HttpResponse answer = co_await Use<HttpClient>().Send(std::move(request));
    if (answer.IsOk())
        co_return CountryCodeOrEmpty(JsonMember<std::string>(ParseJsonOrNull(answer.body), "country"));
    LogError("GetCountryCode Error: " + answer.Error());
    co_return "";
}

Routine ZenqClient::SendLogin(ErrorCallback onError) {
    RequestInfo request(Use<DomainHelper>().GetLoginUrl(), "POST");
    GetRequestResolver().Resolve(request, *loginInfo);
    return SendRequest<LoginResponse>(
        std::move(request), [this](const std::optional<LoginResponse>& reply) { ProcessLoginInfo(reply); },
        std::move(onError), false);
}

void ZenqClient::LoginLater() {
    Tween::Call(*this, loginRetryDelay, [this] { Login(); });
}

void ZenqClient::RecordFailedLogin() {
    SaveLoginService::WriteFileSync(applicationFolder, *loginInfo);
}

void ZenqClient::ProcessLoginInfo(const std::optional<LoginResponse>& reply) {
    try {
        if (!reply) throw std::runtime_error("the login reply could not be read");
        const std::string token = ReplaceAll(reply->accessToken, " ", "");
        if (token.empty()) return LoginLater();

        zenqToken = token;
        diffTicksWithServer = DateTime::FromTicks(reply->utcTime).Ticks() - UtcNow().Ticks();
        shouldRelogin = false;
        isTest = reply->isTest;
        isAllowTracking = reply->allowTracking;
        userId = reply->userId;
        isNewUser = reply->isNew;
        if (reply->createdAt > 0) installDate = DateTime::FromTicks(reply->createdAt);

        Constants& constants = Use<Constants>();
        ReplaceIfPositive(constants.LogBatchSize, reply->logBatchSize);
        ReplaceIfPositive(constants.DelayTimeSendScore, reply->delayTimeSendScore);
        ReplaceIfPositive(constants.DelaySendTimePlay, reply->delaySendTimePlay);

        OnLoginSuccess()();
        if (isTest) ZenqTester::SendAppInfo(appInfo);
        ZenqApp::SetSDKVersion(sdkVersion);
        if (logRuntime) Log("Zenq has logged in");
    } catch (const std::exception& error) {
        LoginLater();
        if (logRuntime) LogException(error);
    }
}

Routine ZenqClient::IETryRelogin() {
    while (loginInfo && loginInfo->IsValid()) {
        if (shouldRelogin) co_await SendLogin({});
        co_await RealSeconds(reloginCheckInterval);
    }
}

DateTime ZenqClient::GetServerUtcTime() const {
    return DateTime::FromTicks(UtcNow().Ticks() + diffTicksWithServer);
}

void ZenqClient::SetUserClassify(std::string value) {
    if (!userClassify.empty()) return LogError("UserClassify is set only once");
    userClassify = std::move(value);
}

void ZenqClient::SetInstallChannel(const std::string& value) {
    if (value.empty()) return;
    installChannel = value;
    Prefs().SetString(installChannelKey, value);
    if (IsLoggedIn()) ZenqUser::UpdateInstallChannel(value, userClassify, {});
}

const std::string& ZenqClient::GetInstallChannel() {
    if (installChannel.empty()) installChannel = Prefs().GetString(installChannelKey);
    return installChannel;
}

void ZenqClient::SetFunctionGetAdjustId(std::function<std::string()> getter) {
    getAdjustIdFunc = std::move(getter);
    GetAdjustIdLater();
}

void ZenqClient::SetFunctionGetAdjustId(std::function<void(RequestInfo::TextCallback)> getter) {
    getAdjustIdFunc2 = std::move(getter);
    GetAdjustIdLater();
}

std::string ZenqClient::GetZenqId() const {
    try {
        return zenqId.empty() && getAdjustIdFunc ? getAdjustIdFunc() : zenqId;
    } catch (const std::exception&) {
        return "";
    }
}

void ZenqClient::GetAdjustIdLater() {
    Tween::Call(*this, adjustInvokeTime, [this] { InvokeGetAdjustId(); });
}

void ZenqClient::InvokeGetAdjustId() {
    const auto retry = [this] {
        if (++retryAdjustCount <= retryAdjustNum) GetAdjustIdLater();
    };
    const auto setProperty = [](const std::string& id) {
        ZenqUser::SetUserProperties(std::vector<Property>{{PropertyPreset::zenqid, id}});
    };
    if (const std::string id = GetZenqId(); !id.empty()) {
        if (IsLoggedIn()) setProperty(id);
        return;
    }
    if (!getAdjustIdFunc2) return retry();
    getAdjustIdFunc2(Guard([this, retry, setProperty](const std::string& id) {
        zenqId = id;
        if (!id.empty() && IsLoggedIn()) return setProperty(id);
        retry();
    }));
}

}  // namespace lumen::Zenq
