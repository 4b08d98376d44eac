#pragma once

#include <cstdint>

#include "backend/models/EventItem.h"
#include "engine/core/Event.h"

namespace lumen::Zenq {

// These travel by name.
enum class LevelTrackingStatus { start, win, lose, quit };
enum class TaskQuestStatus { start, candone, done };
enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };

// These travel by number.
enum class AdType {
    interstitial = 1,
    videoReward,
    banner,
    interstitialReward,
    native,
    appOpenAd,
    collapsibleBanner,
    MREC,
    offerWall,
    banner300x250
};
enum class AdActionType { start, show, click, view, end };
enum class FlowType { earn = 1, spend };

struct CounterItem {
    std::string paramterName;
    int64_t value = 0;
};

/// The catalogue of events. Each call queues one and returns; none needs a login or a network.
namespace ZenqAnalytics {

using Text = const std::string&;

/// Raised before a level event is queued, with the level.
Event<Text, LevelTrackingStatus>& OnMainLevelLog();
/// Raised before an impression is queued, with the target level and the advertisement's type.
Event<Text, Text>& OnAdimpressionLog();

/// Puts "sdkVersion" before the parameters and "utcTime" after them. Of two with one name the later counts.
void LogEvent(Text eventName, std::vector<Parameter> parameters = {});

void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group = "",
              Text userType = "", Text subGroup = "");
/// Measures the duration from the level's `start`.
void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group = "", Text userType = "",
              Text subGroup = "");

void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                  Text group = "", Text userType = "", Text subGroup = "");
/// Measures the duration from the task's `start`.
void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group = "",
                  Text userType = "", Text subGroup = "");

void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                     Text group = "", Text userType = "", Text subGroup = "");
void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                     Text group = "", Text userType = "", Text subGroup = "");

void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup = "");
void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType, AdActionType actionType,
            Text subGroup = "");

void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                 int64_t amount, Text group = "", Text userType = "", Text subGroup = "");

/// Counters of one name are summed. Unlike the others, this takes `subGroup` before `userType`.
void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group = "",
                Text subGroup = "", Text userType = "", Text mainLevel = "");

void LogUserData(Text label, Text jsonContent);

// For the client's own use.

void TimePlayRealTimeLog(double timePlay);
/// Ends the session and reports its length, as a request of its own.
void SessionTimeLog(bool isNewUser);

}  // namespace ZenqAnalytics

}  // namespace lumen::Zenq
