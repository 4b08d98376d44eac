// The client's three transports, and what each makes of an answer's status.

#include "backend/core/Utils.h"
#include "backend/core/ZenqClient.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {
namespace {

// Exchange treats a redirect or any other lower status as success, while SendRequestAsync leaves
// that decision to IsOk.
constexpr int firstFailingStatus = 400;
/// Seconds in which further refusals of the awaited transport ask for no further login.
constexpr double reloginWindow = 5;

// The part of a refusal's body that is read. ResponseResolver has no special case for it, so it is
// decoded as JSON.
struct ErrorMessage {
    std::string Message;
};
LUMEN_JSON_RECORD(ErrorMessage, Message)

}  // namespace

// The client-wide handler hears of a failure before the caller's own callback, which may be empty.
void ZenqClient::InvokeErrorCallback(const RequestInfo& requestInfo, int statusCode, const std::string& error,
                                     const ErrorCallback& errorCallback) {
    OnApiError()(requestInfo.GetApiUrl(), statusCode, error);
    if (errorCallback) errorCallback(statusCode, error);
}

// Sends a call with a form as multipart and any other as a plain request. The call is taken by
// value, so that its request and callbacks live in the coroutine while it waits for the answer.
Routine ZenqClient::Exchange(Call call, bool forceAuthen) {
    RequestInfo& request = call.request;
    if (!Utils::HasNetwork()) {
        InvokeErrorCallback(request, Status::noNetwork, "Network is not available", call.onError);
        co_return;
    }
    if (forceAuthen && !IsLoggedIn()) {
        InvokeErrorCallback(request, Status::notLoggedIn, call.form ? "Not Logged" : "Zenq is not Init",
                            call.onError);
        co_return;
    }
    request.SetTimeout(requestTimeOut);
    const HttpResponse answer = co_await Use<HttpClient>().Send(
        call.form ? request.ToMultiPartRequest(*call.form, zenqToken) : request.ToWebRequest(zenqToken));

    // Covers the caller's onBody too: if that throws on a status of 200, the error callback runs
    // with Status::failure.
    try {
        LogUtil::LogRequestInfo(*this, request, answer.status);
        // Status 0 means that no answer came. A plain call reports this under a code of its own,
        // while a form goes on to HandleRefusal.
        if (answer.status == 0 && !call.form) {
            InvokeErrorCallback(request, Status::noAnswer, "Connection Error", call.onError);
        } else if (answer.status == 0 || answer.status >= firstFailingStatus) {
            HandleRefusal(call, answer);
        } else if (call.onBody) {
            call.onBody(answer.body);
        }
    } catch (const std::exception& error) {
        InvokeErrorCallback(request, Status::failure, error.what(), call.onError);
        if (logRuntime) LogException(error);
    }
}

void ZenqClient::HandleRefusal(const Call& call, const HttpResponse& answer) {
    const auto report = [&](const std::string& text) {
        InvokeErrorCallback(call.request, answer.status, text, call.onError);
    };
    // An empty or undecodable body gives no value here instead of an exception, so the status is
    // still handled.
    const auto said = ZenqSerializer::Deserialize<ErrorMessage>(answer.body, GetResolver());

    if (answer.status == Status::unauthorized) {
        if (!call.form) report("Unauthorized");
        // Cleared before the login starts, so that a request built in the meantime carries no
        // Authorization header instead of the refused token. The refused request is not sent again
        // here.
        zenqToken.clear();
        Login();
    } else if (answer.status == Status::maintenance && !call.form) {
        zenqToken.clear();
        const std::string message = said ? said->Message : "";
        OnMaintain()(message);
        report(message);
    } else {
        try {
            const std::string message = said ? said->Message : answer.Error();
            report(message);
            LogError(message);
        } catch (const std::exception& error) {
            report(error.what());
            LogError(answer.Error());
        }
    }
}

// Failures go into the result and the bare error callback, not through InvokeErrorCallback, so the
// client-wide handler is not told of them.
Task<SendResult> ZenqClient::SendRequestAsync(RequestInfo requestInfo, Callback errorCallback,
                                              bool forceLogin) {
    const auto fail = [&](int status, bool wasAnswered) {
        if (errorCallback) errorCallback();
        return SendResult{false, status, wasAnswered};
    };
    if (!Utils::HasNetwork()) co_return fail(Status::noAnswer, false);
    // Uses the status of a server's refusal although nothing was sent; the false flag tells the
    // two apart.
    if (forceLogin && !IsLoggedIn()) co_return fail(Status::unauthorized, false);

    try {
        requestInfo.SetTimeout(requestTimeOut);
        const HttpResponse answer = co_await Use<HttpClient>().Send(requestInfo.ToAwaitedRequest(zenqToken));
        // Thrown so that a lost connection ends like a callback that throws: logged with status 0
        // and returned as Status::failure.
        if (answer.status == 0) throw std::runtime_error(answer.failure);
        LogUtil::LogRequestInfo(*this, requestInfo, answer.status);
        if (answer.IsOk()) {
            if (requestInfo.callback) requestInfo.callback(answer.body);
            co_return SendResult{true, answer.status, true};
        }
        if (answer.status != Status::unauthorized) {
            LogError(answer.Error());
        } else if (LocalNow().SecondsSince(loginTimestamp) > reloginWindow) {
            // A refusal 6 seconds after loginTimestamp sets the flag and moves the timestamp;
            // another 2 seconds later changes neither. A burst of refused requests thus asks for
            // one login.
            loginTimestamp = LocalNow();
            shouldRelogin = true;
        }
        co_return fail(answer.status, true);
    } catch (const std::exception& error) {
        LogUtil::LogRequestInfo(*this, requestInfo, 0);
        const SendResult result = fail(Status::failure, false);
        if (logRuntime) LogException(error);
        co_return result;
    }
}

}  // namespace lumen::Zenq
