#include "samples/ZenqSample.h"

#include "backend/analytics/ZenqAnalytics.h"
#include "backend/analytics/ZenqDuration.h"
#include "backend/core/ZenqCore.h"
#include "backend/core/ZenqSettings.h"
#include "backend/services/ZenqApp.h"
#include "backend/services/ZenqRanking.h"
#include "backend/services/ZenqUser.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/system/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "platform/Hardware.h"
#include "samples/SampleConsole.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(UserData, userId, userName, avatar, score, isSelf)
LUMEN_JSON_RECORD(RewardTopData, fromTop, toTop, reward)
namespace ZenqEventProgress {
LUMEN_JSON_RECORD(EventData, id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones,
                  eventName, rewards)
}  // namespace ZenqEventProgress
namespace ZenqEventTimeline {
LUMEN_JSON_RECORD(EventData, id, scoreType, eventType, endTime, endClaimTime, milestones, rewards)
}  // namespace ZenqEventTimeline

namespace {

constexpr const char* rankingEvent = "a9d2e07f3b6c1845d0e7c2f3";
constexpr const char* oneNotification = "e07c3b95a1d84f26c9e0b573";
constexpr float claimAgainAfter = 3;
constexpr double timelineRating = 20;
constexpr int timelineScore = 250;
constexpr const char* durationKey = "map_1";

void LogLevels(const std::string& level) {
    ZenqAnalytics::LevelLog(level, LevelTrackingStatus::start, "A", "2");
    ZenqAnalytics::LevelLog(level, LevelTrackingStatus::win, "A", "2");
}

Routine CallLater(float gameSeconds, Callback action) {
    co_await Seconds(gameSeconds);
    action();
}

/// Claims through the service that reported the event, and once more a little later.
template <class Claim>
void ClaimTwice(Component& owner, Claim claim, const std::string& id) {
    const auto once = [claim, id] {
        claim(
            id, [] { SampleConsole::Info("Claim reward succeeded"); },
            [](int, const std::string&) { SampleConsole::Info("Claim reward failed"); });
    };
    once();
    owner.StartRoutine(CallLater(claimAgainAfter, once));
}

}  // namespace

void ZenqSample::Describe(Description& d) {
    Component::Describe(d);
    d.Field("score", &ZenqSample::score);
    d.Field("txtStatus", &ZenqSample::txtStatus);
    d.Field("txtErrorMessage", &ZenqSample::txtErrorMessage);
    d.Field("txtJsonStatus", &ZenqSample::txtJsonStatus);
    d.Handler("SendEvent", &ZenqSample::SendEvent);
    d.Handler("CheckJson", &ZenqSample::CheckJson);
}

void ZenqSample::OnCreate() {
    ZenqClient::OnLoginSuccess().Add(
        *this, [this] { OnLoggedIn(); }, "ZenqSample.OnLoggedIn");
    ZenqClient::OnApiError().Add(*this, [this](const std::string&, int, const std::string& message) {
        txtErrorMessage->SetText(message);
    });
    ZenqClient::OnMaintain().Add(
        *this, [](const std::string& message) { SampleConsole::Info("Main tain: " + message); });
    SampleConsole::Info("Platform: " + Use<Device>().platformName);
}

void ZenqSample::OnStart() {
    if (const auto settings = ZenqSettings::LoadSettings()) {
        ZenqSettings units = *settings;
        units.LoadDict();
        if (const MAXAdUnit* unit = units.GetMAXAdUnit("banner1"))
            SampleConsole::Info("maxBannerUnit: " + unit->adUnitId);
        if (const MAXAdUnit* unit = units.GetMAXAdUnit("banner2"))
            SampleConsole::Info("maxBannerUnit2: " + unit->adUnitId);
    }
    if (ZenqCore::Instance().IsLoggedIn()) OnLoggedIn();
}

