#pragma once

#include "backend/core/LogUtil.h"
#include "backend/models/AppInfo.h"
#include "backend/models/ConfigResponse.h"
#include "backend/transport/RequestInfo.h"
#include "backend/transport/Resolvers.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

namespace lumen::Zenq {

class ScheduledTaskRunnerService;

/// Selects the paths of the login and the event log.
enum class RequestContentType { Json, MessagePack };

/// The statuses that the client acts on, or reports in a server's place.
namespace Status {
constexpr int unauthorized = 401;
constexpr int notLoggedIn = 403;
constexpr int failure = 500;
constexpr int noAnswer = 502;
constexpr int noNetwork = 504;
constexpr int maintenance = 600;
}  // namespace Status

using ErrorCallback = std::function<void(int status, const std::string& message)>;
template <class T>
using SuccessCallback = std::function<void(const Decoded<T>&)>;

struct SendResult {
    bool success = false;
    int status = 0;
    /// Whether `status` is the server's own.
    bool wasAnswered = false;
};

/// The state and the life of the Zenq client. Each group of operations names the file that defines it.
class ZenqClient : public Component {
public:
    using ConfigCallback = std::function<void(const ConfigResponse&)>;

    /// Null when there is none.
    static ZenqClient* GetInstance();
    static void SetInstance(ZenqClient& client);

    // The host's hooks, which are there before the client is.
    static Event<>& OnLoginSuccess();
    static Event<const std::string&>& OnMaintain();
    /// The address, status and message; raised before each error callback of a request routine.
    static Event<const std::string&, int, const std::string&>& OnApiError();
    static Event<const ConfigResponse&>& OnGetConfig();

    // Settings; `ZenqSettings` describes them.

    void SetAppId(std::string value) { appId = std::move(value); }
    void SetLogRuntime(bool value) { logRuntime = value; }
    void SetRequestTimeOut(int seconds) { requestTimeOut = seconds; }
    void SetBackgroundInterval(int milliseconds) { backgroundInterval = milliseconds; }
    void SetBackgroundIntervalMax(int milliseconds) { backgroundIntervalMax = milliseconds; }
    const std::string& GetAppId() const { return appId; }
    bool AllowLogRuntime() const { return logRuntime; }
    RequestContentType GetRequestContentType() const { return requestContentType; }
    const std::string& GetApplicationFolder() const { return applicationFolder; }

    virtual void Log(std::string_view message) const { LogUtil::Log(message); }
    virtual void LogError(std::string_view message) const { LogUtil::LogError(message); }
    virtual void LogWarning(std::string_view message) const { LogUtil::LogWarning(message); }
    virtual void LogException(const std::exception& exception) const { LogUtil::LogException(exception); }
    virtual void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
        LogUtil::LogRequestInfo(*this, requestInfo, responseCode);
    }

    // Time: ZenqClient.cpp

    /// Whole seconds for which the application has run since the client was made.
    int TimeCount() const { return timeCount; }
    int GetTotalTimePlay() const;
    /// Call these around something like a full-screen advertisement: a pause between them counts as play.
    void MarkManualPause();
    void OnApplicationResume();

    // Configuration: Configuration.cpp

    /// Always ends in `onSuccess`, with the default configuration if need be. A `deviceId` replaces the
    /// device's own.
    virtual void GetConfig(const ConfigCallback& onSuccess, const std::string& deviceId = "");
    void SetEnvironment(Environment value);
    Environment GetEnvironment() const { return environment; }

    // Login and identity: Login.cpp

    /// Logs out and in again, with a fresh allowance of attempts.
    virtual void Init();
    virtual void Init(const std::string& deviceId);
    LoginInfo& GetLoginInfo();
    bool IsLoggedIn() const { return !zenqToken.empty(); }
    /// Kept in memory only; never log it.
    const std::string& GetAccessToken() const { return zenqToken; }

    // As the last login said.
    const std::string& UserId() const { return userId; }
    bool IsNewUser() const { return isNewUser; }
    bool IsAllowTracking() const { return isAllowTracking; }
    std::optional<DateTime> GetInstallDate() const { return installDate; }
    DateTime GetServerUtcTime() const;

    /// Only the first class counts.
    void SetUserClassify(std::string value);
    void SetInstallChannel(const std::string& value);
    const std::string& GetInstallChannel();

    /// How to come by the attribution id. The client asks every half minute until it has one, six times at
    /// most.
    void SetFunctionGetAdjustId(std::function<std::string()> getter);
    void SetFunctionGetAdjustId(std::function<void(RequestInfo::TextCallback)> getter);
    std::string GetZenqId() const;

    // What the reports after a login say: services/ZenqApp.cpp

    void SetAdjustInfo(const AdjustInfo& value);
    void SetIronSourceInfo(const IronSourceInfo& value);
    void SetMAXInfo(const MAXInfo& value);
    void SetAdmobInfo(const AdmobInfo& value, const std::string& versionSdk);
    void SetFacebookInfo(const FacebookInfo& value, const std::string& versionSdk);
    void SetFirebaseInfo(const std::string& versionSdk);
    static std::string GetZenqSDKVersion();
    const SDKVersion& GetSDKVersion() const { return sdkVersion; }
    const AppInfo& GetAppInfo() const { return appInfo; }

    // Ranking events: services/ZenqRanking.cpp

    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { timeSendScore = 0; }

    // Requests: transport/Transport.cpp

