// How the client empties its event queue.

#include "backend/core/DomainHelper.h"
#include "backend/core/Utils.h"
#include "backend/core/ZenqClient.h"
#include "backend/events/EventBackgroundService.h"
#include "backend/events/EventQueue.h"
#include "backend/events/OfflineFiles.h"
#include "backend/events/ScheduledTaskRunnerService.h"
#include "engine/Application.h"

namespace lumen::Zenq {
namespace {

/// Days after which an offline event file is deleted unsent.
constexpr int fileLimitDay = 15;

RequestInfo PostOf(const ZenqClient& client, std::string url, const auto& body) {
    RequestInfo request(std::move(url), "POST");
    client.GetRequestResolver().Resolve(request, body);
    return request;
}

}  // namespace

// Works through the pages in order. Of three pages where the second fails to post, the first is
// sent, the second and third go to files, and the result is still true because one was posted.
Task<bool> EventBackgroundService::SendOrSaveEventQueueToFile(ZenqClient& client, bool onlySaveFile) {
    // Nothing to send counts as a good pass, so the runner goes on to the offline files.
    if (Use<EventQueue>().requestQueue.empty()) co_return true;
    bool sendSuccess = false;
    try {
        for (TakenEvents taken(client); !taken.IsEmpty();) {
            if (!onlySaveFile) onlySaveFile = !co_await client.SendEventBatchBackgroundThread(taken.Page());
            if (onlySaveFile) {
                taken.FinishPage(
                    co_await WriteFileService::WriteFile(client.GetApplicationFolder(), taken.Page()));
            } else {
                // A quit may have recalled the pages during the post; FinishPage then finds none
                // and does nothing.
                taken.FinishPage(true);
                sendSuccess = true;
            }
        }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // What is left is back on the queue for the next pass.
    }
    co_return sendSuccess;
}

void EventBackgroundService::SaveEventQueueToFileSync(ZenqClient& client) {
    // Ends even if each write fails: FinishPage drops the page from this pass, and its events wait
    // on the queue rather than in these pages.
    for (TakenEvents taken(client); !taken.IsEmpty();)
        taken.FinishPage(WriteFileService::WriteFileSync(client.GetApplicationFolder(), taken.Page()));
}

Task<bool> EventBackgroundService::SendEventBatchBackgroundThread(ZenqClient& client,
                                                                  const EventPage& batch) {
    // False sends the caller to the offline files, so events from before a login or without a
    // network are kept there.
    if (batch.empty() || !client.IsLoggedIn() || !Utils::HasNetwork()) co_return false;
    // The request is built before the wait, after which the batch may be gone, as when a quit
    // recalls its page.
    const SendResult result = co_await client.SendRequestAsync(
        PostOf(client, Use<DomainHelper>().GetLogEventUrl(), batch), {}, true);
    co_return result.success;
}

Task<bool> EventBackgroundService::SendLoginBackGround(ZenqClient& client, const LoginInfo& loginInfo) {
    const SendResult result = co_await client.SendRequestAsync(
        PostOf(client, Use<DomainHelper>().GetLoginUrl(), loginInfo), {}, false);
    // A status may also be the client's own, reported in a server's place; such a 500 says nothing
    // about the record, which has to be tried again.
    co_return result.success || (result.wasAnswered && result.status == Status::failure);
}

void ZenqClient::AddLogRequestToQueue(EventItem item) {
    Use<EventQueue>().requestQueue.push_back(std::move(item));
}

void ZenqClient::AddToBatch(EventPage& batch, EventItem item) {
    item.AddParameter({"installChannel", GetInstallChannel()});
    batch.push_back(std::move(item));
}

void ZenqClient::StartEventLog() {
    if (Utils::IsBrowserBuild()) {
        // The division drops the fraction: 5000 ms gives 5 seconds, and so does 5999.
        StartRoutine(SendEventQueueEvery(backgroundInterval / 1000));
        return;
    }
    backgroundTaskRuner = std::make_shared<ScheduledTaskRunnerService>(backgroundInterval);
    // The Ref keeps the client's memory alive for as long as the runner holds this function.
    backgroundTaskRuner->StartAsync([self = Ref<ZenqClient>(this)] { return self->DoWorkBackgroundAsync(); });
}

void ZenqClient::FlushEventQueue() {
    // The browser build keeps no files, so its events are posted, or stay queued when the client
    // is not logged in or has no network.
    if (Utils::IsBrowserBuild()) return SendAllEventQueueMainThread();
    EventBackgroundService::SaveEventQueueToFileSync(*this);
}

Task<> ZenqClient::DoWorkBackgroundAsync() {
    const bool wentWell = co_await EventBackgroundService::SendOrSaveEventQueueToFile(*this, false);
    if (backgroundTaskRuner)
        backgroundTaskRuner->SetDelayMiliseconds(wentWell ? backgroundInterval : backgroundIntervalMax);
    if (!wentWell) co_return;
    co_await ReadFileService::ReadFiles(
        applicationFolder, [this](const EventPage& batch) { return SendEventBatchBackgroundThread(batch); },
        fileLimitDay);
    co_await ReadLoginService::ReadFile(
        applicationFolder, [this](const LoginInfo& recorded) { return SendLoginBackGround(recorded); });
}

Task<bool> ZenqClient::SendEventBatchBackgroundThread(const EventPage& batch) {
    return EventBackgroundService::SendEventBatchBackgroundThread(*this, batch);
}

Task<bool> ZenqClient::SendLoginBackGround(const LoginInfo& recorded) {
    return EventBackgroundService::SendLoginBackGround(*this, recorded);
}

Routine ZenqClient::SendEventQueueEvery(int seconds) {
    for (;;) {
        SendAllEventQueueMainThread();
        co_await RealSeconds(seconds);
    }
}

void ZenqClient::SendAllEventQueueMainThread() {
    if (isEventMainThreadSending || !Utils::IsBrowserBuild() || !IsLoggedIn() || !Utils::HasNetwork()) return;
    isEventMainThreadSending = true;
    Contain("the event log", [this] {
        // Each page is dropped as soon as its request has been started; from then on putBack
        // answers for it.
        for (TakenEvents taken(*this); !taken.IsEmpty(); taken.FinishPage(true))
            SendEventBatchNowMainThread(taken.Page());
    });
    isEventMainThreadSending = false;
}

void ZenqClient::SendEventBatchNowMainThread(const EventPage& batch) {
    if (!Utils::IsBrowserBuild() || batch.empty()) return;
    // Copies the batch, since the caller drops the page without waiting for an answer.
    const auto putBack = [batch](int, const std::string&) {
        for (const EventItem& item : batch) AddLogRequestToQueue(item);
    };
    StartRoutine(SendRequest<std::string>(PostOf(*this, Use<DomainHelper>().GetLogEventUrl(), batch), {},
                                          putBack, true));
}

}  // namespace lumen::Zenq