void ZenqSample::OnLoggedIn() {
    txtStatus->SetText("Login Success: " + ZenqCore::Instance().GetLoginInfo().deviceId);
    if (const auto installed = ZenqCore::Instance().GetInstallDate())
        SampleConsole::Info("installDate: " + installed->ToString());
    ZenqNotificationData::ClaimNotificationData(
        oneNotification,
        [](std::optional<NotificationDataItem> item) {
            SampleConsole::Info(item ? "Notification claimed" : "Notification already claimed");
        },
        {});
    ZenqNotificationData::ClaimNotificationDatas(
        {"b2e94f1a0d53c8e7a6f0219d", "3f8a0e6d2c9b7415e0a3d6c8", oneNotification},
        [](const std::vector<NotificationDataItem>& items) {
            SampleConsole::Info(fmt::format("Notifications claimed: {}", items.size()));
        },
        {});
    LogLevels("1_1_1");
    LogLevels("1_2_1");
}

void ZenqSample::SendEvent() {
    using enum FlowType;
    const std::tuple<const char*, FlowType, const char*, const char*, int64_t> resources[] = {
        {"1_1_1", spend, "gem", "buy_item_t_01", 5},
        {"1_2_1", earn, "gem", "ads_relax", 5},
        {"1_3_1", spend, "energy", "r_04", 6},
        {"1_4_1", earn, "energy", "r_46", 50},
        {"1_5_1", spend, "coin", "decoration_d_03", 200},
        {"1_6_1", earn, "coin", "b_2", 20}};
    for (const auto& [level, flow, currency, detail, amount] : resources)
        ZenqAnalytics::ResourceLog(level, flow, currency, "map_1", detail, amount);
    SampleConsole::Info("Write AdsLog");
    ZenqAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829);
    for (const AdActionType action : {AdActionType::show, AdActionType::click, AdActionType::view})
        ZenqAnalytics::AdsLog("1_1_1", AdType::videoReward, "pearl_gem", "", "", action);
    SampleConsole::Info("Events queued");
}

void ZenqSample::CheckJson() {
    try {
        AppInfo appInfo;
        appInfo.SetAdjustInfo(AdjustInfo("sample-app-token", "production", ""));
        txtJsonStatus->SetText(ZenqTester::ToJson(appInfo).empty() ? "Parser fail" : "Parser success");
    } catch (const std::exception& error) {
        SampleConsole::Error(error.what());
        txtJsonStatus->SetText("Parser fail exception");
    }
}

void ZenqSample::OnUpdate() {
    const Input& input = Use<Input>();
    if (input.WasKeyPressed("Escape")) {
        ZenqEventProgress::UpdateScore(rankingEvent, score);
        SampleConsole::Info(fmt::format("Score {} for the progress event", score));
        score += 1;
    } else if (input.WasKeyPressed("Backspace")) {
        ReadEvents();
    } else if (input.WasKeyPressed("Return")) {
        ClaimFinished();
    } else if (input.WasKeyPressed("S")) {
        DurationWatcher::StartWatch(durationKey);
        SampleConsole::Info("Watching map_1");
    } else if (input.WasKeyPressed("E")) {
        SampleConsole::Info(fmt::format("Duration: {}", DurationWatcher::StopWatch(durationKey)));
    }
}

void ZenqSample::ReadEvents() {
    ZenqEventProgress::GetEventData("level7",
                                    [](const ZenqEventProgress::EventData& event) {
                                        SampleConsole::Info("Event Progress " + DumpJson(event));
                                    },
                                    {});
    ZenqEventTimeline::GetActiveEventsData(
        timelineRating,
        [](const std::vector<ZenqEventTimeline::EventData>& events) {
            for (const auto& event : events) {
                SampleConsole::Info("Event Timeline " + event.id);
                ZenqEventTimeline::UpdateScoreAndGetLeaderBoard(
                    event.id, timelineScore,
                    [](const std::vector<UserData>& rows) {
                        SampleConsole::Info(JsonHelper::ArrayToJsonString(rows));
                    },
                    {});
            }
        },
        {});
}

