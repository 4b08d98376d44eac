#include "backend/analytics/ZenqAnalytics.h"

#include <algorithm>
#include <array>

#include "backend/analytics/PlayTime.h"
#include "backend/core/DomainHelper.h"
#include "backend/core/Utils.h"
#include "backend/core/ZenqClient.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace lumen::Zenq::ZenqAnalytics {
namespace {

struct Hooks {
    Event<Text, LevelTrackingStatus> onMainLevelLog;
    Event<Text, Text> onAdimpressionLog;
};

const char* NameOf(LevelTrackingStatus status) {
    return std::array{"start", "win", "lose", "quit"}.at(static_cast<size_t>(status));
}

const char* NameOf(TaskQuestStatus status) {
    return std::array{"start", "candone", "done"}.at(static_cast<size_t>(status));
}

const char* NameOf(AdPlatform platform) {
    return std::array{"Ironsource", "Applovin", "GoogleMobileAds"}.at(static_cast<size_t>(platform) - 1);
}

/// Most events end in the three texts that classify the player.
std::vector<Parameter> Classified(std::vector<Parameter> parameters, Text group, Text userType,
                                  Text subGroup) {
    parameters.insert(parameters.end(), {{"group", group}, {"subGroup", subGroup}, {"userType", userType}});
    return parameters;
}

bool CheckName(const char* what, Text name) {
    const bool isBlank = Trim(name).empty();
    if (isBlank) Log::Error("{} is null or empty!!", what);
    return !isBlank;
}

}  // namespace

Event<Text, LevelTrackingStatus>& OnMainLevelLog() {
    return Use<Hooks>().onMainLevelLog;
}

Event<Text, Text>& OnAdimpressionLog() {
    return Use<Hooks>().onAdimpressionLog;
}

void LogEvent(Text eventName, std::vector<Parameter> parameters) {
    if (!CheckName("eventName", eventName)) return;
    EventItem item{eventName};
    item.AddParameter({"sdkVersion", zenqSdkVersion});
    for (Parameter& parameter : parameters) {
        if (parameter.name.empty()) {
            Log::Error("Parameter name is null or empty!!");
        } else {
            item.AddParameter(std::move(parameter));
        }
    }
    const ZenqClient* client = ZenqClient::GetInstance();
    item.AddParameter({"utcTime", (client ? client->GetServerUtcTime() : UtcNow()).Ticks()});
    ZenqClient::AddLogRequestToQueue(std::move(item));
}

void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
              Text subGroup) {
    OnMainLevelLog()(currentLevel, levelStatus);
    LogEvent("level_log", Classified({{"currentLevel", currentLevel},
                                      {"levelStatus", NameOf(levelStatus)},
                                      {"duration", duration}},
                                     group, userType, subGroup));
}

void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup) {
    const bool isStart = levelStatus == LevelTrackingStatus::start;
    if (isStart) ZenqLevelDuration::StartLevel(currentLevel);
    const int duration = isStart ? 0 : ZenqLevelDuration::EndLevel(currentLevel);
    LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                  Text group, Text userType, Text subGroup) {
    if (!CheckName("taskName", taskName)) return;
    LogEvent("task_quest_log", Classified({{"targetLevel", targetLevel},
                                           {"taskName", taskName},
                                           {"taskPriority", taskPriority},
                                           {"status", NameOf(status)},
                                           {"duration", duration}},
                                          group, userType, subGroup));
}

void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group,
                  Text userType, Text subGroup) {
    if (!CheckName("taskName", taskName)) return;
    if (status == TaskQuestStatus::start) ZenqTaskQuestDuration::StartTask(taskName);
    const int duration = ZenqTaskQuestDuration::GetTaskDuration(taskName);
    if (status == TaskQuestStatus::done) ZenqTaskQuestDuration::RemoveTask(taskName);
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                     Text userType, Text subGroup) {
    OnAdimpressionLog()(targetLevel, adType);
    LogEvent("ad_impression_log", Classified({{"targetLevel", targetLevel},
                                              {"adPlatform", adPlatform},
                                              {"adSource", adSource},
                                              {"adType", adType},
                                              {"value", value}},
                                             group, userType, subGroup));
}

void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                     Text group, Text userType, Text subGroup) {
    AdImpressionLog(targetLevel, NameOf(adPlatform), adSource, adType, value, group, userType, subGroup);
}

void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup) {
    auto parameters = Classified({{"targetLevel", targetLevel}, {"adType", adType}, {"adWhere", adWhere}},
                                 group, userType, subGroup);
    parameters.emplace_back("actionType", static_cast<int>(actionType));
    LogEvent("ads_log", std::move(parameters));
}

void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup) {
    AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                 int64_t amount, Text group, Text userType, Text subGroup) {
    LogEvent("resource_log", Classified({{"targetLevel", targetLevel},
                                         {"flowType", static_cast<int>(flowType)},
                                         {"currency", currency},
                                         {"source", source},
                                         {"sourceDetail", sourceDetail},
                                         {"amount", amount}},
                                        group, userType, subGroup));
}

void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                Text userType, Text mainLevel) {
    std::vector<CounterItem> sums;
    for (const CounterItem& counter : counters) {
        if (const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
            sum != sums.end()) {
            sum->value += counter.value;
        } else {
            sums.push_back(counter);
        }
    }
    auto parameters = Classified({{"counterType", counterType}}, group, userType, subGroup);
    parameters.emplace_back("mainLevel", mainLevel);
    for (const CounterItem& sum : sums) parameters.emplace_back(sum.paramterName, sum.value);
    LogEvent("counter_log", std::move(parameters));
}

void LogUserData(Text label, Text jsonContent) {
    if (label.empty()) return Log::Error("the label is Null or Empty");
    if (jsonContent.empty()) return Log::Error("the jsonContent is Null or Empty");
    LogEvent("user_data_log", {{"label", label}, {"content", jsonContent}});
}

void TimePlayRealTimeLog(double timePlay) {
    const auto seconds = static_cast<int64_t>(timePlay);
    if (seconds <= 0) return;
    Log::Info("TimePlayRealTimeLog: {}", seconds);
    LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

void SessionTimeLog(bool isNewUser) {
    const int duration = ZenqSessionTime::GetDuration();
    ZenqClient* client = ZenqClient::GetInstance();
    if (duration <= 0 || !client) return;
    // Asked first, so that the first report uses the mark up even for a user who is not new.
    const bool isFirst = ZenqSessionTime::IsFirstSessionTime() && isNewUser;
    const std::string url =
        fmt::format("{}/api/analytic/log/sessiontime?duration={}&isFirstSessionTime={}",
                    Use<DomainHelper>().domainSessionTime, duration, isFirst ? "True" : "False");
    client->StartRoutine(client->SendRequest<std::string>(RequestInfo(url, "GET"), {}, {}, true));
}

}  // namespace lumen::Zenq::ZenqAnalytics