    /// The request routine, to be started on this client. It ends in one of the two callbacks; an answer that
    /// cannot be decoded is a success without a value. A JSON `T` needs "backend/transport/JsonHelper.h".
    template <class T>
    Routine SendRequest(RequestInfo requestInfo, SuccessCallback<T> successCallback,
                        ErrorCallback errorCallback, bool forceAuthen) {
        // The analyzer takes the routine's frame, which the routine frees, for a leak.
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        return Exchange(
            {std::move(requestInfo), Decoding<T>(std::move(successCallback)), std::move(errorCallback)},
            forceAuthen);
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    /// The same for a form, except that a 401 logs in again without a word and a 600 is a refusal like any
    /// other.
    template <class T>
    Routine SendMultiPartFormData(std::vector<FormSection> formData, RequestInfo requestInfo,
                                  bool forceAuthen, SuccessCallback<T> successCallback,
                                  ErrorCallback errorCallback) {
        return Exchange({std::move(requestInfo), Decoding<T>(std::move(successCallback)),
                         std::move(errorCallback), std::move(formData)},
                        forceAuthen);
    }
    /// The awaited transport, for work in the background: it raises no hook and keeps the token.
    Task<SendResult> SendRequestAsync(RequestInfo requestInfo, Callback errorCallback, bool forceLogin);
    static void InvokeErrorCallback(const RequestInfo& requestInfo, int statusCode, const std::string& error,
                                    const ErrorCallback& errorCallback);

    virtual const IZenqRequestResolver& GetRequestResolver() const = 0;
    ResponseResolver GetResolver() const { return ResponseResolver(GetResponseResolver()); }

    // The event log: events/EventPasses.cpp

    static void AddLogRequestToQueue(EventItem item);
    /// Stamps the event with the install channel known now.
    void AddToBatch(EventPage& batch, EventItem item);
    /// One pass of the runner: the queue, and if that went well the offline files.
    Task<> DoWorkBackgroundAsync();
    Task<bool> SendEventBatchBackgroundThread(const EventPage& batch);
    Task<bool> SendLoginBackGround(const LoginInfo& recorded);
    /// The browser build's way: every page at once, and back on the queue if it fails.
    void SendAllEventQueueMainThread();
    void SendEventBatchNowMainThread(const EventPage& batch);

protected:
    void OnCreate() override;
    void SetRequestContentType(RequestContentType type) { requestContentType = type; }

    virtual LoginInfo GetLoginInfo(const std::string& appId) const = 0;
    virtual const IZenqResponseResolver& GetResponseResolver() const = 0;

private:
    /// A request of one of the two routines.
    struct Call {
        RequestInfo request;
        RequestInfo::TextCallback onBody;
        ErrorCallback onError;
        std::optional<std::vector<FormSection>> form;
    };

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    Routine CountSeconds();

    void TakeConfig(const std::string& reply, const ConfigCallback& onSuccess);
    void DeliverConfig(const ConfigResponse& config, const ConfigCallback& onSuccess);

    void Login();
    void LoginLater();
    Routine LoginAfterCountryLookup();
    Task<std::string> GetCountryCode();
    Routine SendLogin(ErrorCallback onError);
    void RecordFailedLogin();
    void ProcessLoginInfo(const std::optional<LoginResponse>& reply);
    Routine IETryRelogin();
    void GetAdjustIdLater();
    void InvokeGetAdjustId();

    template <class T>
    RequestInfo::TextCallback Decoding(SuccessCallback<T> onSuccess) const {
        if (!onSuccess) return {};
        return [resolver = GetResolver(), onSuccess = std::move(onSuccess)](const std::string& body) {
            onSuccess(ZenqSerializer::Deserialize<T>(body, resolver));
        };
    }
    Routine Exchange(Call call, bool forceAuthen);
    void HandleRefusal(const Call& call, const HttpResponse& answer);

    void StartEventLog();
    Routine SendEventQueueEvery(int seconds);
    /// For a pause or a quit, after which no frame may come.
    void FlushEventQueue();

    std::string appId;
    bool logRuntime = false;
    bool enableLogError = false;
    int requestTimeOut = 2;
    int backgroundInterval = 5000;
    int backgroundIntervalMax = 10000;
    Environment environment = Environment::Production;
    RequestContentType requestContentType = RequestContentType::Json;
    std::string applicationFolder;

    std::optional<LoginInfo> loginInfo;
    std::string zenqToken;
    /// Login attempts left.
    int retryCount = 0;
    /// Set by the awaited transport, at `loginTimestamp` by the local clock, and cleared by a good login.
    bool shouldRelogin = false;
    DateTime loginTimestamp;

    std::string userId;
    bool isNewUser = false;
    bool isAllowTracking = false;
    bool isTest = false;
    std::optional<DateTime> installDate;
    /// The server's clock minus the device's.
    int64_t diffTicksWithServer = 0;
    std::string userClassify;
    std::string installChannel;

    SDKVersion sdkVersion;
    AppInfo appInfo;

    std::string zenqId;
    std::function<std::string()> getAdjustIdFunc;
    std::function<void(RequestInfo::TextCallback)> getAdjustIdFunc2;
    int retryAdjustCount = 0;

    int timeCount = 0;
    /// Seconds of game time since the last score post, and since the last play-time report.
    double timeSendScore = 0;
    double timePlay = 0;
    /// Until they are, the trackers must not write their empty totals over the stored ones.
    bool areTrackersLoaded = false;

    std::shared_ptr<ScheduledTaskRunnerService> backgroundTaskRuner;
    bool isEventMainThreadSending = false;
};

}  // namespace lumen::Zenq