void ZenqSample::ClaimFinished() {
    SampleConsole::Info("Reading the finished events");
    const auto failed = [](int status, const std::string& message) {
        SampleConsole::Info(fmt::format("Finished events failed: {} {}", status, message));
    };
    ZenqEventProgress::GetFinishEvents(Guard([this](const std::vector<EventFinishedData>& events) {
                                           for (const auto& event : events) {
                                               SampleConsole::Info("Finished " + event.id);
                                               ClaimTwice(*this, &ZenqEventProgress::ClaimReward, event.id);
                                           }
                                       }),
                                       failed);
    ZenqEventTimeline::GetFinishEvents(Guard([this](const std::vector<EventFinishedData>& events) {
                                           for (const auto& event : events) {
                                               SampleConsole::Info("Finished " + event.id);
                                               ClaimTwice(*this, &ZenqEventTimeline::ClaimReward, event.id);
                                           }
                                       }),
                                       failed);
}

void ZenqDurationSample::Describe(Description& d) {
    Component::Describe(d);
    d.Field("currentLevel", &ZenqDurationSample::currentLevel);
    d.Field("taskNames", &ZenqDurationSample::taskNames);
}

void ZenqDurationSample::OnCreate() {
    SampleConsole::Info("Data folder: " + ZenqCore::Instance().GetApplicationFolder());
}

void ZenqDurationSample::OnStart() {
    StartRoutine(WaitForLogin());
}

Routine ZenqDurationSample::WaitForLogin() {
    while (!ZenqCore::Instance().IsLoggedIn()) co_await NextFrame();
}

void ZenqDurationSample::OnUpdate() {
    const Input& input = Use<Input>();
    const std::string& task = taskNames.at(0);
    if (input.WasKeyPressed("S")) {
        ZenqAnalytics::TaskQuestLog(currentLevel, task, 1, TaskQuestStatus::start);
        SampleConsole::Info("Start Quest: " + task);
    }
    for (const auto& [key, status] :
         {std::pair("C", TaskQuestStatus::candone), std::pair("E", TaskQuestStatus::done)}) {
        if (!input.WasKeyPressed(key)) continue;
        ZenqAnalytics::TaskQuestLog(currentLevel, task, 1, status);
        SampleConsole::Info(
            fmt::format("Done Quest: {} - {}s", task, ZenqTaskQuestDuration::GetTaskDuration(task)));
    }
}

void ZenqDurationSample::OnApplicationPause(bool paused) {
    SampleConsole::Info(fmt::format("Paused: {}", paused));
}

void Test::OnStart() {
    const Device& device = Use<Device>();
    const Hardware& hardware = Use<Hardware>();
    SampleConsole::Info("deviceName: " + hardware.name);
    SampleConsole::Info("deviceModel: " + device.model);
    SampleConsole::Info(fmt::format("deviceType: {}", "Desktop"));
    SampleConsole::Info("deviceUniqueIdentifier: " + device.id);
    SampleConsole::Info("operatingSystem: " + device.operatingSystem);
    SampleConsole::Info(fmt::format("operatingSystemFamily: {}", device.platformName));
    SampleConsole::Info("processorType: " + hardware.processor);
    SampleConsole::Info(fmt::format("processorCount: {}", hardware.processorCount));
    SampleConsole::Info(fmt::format("systemMemorySize: {}", hardware.memoryMegabytes));
}

void TestEventBatch::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("Login", &TestEventBatch::Login);
    d.Handler("SendEvent", &TestEventBatch::SendEvent);
}

void TestEventBatch::OnStart() {
    Prefs().DeleteAll();
}

void TestEventBatch::Login() {
    ZenqCore::Instance().GetConfig([](const ConfigResponse& config) {
        ZenqCore::Instance().SetEnvironment(config.environment);
        ZenqCore::Instance().Init();
    });
}

void TestEventBatch::SendEvent() {
    LogLevels("1_1_1");
    SampleConsole::Info("Level 1_1_1 started and won");
}

void TestSetting::OnCreate() {
    SampleConsole::Info("TestSetting is here");
    ZenqClient::OnGetConfig().Add(*this, [](const ConfigResponse& config) {
        SampleConsole::Info("Environment: " + NameOf(config.environment));
    });
    ZenqClient::OnLoginSuccess().Add(*this, [] { SampleConsole::Info("Login Zenq Success"); });
}

void TestSetting::OnStart() {
    SampleConsole::Info("TestSetting Start");
    ZenqSettings::LoadSettings();
}

}  // namespace lumen::Zenq
