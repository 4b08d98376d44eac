#pragma once

#include "backend/core/ZenqClient.h"

namespace lumen::Zenq {

/// One player's row of a ranking.
struct UserData {
    std::string userId;
    std::string userName;
    std::string avatar;
    int score = 0;
    bool isSelf = false;
};

/// A reward for the ranks from `fromTop` to `toTop`.
struct RewardTopRawData {
    /// The first rank, "|", the last.
    std::string topRange;
    std::string reward;
};
struct RewardTopData {
    int fromTop = 0;
    int toTop = 0;
    std::string reward;
};

struct EventFinishedRawData {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;
    /// As "userId|userName|avatar|score", with a fifth part for the player's own.
    std::vector<std::string> topPlayerRawDatas;
};
struct EventFinishedData {
    std::string id;
    int top = 0;
    std::string reward;
    std::string milestones;
    std::vector<UserData> topPlayerDatas;
};

struct EventScoreUpdateData {
    std::string eventId;
    int score = 0;
};

/// Reads the texts of a ranking; each throws for a text that it cannot read.
namespace Ranking {
RewardTopData ToReward(const RewardTopRawData& raw);
UserData ToUser(const std::string& raw);
EventFinishedData ToFinished(const EventFinishedRawData& raw);
}  // namespace Ranking

/// Events that count a score toward a trigger point. Every request needs a login; without a client nothing is
/// sent and nothing called back.
namespace ZenqEventProgress {

/// An event as the server writes its rewards (`RewardTopRawData`), or as the host gets them
/// (`RewardTopData`).
template <class Reward>
struct Event {
    std::string id;
    std::string scoreType;
    std::string triggerPoint;
    int eventType = 0;
    int64_t endTime = 0;
    int64_t endClaimTime = 0;
    std::string milestones;
    std::string eventName;
    std::vector<Reward> rewards;
};
using EventRawData = Event<RewardTopRawData>;
using EventData = Event<RewardTopData>;

/// Nothing is called when no event is running there.
void GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist,
                  ErrorCallback errorCallback);
/// At most one score in the client's interval; the others are dropped.
void UpdateScore(const std::string& eventId, int score);
/// `onSuccess` when the server answers "1"; anything else is an error 200.
void ClaimReward(const std::string& eventId, Callback onSuccess, ErrorCallback errorCallback);
void GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                     ErrorCallback errorCallback);

}  // namespace ZenqEventProgress

/// Events that run for a time, with a leaderboard of their own.
namespace ZenqEventTimeline {

/// An event as the server writes its rewards (`RewardTopRawData`), or as the host gets them
/// (`RewardTopData`).
template <class Reward>
struct Event {
    std::string id;
    std::string scoreType;
    int eventType = 0;
    int64_t endTime = 0;
    int64_t endClaimTime = 0;
    std::string milestones;
    std::vector<Reward> rewards;
};
using EventRawData = Event<RewardTopRawData>;
using EventData = Event<RewardTopData>;

void GetActiveEventsData(double ratingPoint, std::function<void(const std::vector<EventData>&)> onComplete,
                         ErrorCallback errorCallback);
/// Not held back by the interval of the progress events.
void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                  std::function<void(const std::vector<UserData>&)> onComplete,
                                  ErrorCallback errorCallback);
void ClaimReward(const std::string& eventId, Callback onSuccess, ErrorCallback errorCallback);
void GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                     ErrorCallback errorCallback);

}  // namespace ZenqEventTimeline

}  // namespace lumen::Zenq
