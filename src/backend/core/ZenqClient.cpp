/*
 * Runs the client's life from creation to quit: it registers the client, counts seconds, loads the
 * play-time trackers, starts the event log, and on a pause or quit reports the session and empties
 * the event queue. The registered instance and the host's hooks sit in one shared record, so a
 * host can add handlers before a client exists. Pause and quit tell the trackers only once OnStart
 * has loaded them.
 */
#include "backend/core/ZenqClient.h"

#include <array>

#include "backend/analytics/PlayTime.h"
#include "backend/analytics/ZenqAnalytics.h"
#include "backend/core/Constants.h"
#include "backend/core/DomainHelper.h"
#include "backend/events/EventQueue.h"
#include "backend/events/ScheduledTaskRunnerService.h"
#include "engine/core/Contain.h"
#include "engine/scene/World.h"
#include "engine/system/DataFolder.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {
namespace {

/// Seconds for which a quit waits for the session report to leave.
constexpr double quitGrace = 0.5;

struct Shared {
    Ref<ZenqClient> instance;
    Event<> onLoginSuccess;
    Event<const std::string&> onMaintain;
    Event<const std::string&, int, const std::string&> onApiError;
    Event<const ConfigResponse&> onGetConfig;
};

/// None of them reads another, so one order serves for every occasion.
auto Trackers() {
    return std::to_array<ZenqDuration*>({&Use<ZenqLevelDuration>(), &Use<ZenqLevelMiniGameDuration>(),
                                         &Use<ZenqTaskQuestDuration>(), &Use<ZenqSessionTime>(),
                                         &Use<DurationWatcher>(), &Use<SingleDurationWatcher>(),
                                         &Use<ZenqTotalTimePlay>()});
}

}  // namespace

ZenqClient* ZenqClient::GetInstance() {
    return Use<Shared>().instance.Get();
}

void ZenqClient::SetInstance(ZenqClient& client) {
    Use<Shared>().instance = client;
}

Event<>& ZenqClient::OnLoginSuccess() {
    return Use<Shared>().onLoginSuccess;
}

Event<const std::string&>& ZenqClient::OnMaintain() {
    return Use<Shared>().onMaintain;
}

Event<const std::string&, int, const std::string&>& ZenqClient::OnApiError() {
    return Use<Shared>().onApiError;
}

Event<const ConfigResponse&>& ZenqClient::OnGetConfig() {
    return Use<Shared>().onGetConfig;
}

void ZenqClient::OnCreate() {
    StartRoutine(CountSeconds());
    Use<World>().onSceneLoaded.Add(*this, [this](const Object& scene) {
        if (IsRunning()) ZenqAnalytics::CounterLog({{scene.name, 1}}, "scene_active");
    });
    // ZenqCore has registered itself before it calls this; a client already registered is never
    // displaced here.
    if (!GetInstance()) SetInstance(*this);
    Use<DomainHelper>().SetDomain(environment);
    applicationFolder = Use<DataFolder>().Path();
}

Routine ZenqClient::CountSeconds() {
    // The count goes up after the wait, so it reads 0 during the first second and 1 after it.
    for (;; ++timeCount) co_await RealSeconds(1);
}

void ZenqClient::OnStart() {
    for (ZenqDuration* tracker : Trackers()) tracker->OnLoadGame();
    areTrackersLoaded = true;
    StartEventLog();
}

void ZenqClient::OnFixedUpdate() {
    timeSendScore += Clock::fixedStep;
    const int reportInterval = Use<Constants>().DelaySendTimePlay;
    // A zero or negative interval turns the play-time report off; the score timer above counts on
    // regardless.
    if (reportInterval <= 0) return;
    timePlay += Clock::fixedStep;
    // With an interval of 60, the first step that brings timePlay to 60 or more reports the sum
    // and starts again from 0.
    if (timePlay >= reportInterval) ZenqAnalytics::TimePlayRealTimeLog(std::exchange(timePlay, 0));
}

void ZenqClient::OnApplicationPause(bool paused) {
    if (!IsRunning()) return;
    if (paused) {
        // A report that cannot be made must not keep the queue from its file.
        Contain("the session report", [&] { ZenqAnalytics::SessionTimeLog(isNewUser); });
        // Comes after the report, so that an event it queues goes along with the rest.
        FlushEventQueue();
    }
    if (!areTrackersLoaded) return;
    for (ZenqDuration* tracker : Trackers()) tracker->OnPauseChanged(paused);
    if (!paused) ZenqSessionTime::Restart();
}

void ZenqClient::OnApplicationQuit() {
    if (!IsRunning()) return;
    if (areTrackersLoaded) {
        // Unlike on a pause, the trackers are told before the session report is made.
        for (ZenqDuration* tracker : Trackers()) tracker->OnQuitting();
    }
    Contain("the session report", [&] { ZenqAnalytics::SessionTimeLog(isNewUser); });
    // Events that a background pass has taken are no longer on the queue; without this the flush
    // below would miss them.
    TakenEvents::RecallAll();
    FlushEventQueue();
    Use<HttpClient>().Linger(quitGrace);
}

void ZenqClient::OnDestroy() {
    // Null in a browser build, and when the client goes before OnStart has made a runner.
    if (backgroundTaskRuner) backgroundTaskRuner->RequestStop();
}

int ZenqClient::GetTotalTimePlay() const {
    return ZenqTotalTimePlay::GetTotalTimePlay();
}

void ZenqClient::MarkManualPause() {
    Use<ZenqTotalTimePlay>().MarkManualPause();
    Use<ZenqSessionTime>().MarkManualPause();
}

void ZenqClient::OnApplicationResume() {
    Use<ZenqTotalTimePlay>().OnApplicationResume();
}

}  // namespace lumen::Zenq
